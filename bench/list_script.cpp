/*
 * Brings a list page into view, takes the first grid lying directly on it and works on the table
 * behind that grid, either writing it out as comma-separated text or sorting it. Both commands
 * find their table the same way and answer with the usage text when page, grid or table is
 * missing. RunListCommand chooses by the first word and leaves ok and text untouched for words it
 * does not know.
 */
#include "bench/list_script.h"

#include <fstream>

#include "platform/text/cp1252.h"
#include "solution/window/marco_soluc.h"

// A page already in view keeps its list as it is.
TTabSheet* ShowListPage(TMarcoSoluc& w, const std::string& name) {
  auto* page = dynamic_cast<TTabSheet*>(w.FindComponent(name));
  if (!page) return nullptr;
  TPageControl* pages = page->PageControl();
  // A page inside PageControlOtros is in view only while TabOtros is selected in the outer
  // control, so that tab is chosen as well.
  if (pages == w.PageControlOtros) w.PageControl->SelectPage(w.TabOtros);
  pages->SelectPage(page);
  return page;
}

namespace {

TDBGrid* GridOfPage(const TTabSheet& page) {
  for (int i = 0; i < page.ControlCount(); ++i)
    if (auto* grid = dynamic_cast<TDBGrid*>(page.Controls(i))) return grid;
  return nullptr;
}

// Quotes a field only when it holds a comma, a quote or a line feed, and doubles the quotes
// inside: 5" tube becomes "5"" tube".
std::string Csv(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The rows of the page's table in the grid's order, its columns as shown.
bool List(TMarcoSoluc& w, const std::vector<std::string>& a, std::string& text) {
  TTabSheet* page = a.size() == 3 ? ShowListPage(w, a[1]) : nullptr;
  TDBGrid* grid = page ? GridOfPage(*page) : nullptr;
  auto* table = grid ? dynamic_cast<TTable*>(grid->DataSet()) : nullptr;
  if (!table) {
    text = "usage: list PAGE FILE (PAGE a list page)";
    return false;
  }
  std::ofstream out(a[2]);
  if (!out) {
    text = "cannot write " + a[2];
    return false;
  }
  int rows = 0;
  // The grid must not follow the cursor through every row; EnableControls below has to match this
  // call.
  table->DisableControls();
  for (table->First(); !table->Eof(); table->Next(), ++rows)
    for (int c = 0; c < grid->ColumnCount(); ++c)
      out << (c ? "," : "") << Csv(Cp1252ToUtf8(table->FieldByName(grid->ColumnField(c))->Text()))
          << (c + 1 == grid->ColumnCount() ? "\n" : "");
  // Leaves the cursor on the first row, whichever row was current before.
  table->First();
  table->EnableControls();
  text = std::to_string(rows) + " rows";
  return true;
}

// A click on the title of the field's column, shown or not.
bool Sort(TMarcoSoluc& w, const std::vector<std::string>& a, std::string& text) {
  TTabSheet* page = a.size() == 3 ? ShowListPage(w, a[1]) : nullptr;
  TDBGrid* grid = page ? GridOfPage(*page) : nullptr;
  auto* table = grid ? dynamic_cast<TTable*>(grid->DataSet()) : nullptr;
  if (!table) {
    text = "usage: sort PAGE FIELD (PAGE a list page)";
    return false;
  }
  grid->OnTitleButtonClick(grid, a[2]);
  // Both values are read after the click, so they tell what the click has made of the order.
  text = "index=" + table->IndexName() + " sortkey=" + SortKey;
  return true;
}

}  // namespace

bool RunListCommand(TMarcoSoluc& w, const std::vector<std::string>& args, bool& ok, std::string& text) {
  if (args.empty()) return false;
  if (args[0] == "list") ok = List(w, args, text);
  else if (args[0] == "sort") ok = Sort(w, args, text);
  else return false;
  return true;
}
