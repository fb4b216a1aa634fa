/*
 * Edits the words, day names and hour labels printed on timetables. The four words are copied into
 * edit fields and go back to PrintWords only on OK, whereas the two tables are given pointers into
 * DayNames and HourLabels and so work on the globals themselves. OK then writes the words and day
 * names to the language file. The form fills itself during construction, and the menu command at
 * the end translates, shows and frees it.
 */
#include "mainwindow/printed_words_dialog.h"

#include <string>
#include <vector>

#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "mainwindow/main_form.h"
#include "platform/forms/component_builder.h"
#include "platform/system/ini_file.h"
#include "storage/settings.h"

namespace {

constexpr int RowHeight = 18;

// The number of columns comes from widths, and lengths is read with the same index, so it needs at
// least as many entries. The row count includes the thin row 0: 8 gives seven days, 41 gives forty
// hour rows.
TCellTable* MakeTable(TForm* form, const char* name, int left, int top, int width, int height, int rows,
                      const std::vector<int>& widths, const std::vector<int>& lengths) {
  auto* table = MakeControl<TCellTable>(form, form, name, left, top, width, height);
  table->SetColCount(static_cast<int>(widths.size()));
  table->SetRowLimit(rows);
  table->SetDefaultRowHeight(RowHeight);
  table->SetRowHeight(0, 3);  // the labels above head the columns
  for (int c = 0; c < table->ColCount(); ++c) {
    table->SetColWidth(c, widths[c]);
    table->SetColMaxLength(c, lengths[c]);
  }
  table->SetOptions(table->Options() | goTabs);
  table->SetScrollBars(sbVertical);
  return table;
}

}  // namespace

// Old creation order: the components, then FormCreate.
TFormCambioIdioma::TFormCambioIdioma(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormCambioIdioma", "Cambio de textos en impresión de horarios", 1075, 545, 360);
  Label1 = MakeControl<TLabel>(this, this, "Label1", 12, 15, 64, 16, "Horario:");
  EdHorario = MakeControl<TEdit>(this, this, "EdHorario", 80, 12, 150, 21);
  Label2 = MakeControl<TLabel>(this, this, "Label2", 12, 43, 64, 16, "Profesor:");
  EdProf = MakeControl<TEdit>(this, this, "EdProf", 80, 40, 150, 21);
  Label3 = MakeControl<TLabel>(this, this, "Label3", 12, 71, 64, 16, "Grupo:");
  EdGrup = MakeControl<TEdit>(this, this, "EdGrup", 80, 68, 150, 21);
  Label4 = MakeControl<TLabel>(this, this, "Label4", 12, 99, 64, 16, "Aula:");
  EdAula = MakeControl<TEdit>(this, this, "EdAula", 80, 96, 150, 21);
  Label5 = MakeControl<TLabel>(this, this, "Label5", 30, 130, 100, 16, "DIAS");
  // Height for seven rows of 18 pixels plus a grid line each, the 3-pixel top row and 3 more: 3 +
  // 133 + 3 = 139.
  OvcTableDias = MakeTable(this, "OvcTableDias", 12, 148, 218, 3 + 7 * (RowHeight + 1) + 3, 8,
                           {14, 200}, {0, 20});
  OvcTableDias->SetFixedCols(1);
  Label6 = MakeControl<TLabel>(this, this, "Label6", 250, 15, 40, 16, "HORAS");
  Label7 = MakeControl<TLabel>(this, this, "Label7", 295, 15, 100, 16, "Texto");
  Label8 = MakeControl<TLabel>(this, this, "Label8", 420, 15, 50, 16, "Inicio");
  Label9 = MakeControl<TLabel>(this, this, "Label9", 472, 15, 60, 16, "Duración");
  OvcTableHoras = MakeTable(this, "OvcTableHoras", 250, 34, 283, 250, 41, {42, 124, 50, 48}, {3, 15, 5, 3});
  OvcTableHoras->SetFixedCols(0);
  BOK = MakeModalButton<TButton>(this, this, "BOK", 443, 296, 90, 25, "OK", mrOk);
  BOK->SetDefault(true);
  OvcTableDias->OnGetCellData = [this](TComponent* s, int r, int c, TCellData& d) { OvcTableDiasGetCellData(s, r, c, d); };
  OvcTableHoras->OnGetCellData = [this](TComponent* s, int r, int c, TCellData& d) { OvcTableHorasGetCellData(s, r, c, d); };
  BOK->OnClick = [this](TComponent* s) { BOKClick(s); };
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  // Must stay last: it fires OnCreate, and FormCreate uses the edit fields and tables made above.
  DoCreate();
}

