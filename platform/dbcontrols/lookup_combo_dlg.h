// A text box with a button beside it that lists one field of a table in a
// modal dialog (with the row's name, or the columns asked for, beside it); the
// row chosen there puts its value into the text, the box keeping the focus
// through the button's press. The user may type the text as well ("*"
// patterns too). Bound to a field of a data source, the text shows that
// field and goes into it when the control is left or the row is posted;
// unbound, the text is the control's alone.
#pragma once

#include <string>
#include <vector>

#include "platform/dbcontrols/db_edits.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TTable;

// The modal list the lookup opens: the values, OK and Cancel. A double
// click on a value is the same as OK.
class TLookupListDialog : public TForm {
 public:
  explicit TLookupListDialog(TComponent* owner);
  ~TLookupListDialog() override;

  TListBox* List;
  TButton* BOK;
  TButton* BCancelar;
};

class TLookupComboDlg : public TPanel, public TFieldBinding {
 public:
  explicit TLookupComboDlg(TComponent* owner);

  TTable* LookupTable = nullptr;
  std::string LookupField;
  // The title of the list dialog (CP1252).
  std::string SearchDialogCaption;
  // The fields the dialog shows after the value of each row; empty: NOMBRE
  // when the table has it.
  std::vector<std::string> Columns;

  const std::string& Text() const override;
  void SetText(const std::string& text) override;
  // Runs for typing and for a value chosen in the dialog.
  TNotifyEvent OnChange;

  void SetDataField(const std::string& name);

  TEdit* Edit() const { return edit_; }
  TSpeedButton* DropButton() const { return button_; }

  // The non-blank values of LookupField in the table's order. A closed
  // table is opened for the walk and closed again; an open one keeps its
  // current row.
  std::vector<std::string> Values() const;
  // What the dialog lists beside each of those values: the Columns (or
  // NOMBRE) of the row, two blanks apart; empty when the table has none.
  std::vector<std::string> Details() const;
  // As a click on the button: the list dialog, with the present text
  // selected when it is listed. True when a value was chosen (it is then
  // the text).
  bool ShowDialog();
  void DoExit() override;
  // Unbound, the text typed into the box is written by the exit handler.
  bool WriteTyped() override;
  bool HoldsTyped() const override;

 protected:
  void Resized() override;

 private:
  TEdit* edit_;
  TSpeedButton* button_;
  void PlaceParts();
  void FitToText();
  void ShowField();
  std::vector<std::string> Column(const std::string& field) const;
};
