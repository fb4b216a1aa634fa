// Data-aware edits: a memo, a one-line edit and a spin edit, each on one
// field of the current row of its data source. A change typed by the user
// puts the data set into edit state; the value reaches the field when the
// row is posted.
#pragma once

#include <string>

#include "platform/dbcontrols/field_link.h"
#include "platform/forms/std_controls.h"

class TDBMemo : public TMemo {
 public:
  explicit TDBMemo(TComponent* owner);
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
  const std::string& DataField() const { return link_.FieldName; }
  void SetDataField(const std::string& name);

 private:
  TFieldDataLink link_;
  bool showing_ = false;
};

class TDBEdit : public TEdit {
 public:
  explicit TDBEdit(TComponent* owner);
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
  const std::string& DataField() const { return link_.FieldName; }
  void SetDataField(const std::string& name);

 private:
  TFieldDataLink link_;
  bool showing_ = false;
};

class TDBSpinEdit : public TSpinEdit {
 public:
  explicit TDBSpinEdit(TComponent* owner);
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
  const std::string& DataField() const { return link_.FieldName; }
  void SetDataField(const std::string& name);

 private:
  TFieldDataLink link_;
  bool showing_ = false;
};