// Maps an index of PrintWords to its field; i must be from 0 to 3.
TEdit* TFormCambioIdioma::WordEdit(int i) const {
  TEdit* const edits[4] = {EdHorario, EdProf, EdGrup, EdAula};
  return edits[i];
}

// Reloads words and day names before showing them, so the dialog starts from the language file
// rather than from earlier edits in memory.
void TFormCambioIdioma::FormCreate(TComponent*) {
  ReloadPrintedWords();
  for (int i = 0; i < 4; ++i) WordEdit(i)->SetText(PrintWords[i]);
  MainForm->ReloadCaptionsAndDayNames();
  // Even rows are the half-hour entries, hidden when HalfHourMode is 0. Row 2 shows HourLabels[1],
  // so hiding it leaves indexes 0, 2, 4 and so on visible.
  for (int row = 2; row <= HourLabelCount; row += 2) OvcTableHoras->SetRowHidden(row, HalfHourMode == 0);
}

void TFormCambioIdioma::OvcTableDiasGetCellData(TComponent*, int RowNum, int ColNum, TCellData& Data) {
  // Row 0 is the heading, so row 1 shows DayNames[0]. For other cells Data stays untouched, which
  // leaves the fixed first column without content.
  if (RowNum >= 1 && RowNum <= 7 && ColNum == 1) Data = {DayNames[RowNum - 1], sizeof DayNames[0], nullptr};
}

// The start time and the minutes keep their length bytes.
void TFormCambioIdioma::OvcTableHorasGetCellData(TComponent*, int RowNum, int ColNum, TCellData& Data) {
  if (RowNum < 1 || RowNum > HourLabelCount) return;
  THourLabelRec& label = HourLabels[RowNum - 1];
  switch (ColNum) {
    case 0: Data = {label.Number, sizeof label.Number, nullptr}; break;
    case 1: Data = {label.Label, sizeof label.Label, nullptr}; break;
    case 2: Data = {label.StartTime, sizeof label.StartTime, &label.StartTimeLength}; break;
    case 3: Data = {label.Minutes, sizeof label.Minutes, &label.MinutesLength}; break;
    default: break;
  }
}

// The hour labels were edited in place; the next configuration write
// stores them.
void TFormCambioIdioma::BOKClick(TComponent*) {
  TIniFile& file = *MainForm->LanguageFile;
  for (int i = 0; i < 4; ++i) {
    // At most 20 characters are taken, and CopyField keeps to the size of the field. The file then
    // gets the stored copy, so file and memory agree.
    CopyField(PrintWords[i], sizeof PrintWords[i], WordEdit(i)->Text().substr(0, 20).c_str());
    file.WriteString("Otros", PrintedWordKeys[i].Key, PrintWords[i]);
  }
  for (int d = 0; d < 7; ++d) file.WriteString("Otros", DayNameKeys[d].Key, DayNames[d]);
}

// The inner block destroys the dialog before the grid font is applied. ApplyGridFont runs however
// the dialog was closed, as table edits can have changed the labels without OK.
void TMainForm::MCambioTextosImpHorariosClick(TComponent*) {
  {
    TFormCambioIdioma dialog(this);
    TranslateForm(&dialog);
    dialog.ShowModal();
  }
  ApplyGridFont();
}
