// The clipboard copies of the window's timetables: the selection dialog,
// then the rows of the view's table in its current order.
#include <vector>

#include "kernel/field_text.h"
#include "kernel/model.h"
#include "mainwindow/form_selec_clip.h"
#include "mainwindow/main_form.h"
#include "mainwindow/translate_form.h"
#include "platform/db/table.h"
#include "platform/forms/dialogs.h"
#include "solution/clipboard_text.h"
#include "solution/window/cell_work.h"
#include "solution/window/marco_soluc.h"
#include "solution/window/window_command.h"
#include "storage/data_module.h"

namespace {

// Leading digits; none gives 0.
int LeadingNumber(const std::string& text) {
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || n > 100000) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The dialog answered; false when it was not closed with OK.
bool AskChoice(bool overview, TClipboardChoice& choice) {
  TFormSelecClip form(MainForm);
  FormSelecClip = &form;
  TranslateForm(&form);
  if (overview) {
    form.CBMarcas->Hide();
    form.CBIdent->Hide();
  }
  const int result = form.ShowModal();
  FormSelecClip = nullptr;
  if (result != mrOk) return false;
  choice.CurrentOnly = form.CBHorActual->Checked();
  choice.From = LeadingNumber(form.EdDesde->Text());
  choice.To = LeadingNumber(form.EdHasta->Text());
  choice.Abbrevs = form.EdAbrevHorarios->Text();
  choice.Ident = !overview && form.CBIdent->Checked();
  choice.Days = form.CBDias->Checked();
  choice.Hours = form.CBHoras->Checked();
  choice.Marks = !overview && form.CBMarcas->Checked();
  return true;
}

// The IDs of the data module's table of the view, in its current order,
// read through a table of our own so that no cursor moves.
std::vector<int> TableIds(int viewKind) {
  std::vector<int> ids;
  if (!DataMod) return ids;
  TTable* const shared[] = {DataMod->TablaProf, DataMod->TablaGrup, DataMod->TablaAula};
  const TTable* source = shared[(viewKind - 1) % 3];
  TTable table(nullptr);
  table.SetDatabaseName("Mirtal");
  table.SetTableType(ttDBase);
  table.SetTableName(source->TableName());
  table.SetIndexName(source->IndexName());
  table.Open();
  for (table.First(); !table.Eof(); table.Next()) ids.push_back(table.FieldByName("ID")->AsInteger());
  table.Close();
  return ids;
}

void CopyToClipboard(TMarcoSoluc& window, bool overview) {
  const TWindowCommand command(&window);
  TClipboardChoice choice;
  if (!AskChoice(overview, choice)) return;
  SetClipboardText("");
  const int count = EntityCountOf(window.Rows);
  if (window.CurrentRow < 0 || window.CurrentRow >= count || !window.Layout) return;
  choice.CurrentAbbrev = FieldText(window.Rows[window.CurrentRow].Abbrev).c_str();
  TClipboardView view;
  view.ViewKind = window.ViewKind;
  view.Layout = window.Layout;
  const std::vector<int> rows = ClipboardRows(view, TableIds(window.ViewKind), choice);
  SetClipboardText(overview ? OverviewClipboardText(view, rows, choice) : TimetablesClipboardText(view, rows, choice));
}

}  // namespace

void TMarcoSoluc::CopyTimetablesToClipboard() { CopyToClipboard(*this, false); }

void TMarcoSoluc::CopyOverviewToClipboard() { CopyToClipboard(*this, true); }
