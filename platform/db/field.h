// One column of a data set's current row (or of its pending row while it
// is edited), or a lookup column computed from another table. A field
// object belongs to its table and lives as long as the table: settings
// given to it (label, width, visibility, mask) outlive closing and
// reopening the table.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/db/db_types.h"
#include "platform/db/edit_mask.h"
#include "platform/db/value.h"

struct TDbfColumn;

enum TFieldRefusal { frNone, frMask, frTooLong, frNotNumber, frNotWhole, frTooLarge, frNotFlag, frNotDate };

class TField {
 public:
  TField(TTable* dataSet, std::string_view name);
  ~TField();
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  TDataSet* DataSet() const { return dataSet_; }
  const std::string& FieldName() const { return name_; }
  TFieldType DataType() const;
  TFieldKind FieldKind() const { return kind_; }
  // Characters of a text column, the width of other columns.
  int Size() const;
  // Decimals of a numeric column.
  int Precision() const;
  // Position in the table's Fields; -1 while the table does not hold it.
  int Index() const;

  // The column heading; the field name unless set.
  const std::string& DisplayLabel() const { return displayLabel_.empty() ? name_ : displayLabel_; }
  void SetDisplayLabel(std::string_view label);
  // Characters shown; the field's size unless set.
  int DisplayWidth() const;
  void SetDisplayWidth(int width);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Typed values (SetText) must match it; raises EDatabaseError for a mask
  // that cannot be read.
  const std::string& EditMask() const { return editMask_; }
  void SetEditMask(std::string_view mask);
  bool IsValidText(std::string_view text) const;
  // Why a typed text cannot be stored as it stands (frNone: it can), so
  // that a control can refuse it before anything is cut or raised.
  TFieldRefusal Refusal(std::string_view text) const;
  // What the mask takes, in words, for the message that refuses a text.
  std::string InputHint;
  int Tag = 0;

  // Reading a null value gives "", 0 or false. Text comes without
  // trailing blanks.
  std::string AsString() const;
  int AsInteger() const;
  double AsFloat() const;
  bool AsBoolean() const;
  TValue Value() const;
  bool IsNull() const;
  std::string Text() const { return AsString(); }

  // Setting needs the table in edit or insert state (or SetKey). Text too
  // long is cut; a number that does not fit the column raises
  // EDatabaseError, and so does text that is not a number for a numeric
  // column. An empty text sets null.
  void SetAsString(std::string_view value);
  void SetAsInteger(int value);
  void SetAsFloat(double value);
  void SetAsBoolean(bool value);
  void SetValue(const TValue& value);
  void Clear();
  // As a user types it: refused with EDatabaseError when it does not match
  // the edit mask (an empty text always passes).
  void SetText(std::string_view text);

  // Lookup columns: the value of LookupResultField in the row of
  // LookupDataSet whose LookupKeyFields equal this row's KeyFields.
  const std::string& KeyFields() const { return keyFields_; }
  TDataSet* LookupDataSet() const { return lookupDataSet_; }
  const std::string& LookupKeyFields() const { return lookupKeyFields_; }
  const std::string& LookupResultField() const { return lookupResultField_; }

 private:
  friend class TTable;
  const TDbfColumn& Column() const;
  // The bytes of the row the field reads; false when there is none.
  bool Record(std::string_view& record) const;
  void StoreNumber(double value);
  void SetDate(double days);
  [[noreturn]] void BadValue(std::string_view text) const;

  TTable* dataSet_;
  std::string name_;
  int column_ = -1;  // in the open table's layout
  TFieldKind kind_ = fkData;
  int lookupSize_ = 0;
  std::string displayLabel_;
  int displayWidth_ = 0;
  bool visible_ = true;
  std::string editMask_;
  std::unique_ptr<TEditMask> mask_;
  std::string keyFields_;
  TDataSet* lookupDataSet_ = nullptr;
  std::string lookupKeyFields_;
  std::string lookupResultField_;
};
