/*
 * Carries out three script commands on the data window the way a user would: a page's grid written
 * out as CSV, text typed into one cell, a button clicked. RunDataCommand picks the handler by the
 * first word, and the two grid commands bring their page to the front through ShowPage first. A
 * handler that fails returns false and leaves the reason in text, which otherwise carries the
 * result. Cell and message texts are CP1252 inside the program and are converted to and from UTF-8
 * here.
 */
#include "bench/data_script.h"

#include <fstream>

#include "dataentry/marco_datos.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"

namespace {

// Quotes are added only for a comma, a quote or a line break, and inner quotes are doubled: 5"
// disk becomes "5"" disk".
std::string CsvField(const std::string& cp1252) {
  const std::string text = Cp1252ToUtf8(cp1252);
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The page shown as a user's click shows it, and its grid.
TDBGrid* ShowPage(const std::string& name, std::string& error) {
  TMarcoDatos* window = DataEntryWindow();
  auto* page = window ? dynamic_cast<TTabSheet*>(window->FindComponent(name)) : nullptr;
  TDBGrid* grid = page ? window->PageGrid(page) : nullptr;
  if (!grid) {
    error = "no data page with a grid named " + name;
    return nullptr;
  }
  if (window->PageControl->ActivePage() != page) window->PageControl->SelectPage(page);
  return grid;
}

bool DataTab(const std::vector<std::string>& a, std::string& text) {
  if (a.size() != 3) return text = "usage: datatab TAB FILE", false;
  TDBGrid* grid = ShowPage(a[1], text);
  if (!grid) return false;
  std::ofstream out(a[2]);
  if (!out) return text = "cannot write " + a[2], false;
  for (int r = 0; r < grid->RecordRows(); ++r) {
    for (int c = 0; c < grid->ColumnCount(); ++c) out << (c ? "," : "") << CsvField(grid->CellText(c, r));
    out << '\n';
  }
  text = std::to_string(grid->RecordRows()) + " rows";
  return true;
}

bool DataType(const std::vector<std::string>& a, std::string& text) {
  if (a.size() < 5) return text = "usage: datatype TAB ROW FIELD TEXT", false;
  TDBGrid* grid = ShowPage(a[1], text);
  if (!grid) return false;
  const int row = std::atoi(a[2].c_str());
  TDataSet* data = grid->DataSet();
  if (!data || row < 1 || row > data->RecordCount()) return text = "no row " + a[2], false;
  // Rows count from 1 in the script, so row 3 is First and then two steps on.
  data->First();
  data->MoveBy(row - 1);
  grid->SetSelectedField(a[3]);
  // Reading the selection back catches an unknown or unselectable field before anything is typed
  // into another column.
  if (grid->SelectedFieldName() != a[3]) return text = "no editable column " + a[3], false;
  std::string typed = a[4];
  for (std::size_t i = 5; i < a.size(); ++i) typed += " " + a[i];
  // Comparing with this count later tells a message raised by this edit from older ones.
  const std::size_t shown = Application->MessageBoxes.size();
  grid->TypeText(Utf8ToCp1252(typed));
  if (!grid->CommitCellEdit()) {
    // The refusal the user reads; the text stays in the cell.
    text = Application->MessageBoxes.size() > shown ? Cp1252ToUtf8(Application->MessageBoxes.back().Text)
                                                    : "the field refuses " + typed;
    grid->CancelCellEdit();
    return false;
  }
  // The commit only moves the text into the record; a record still being edited or inserted has to
  // be posted to be stored.
  if (data->State() == dsEdit || data->State() == dsInsert) data->Post();
  text = Cp1252ToUtf8(grid->CellText(grid->SelectedColumn(), data->RecNo() - 1));
  return true;
}

// A button of the data window pressed, such as a kind of the preference
// summary (BPrefProf).
bool DataClick(const std::vector<std::string>& a, std::string& text) {
  TMarcoDatos* window = DataEntryWindow();
  auto* button = window && a.size() == 2 ? dynamic_cast<TButton*>(window->FindComponent(a[1])) : nullptr;
  if (!button) return text = "usage: dataclick BUTTON (a button of the data window)", false;
  button->Click();
  text = a[1];
  return true;
}

}  // namespace

bool RunDataCommand(const std::vector<std::string>& args, bool& ok, std::string& text) {
  if (args.empty()) return false;
  if (args[0] == "datatab") return ok = DataTab(args, text), true;
  if (args[0] == "datatype") return ok = DataType(args, text), true;
  if (args[0] == "dataclick") return ok = DataClick(args, text), true;
  return false;
}
