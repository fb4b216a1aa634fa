/*
 * Finds a row by the start of one of its values and moves a data set to it. Execute() copies the
 * search values and key of the shadow table's rows into memory; the form then sorts and searches
 * that copy without touching either table. On OK the chosen row's key goes to Locate() on the data
 * set of DataSource. The list box and rows_ must stay in the same order, since the selected index
 * picks the key, and SortBy() rearranges both together.
 */
#include "platform/dbcontrols/search_dialog.h"

#include <algorithm>
#include <memory>

#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "platform/core/message_box.h"
#include "platform/dbcontrols/db_localisation.h"
#include "platform/forms/application.h"
#include "platform/forms/component_builder.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"
#include "platform/text/cp1252.h"

namespace {

constexpr int RowHeight = 16;

// Values stand in the order of SearchFields and key parts in the order of the key fields; both
// travel with the row when it is sorted.
struct TFoundRow {
  std::vector<std::string> values;  // of the search fields
  std::vector<TValue> key;
};

std::vector<std::string> SplitFields(const std::string& fields) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= fields.size()) {
    // A missing ";" gives npos, cut down to the length. "A;B" yields A from 0 to 1, then B from 2
    // to 3, and start 4 ends the loop; empty pieces, as in "A;;B", are dropped.
    const size_t end = std::min(fields.find(';', start), fields.size());
    if (end > start) names.push_back(fields.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::string Lower(std::string text) {
  // The inner cast matters where char is signed: letters above 127 would otherwise arrive as
  // negative numbers.
  for (char& c : text) c = static_cast<char>(Cp1252Lower(static_cast<unsigned char>(c)));
  return text;
}

// The shadow table's rows as they are, its position kept.
std::vector<TFoundRow> ReadRows(TTable& table, const std::vector<std::string>& fields,
                                const std::vector<std::string>& keys) {
  std::vector<TFoundRow> rows;
  // A closed shadow table is not opened; the dialog then shows an empty list.
  if (!table.Active()) return rows;
  const TBookmark mark = table.GetBookmark();
  table.DisableControls();
  for (table.First(); !table.Eof(); table.Next()) {
    TFoundRow row;
    for (const std::string& f : fields) row.values.push_back(table.FieldByName(f)->AsString());
    // Key parts are kept as text whatever the field's type, and Locate() receives them so.
    for (const std::string& k : keys) row.key.emplace_back(table.FieldByName(k)->AsString());
    rows.push_back(std::move(row));
  }
  // The row is restored before the controls are enabled, so they do not see the walk.
  if (table.BookmarkValid(mark)) table.GotoBookmark(mark);
  table.EnableControls();
  return rows;
}

class TSearchForm : public TForm {
 public:
  TSearchForm(const TSearchDialog& dialog, std::vector<TFoundRow> rows)
      : TForm(nullptr), rows_(std::move(rows)), fieldCount_(static_cast<int>(dialog.SearchFields.size())) {
    Name = "SearchDialogForm";
    SetCaption(dialog.Caption);
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    // With MaxHeight 400 the list may take 80 to 270 pixels: 2 rows need 36 and get 80, 10 rows
    // get 164, 100 rows get 270. The inner max keeps the upper bound from falling below 80, which
    // std::clamp requires.
    const int listHeight = std::clamp(static_cast<int>(rows_.size()) * RowHeight + 4, 80,
                                      std::max(80, dialog.MaxHeight - 130));
    SetBounds(0, 0, 360, listHeight + 130);
    LBuscarPor = MakeControl<TLabel>(this, this, "LBuscarPor", 8, 8, 140, 16);
    LBuscarPor->SetCaption(DBText(TDBString::SearchBy));
    CBCampo = MakeControl<TComboBox>(this, this, "CBCampo", 8, 26, 140, 22);
    CBCampo->SetStyle(csDropDownList);
    // Added in the order of SearchFields, so the combo's index is the field index SortBy()
    // expects.
    for (const std::string& f : dialog.SearchFields) CBCampo->Items().Add(LabelOf(dialog, f));
    LBuscarCar = MakeControl<TLabel>(this, this, "LBuscarCar", 156, 8, 196, 16);
    LBuscarCar->SetCaption(DBText(TDBString::SearchCharacters));
    EBuscar = MakeControl<TEdit>(this, this, "EBuscar", 156, 26, 196, 22);
    LBuscarPor->FocusControl = CBCampo;  // the labels' "&" letters go to their boxes
    LBuscarCar->FocusControl = EBuscar;
    LBFilas = MakeControl<TListBox>(this, this, "LBFilas", 8, 56, 344, listHeight);
    OKBtn = MakeModalButton<TButton>(this, this, "OKBtn", 196, listHeight + 64, 75, 25, "Aceptar", mrOk);
    OKBtn->SetDefault(true);
    CancelBtn = MakeModalButton<TButton>(this, this, "CancelBtn", 277, listHeight + 64, 75, 25, "Cancelar", mrCancel);
    CancelBtn->Cancel = true;
    CBCampo->OnChange = [this](TComponent*) { SortBy(CBCampo->ItemIndex()); };
    EBuscar->OnChange = [this](TComponent*) { FindTyped(); };
    LBFilas->OnDblClick = [this](TComponent*) {
      if (LBFilas->ItemIndex() >= 0) SetModalResult(mrOk);
    };
    CBCampo->SetItemIndex(0);
    // Fills the list for the first time, so it must come after LBFilas and EBuscar exist.
    SortBy(0);
    SetActiveControl(EBuscar);  // typing at once searches
  }

  // The chosen row's key; empty when none is chosen.
  std::vector<TValue> ChosenKey() const {
    const int i = LBFilas->ItemIndex();
    return i >= 0 && i < static_cast<int>(rows_.size()) ? rows_[i].key : std::vector<TValue>{};
  }

  TLabel* LBuscarPor;
  TComboBox* CBCampo;
  TLabel* LBuscarCar;
  TEdit* EBuscar;
  TListBox* LBFilas;
  TButton* OKBtn;
  TButton* CancelBtn;

 private:
  std::vector<TFoundRow> rows_;
  int fieldCount_;
  int field_ = 0;

  static std::string LabelOf(const TSearchDialog& dialog, const std::string& field) {
    // Falls back to the bare field name when the shadow table has no such field.
    TField* f = dialog.ShadowTable ? dialog.ShadowTable->FindField(field) : nullptr;
    return f ? f->DisplayLabel() : field;
  }

  // The rows in the order of the chosen field, that field first on each line.
  void SortBy(int field) {
    // An index of -1, from a combo with nothing chosen, becomes the first field.
    field_ = std::clamp(field, 0, std::max(0, fieldCount_ - 1));
    // Rows equal in the new field keep their former order: sorting by name and then by city leaves
    // the names ordered within each city. Values compare as text, so "10" comes before "9".
    std::stable_sort(rows_.begin(), rows_.end(), [this](const TFoundRow& a, const TFoundRow& b) {
      return Lower(a.values[field_]) < Lower(b.values[field_]);
    });
    std::vector<std::string> lines;
    for (const TFoundRow& row : rows_) {
      std::string line = row.values[field_];
      // With fields 0, 1 and 2 and field 1 chosen, a line reads 1, 0, 2.
      for (int f = 0; f < fieldCount_; ++f)
        if (f != field_) line += "   " + row.values[f];
      lines.push_back(line);
    }
    LBFilas->Items().Assign(lines);
    // The index selected before the sort may now be another row, so the typed text is looked up
    // again.
    FindTyped();
  }

  // The first row whose chosen field starts with the typed text; none
  // when no row does.
  void FindTyped() {
    // Empty text is a prefix of everything, so the first row is selected until something is typed.
    const std::string typed = Lower(EBuscar->Text());
    for (size_t i = 0; i < rows_.size(); ++i)
      if (Lower(rows_[i].values[field_]).rfind(typed, 0) == 0) {
        LBFilas->SetItemIndex(static_cast<int>(i));
        return;
      }
    // With no selection ChosenKey() is empty, and OK then leads to the no-match message.
    LBFilas->SetItemIndex(-1);
  }
};

}  // namespace

bool TSearchDialog::Execute() {
  // Missing parts or a closed table end the call with false and no message.
  if (!ShadowTable || !DataSource || SearchFields.empty()) return false;
  TTable* table = DataSource->DataSet();
  if (!table || !table->Active()) return false;
  const std::string keyFields = KeyFields.empty() ? SearchFields.front() : KeyFields;
  auto form = std::make_unique<TSearchForm>(*this, ReadRows(*ShadowTable, SearchFields, SplitFields(keyFields)));
  if (form->ShowModal() != mrOk) return false;
  const std::vector<TValue> key = form->ChosenKey();
  // An empty key skips Locate(). No row chosen and a key not found in the table both end in the
  // same message, while Cancel has already returned silently.
  if (!key.empty() && table->Locate(keyFields, key)) return true;
  Application->MessageBox(DBText(TDBString::NoMatch), Caption, MB_OK | MB_ICONINFORMATION);
  return false;
}
