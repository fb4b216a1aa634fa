/*
 * Joins a text box and a button into one control whose value is typed or picked from the rows of a
 * table. Values() and Details() both read the table through Column(), and ShowDialog() pairs their
 * results by position, so the two must agree on which rows they skip. Changes of the box's text
 * come to one OnChange handler, which fits the grid cell, tells the field link and then calls the
 * control's own OnChange. Text coming from the field takes the same path, but showingField_ keeps
 * it from counting as the user's change.
 */
#include "platform/dbcontrols/lookup_combo_dlg.h"

#include <algorithm>

#include "platform/db/table.h"
#include "platform/forms/grids.h"

namespace {

constexpr int ButtonWidth = 21;
constexpr int TextMargins = 10;  // the text box's frame and inner margins

// Walks the table without letting its controls see the moves, and puts
// back the state it found (closed, or open on its row).
class TTableWalk {
 public:
  explicit TTableWalk(TTable& table) : table_(table), wasOpen_(table.Active()) {
    if (!wasOpen_) table_.Open();
    table_.DisableControls();
    // Taken once the table is open, whoever opened it, and before the caller moves the cursor.
    mark_ = table_.GetBookmark();
  }
  ~TTableWalk() {
    // Goes back to the row while the controls are still disabled, so they wake on the old row. A
    // table opened just for the walk skips this, as it is closed two lines on.
    if (wasOpen_ && table_.BookmarkValid(mark_)) table_.GotoBookmark(mark_);
    table_.EnableControls();
    if (!wasOpen_) table_.Close();
  }
  TTableWalk(const TTableWalk&) = delete;
  TTableWalk& operator=(const TTableWalk&) = delete;

 private:
  TTable& table_;
  bool wasOpen_;
  TBookmark mark_;
};

}  // namespace

TLookupListDialog::TLookupListDialog(TComponent* owner) : TForm(owner) {
  Name = "LookupListDialog";
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 260, 304);
  List = new TListBox(this);
  List->Name = "List";
  List->SetParent(this);
  List->SetBounds(8, 8, 244, 250);
  // A double click with no item selected leaves the dialog open.
  List->OnDblClick = [this](TComponent*) {
    if (List->ItemIndex() >= 0) SetModalResult(mrOk);
  };
  BOK = new TButton(this);
  BOK->Name = "BOK";
  BOK->SetParent(this);
  BOK->SetBounds(48, 268, 96, 26);
  BOK->SetCaption("&OK");
  BOK->ModalResult = mrOk;
  BOK->SetDefault(true);
  BCancelar = new TButton(this);
  BCancelar->Name = "BCancelar";
  BCancelar->SetParent(this);
  BCancelar->SetBounds(152, 268, 96, 26);
  BCancelar->SetCaption("&Cancelar");
  BCancelar->ModalResult = mrCancel;
  BCancelar->Cancel = true;
}

TLookupListDialog::~TLookupListDialog() {
  DoDestroy();
  DestroyComponents();
}

TLookupComboDlg::TLookupComboDlg(TComponent* owner) : TPanel(owner) {
  SetBevelOuter(bvNone);
  SetCaption("");
  edit_ = new TEdit(this);
  edit_->SetParent(this);
  edit_->OnChange = [this](TComponent*) {
    FitToText();
    // ShowField() also changes the text; without this test, showing a field would mark it as
    // edited by the user.
    if (!showingField_) fieldLink_.UserChanged();
    if (OnChange) OnChange(this);
  };
  fieldLink_.OnDataChange = [this] { ShowField(); };
  fieldLink_.OnUpdateData = [this] { WriteIntoField(*this, Text(), edit_); };
  edit_->OnKeyDown = [this](TComponent*, int& key, TShiftState shift) { TakeBackOnEscape(*this, key, shift); };
  button_ = new TSpeedButton(this);
  button_->SetParent(this);
  button_->SetCaption("...");
  button_->OnClick = [this](TComponent*) { ShowDialog(); };
  button_->SetFocusBox(edit_);
  TabStop = false;
  SetBounds(0, 0, 121, 21);
}

void TLookupComboDlg::SetDataField(const std::string& name) {
  fieldLink_.FieldName = name;
  ShowField();
}

void TLookupComboDlg::ShowField() {
  if (fieldLink_.Field()) ShowQuietly([this] { edit_->SetText(fieldLink_.FieldText()); });
}

void TLookupComboDlg::DoExit() {
  WriteOnExit();
  TPanel::DoExit();
}

// The conditional takes the whole "||" as its last branch: bound, RowTyped() alone decides;
// unbound, either mark is enough.
bool TLookupComboDlg::HoldsTyped() const { return Bound() ? RowTyped() : edit_->Typed() || Typed(); }

bool TLookupComboDlg::WriteTyped() {
  if (Bound()) return WriteTypedRow();
  // Nothing typed counts as success. When the exit writer fails, the box's mark is not dropped
  // here, so the text still counts as typed.
  if (!HoldsTyped()) return true;
  if (!RunExitWriter()) return false;
  edit_->ForgetTyped();
  return true;
}

const std::string& TLookupComboDlg::Text() const { return edit_->Text(); }

void TLookupComboDlg::SetText(const std::string& text) { edit_->SetText(text); }

void TLookupComboDlg::Resized() {
  TPanel::Resized();
  PlaceParts();
  FitToText();
}

// A cell narrower than the text would show only its end, the box
// scrolled to the cursor: in a grid the cell widens to show it whole,
// the button staying in the cell.
void TLookupComboDlg::FitToText() {
  auto* grid = dynamic_cast<TDrawGrid*>(Parent());
  if (!grid || !Visible()) return;
  TCanvas& canvas = grid->Canvas();
  // The canvas belongs to the grid, so its font is borrowed for measuring and put back.
  const TFont painting = canvas.Font;
  canvas.Font = edit_->Font();
  // If the text with its "W" measures 80 pixels, 80 + 10 + 21 = 111 are needed: a cell of 90 is
  // widened, one of 120 is left alone. The cell is not narrowed here when the text gets shorter.
  const int needed = canvas.TextWidth(Text() + "W") + TextMargins + ButtonWidth;  // "W": room for the cursor
  canvas.Font = painting;
  if (Width() < needed) grid->FitCellEditor(*this, needed);
}

void TLookupComboDlg::PlaceParts() {
  // In a control narrower than the button, the button takes the whole width and the box gets 0,
  // not a negative width.
  const int buttonWidth = std::min(ButtonWidth, Width());
  edit_->SetBounds(0, 0, Width() - buttonWidth, Height());
  button_->SetBounds(Width() - buttonWidth, 0, buttonWidth, Height());
}

std::vector<std::string> TLookupComboDlg::Column(const std::string& field) const {
  std::vector<std::string> values;
  if (!LookupTable || LookupField.empty()) return values;
  TTableWalk walk(*LookupTable);
  // The fields are looked up after the walk has opened the table; returning here still restores it
  // through the walk's destructor.
  if (!LookupTable->FindField(LookupField) || !LookupTable->FindField(field)) return values;
  for (LookupTable->First(); !LookupTable->Eof(); LookupTable->Next()) {
    const std::string value = LookupTable->FieldByName(LookupField)->AsString();
    // The blank test looks at LookupField even when another field is collected. Each column thus
    // skips the same rows, and index i means the same row in all of them.
    if (value.find_first_not_of(' ') != std::string::npos) values.push_back(LookupTable->FieldByName(field)->AsString());
  }
  return values;
}

std::vector<std::string> TLookupComboDlg::Values() const { return Column(LookupField); }

std::vector<std::string> TLookupComboDlg::Details() const {
  std::vector<std::string> fields = Columns;
  // With NOMBRE as the lookup field itself, the dialog would show each value twice.
  if (fields.empty() && LookupField != "NOMBRE") fields.push_back("NOMBRE");
  std::vector<std::string> details;
  for (const std::string& field : fields) {
    const std::vector<std::string> column = Column(field);
    // A column comes back empty when the table lacks the field or no row qualifies; it must not
    // shrink the details gathered so far.
    if (column.empty()) continue;
    details.resize(column.size());
    for (std::size_t i = 0; i < column.size(); ++i) {
      std::string& row = details[i];
      // Blanks go only between parts that have text: "A", "" and "B" give "A  B".
      if (!row.empty() && !column[i].empty()) row += "  ";
      row += column[i];
    }
  }
  return details;
}

bool TLookupComboDlg::ShowDialog() {
  const std::vector<std::string> values = Values();
  const std::vector<std::string> details = Details();
  TLookupListDialog dialog(nullptr);
  dialog.SetCaption(SearchDialogCaption);
  // Every value gets a line, even without details, so that a list index is also an index into
  // values.
  for (std::size_t i = 0; i < values.size(); ++i)
    dialog.List->Items().Add(i < details.size() && !details[i].empty() ? values[i] + "  " + details[i] : values[i]);
  // The comparison is exact, case included, and the first of several equal values is selected.
  const auto present = std::find(values.begin(), values.end(), Text());
  if (present != values.end()) dialog.List->SetItemIndex(static_cast<int>(present - values.begin()));
  if (dialog.ShowModal() != mrOk) return false;
  const int chosen = dialog.List->ItemIndex();
  // OK with nothing selected gives -1: the text stays as it was and the result is false.
  if (chosen < 0 || chosen >= static_cast<int>(values.size())) return false;
  SetText(values[chosen]);
  // The picked value was set by code rather than by keys, so it is noted as typed here.
  NoteTyped();
  return true;
}
