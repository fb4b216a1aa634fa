/*
 * Lets the user look through the combinations found and answers which one to put: its index, -1
 * for none or -2 to stop. ChooseCombination builds the dialog, translates it, fills it through
 * PrepareReview and runs it modally. The stepping buttons move the global CurrentCombination
 * through StepCombination, and ShowCombination redraws the valuation and the table from it. The
 * answer is read from that same global once the dialog has closed, so whatever moves it also
 * changes what "Poner" takes.
 */
#include "generation/window/form_cambios.h"

#include <algorithm>
#include <memory>

#include "generation/combination_cells.h"
#include "generation/combination_rows.h"
#include "generation/combinations.h"
#include "generation/window/form_ver_cambios.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/main_form.h"
#include "mainwindow/translate_form.h"
#include "platform/forms/component_builder.h"
#include "platform/text/numbers.h"

namespace {

constexpr int ReviewWidth = 600;
constexpr int ReviewHeight = 470;
constexpr int StripHeight = 54;
constexpr int ButtonColumnWidth = 128;
constexpr int VisibleRows = 20;  // the header and 19 lessons, more when needed

// Results of the review's buttons and of its close box.
constexpr int PonerResult = 1;
constexpr int PararResult = 3;
// This result and SalvarEstadoResult are not meant to end the review: the click handlers of their
// buttons set the modal result anew.
constexpr int VerCambiosResult = 5;
constexpr int NoPonerResult = 7;
constexpr int SalvarEstadoResult = 8;

TLabel* MakeLabel(TFormCambios* form, TWinControl* parent, const char* name, int left, int top, int width,
                  const char* caption = "", bool bold = false) {
  TLabel* label = MakeControl<TLabel>(form, parent, name, left, top, width, 16, caption);
  // With a fixed width a label keeps its place and size while its caption is empty or changes.
  label->SetAutoSize(false);
  if (bold) label->Font().SetStyle(fsBold);
  return label;
}

// The parent is the form's PanelBotones, which therefore has to exist already. A button given
// mrNone leaves the dialog open.
TButton* MakeButton(TFormCambios* form, const char* name, int top, const char* caption, int result) {
  return MakeModalButton<TButton>(form, form->PanelBotones, name, 10, top, 108, 25, caption, result);
}

// The key finds the header in the language file, and the header given here is the text passed
// along with it to LookupText.
struct TColumn {
  const char* key;
  const char* header;
  int width;
};

// The order has to match the cells of a TCombinationRow, since ShowCombination copies them by
// index. The widths add up to 451, which leaves about 21 of the 600 - 128 = 472 beside the button
// column for the scroll bar.
constexpr TColumn Columns[CombinationColumns] = {
    {"SNum", "Nº", 30},        {"SAsig", "Asig", 38},      {"SGrup", "Grup", 39}, {"SProf", "Prof", 40},
    {"SAula", "Aula", 39},     {"SSes", "Ses", 29},        {"STip", "Tip", 26},   {"SConex", "Conex", 31},
    {"SOrigen", "Origen", 92}, {"SDestino", "Destino", 87}};

}  // namespace

TFormCambios::TFormCambios(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormCambios", "Cambios", 1065, ReviewWidth, ReviewHeight);
  BuildValuationStrip();
  BuildButtonColumn();
  BuildTable();
}

// Both calls are made here, while the members of this class still exist; the handlers of the
// components hold a pointer to the form.
TFormCambios::~TFormCambios() {
  DoDestroy();
  DestroyComponents();
}

// The labels made without a caption are the ones ShowValuation fills; the others are fixed texts.
void TFormCambios::BuildValuationStrip() {
  PanelValoracion = MakeControl<TPanel>(this, this, "PanelValoracion", 0, 0, ReviewWidth, StripHeight);
  PanelValoracion->SetAlign(alTop);
  TPanel* p = PanelValoracion;
  LValoracion = MakeLabel(this, p, "LValoracion", 10, 8, 76, "Valoración ", true);
  labValor = MakeLabel(this, p, "labValor", 86, 8, 60, "", true);
  LHuecos = MakeLabel(this, p, "LHuecos", 160, 8, 130, "Huecos en Profesores");
  LTotal = MakeLabel(this, p, "LTotal", 296, 8, 34, "Total");
  labHuecosp = MakeLabel(this, p, "labHuecosp", 332, 8, 44);
  LMedia = MakeLabel(this, p, "LMedia", 384, 8, 40, "Media");
  labHuecospm = MakeLabel(this, p, "labHuecospm", 426, 8, 44);
  LOtras = MakeLabel(this, p, "LOtras", 10, 30, 190, "Otras condiciones no respetadas");
  label4 = MakeLabel(this, p, "label4", 204, 30, 16, "'x'");
  labxp = MakeLabel(this, p, "labxp", 222, 30, 36);
  label5 = MakeLabel(this, p, "label5", 262, 30, 16, "'p'");
  labpp = MakeLabel(this, p, "labpp", 280, 30, 36);
  LAlternas = MakeLabel(this, p, "LAlternas", 332, 30, 56, "Alternas:");
  labAlter = MakeLabel(this, p, "labAlter", 390, 30, 36);
  LPonderacion = MakeLabel(this, p, "LPonderacion", 436, 30, 80, "Ponderación:");
  labPonder = MakeLabel(this, p, "labPonder", 518, 30, 40);
}

void TFormCambios::BuildButtonColumn() {
  PanelBotones = MakeControl<TPanel>(this, this, "PanelBotones", 0, 0, ButtonColumnWidth, 100);
  PanelBotones->SetAlign(alRight);
  LCombinaciones = MakeLabel(this, PanelBotones, "LCombinaciones", 10, 8, 112, "Combinaciones: ");
  LActual = MakeLabel(this, PanelBotones, "LActual", 10, 28, 112, "Actual: ", true);
  // The four stepping buttons carry mrNone, so a click only runs its handler and the review goes
  // on.
  BPrimera = MakeButton(this, "BPrimera", 56, "&Primera", mrNone);
  BAnterior = MakeButton(this, "BAnterior", 86, "&Anterior", mrNone);
  BSiguiente = MakeButton(this, "BSiguiente", 116, "&Siguiente", mrNone);
  BUltima = MakeButton(this, "BUltima", 146, "&Última", mrNone);
  BVerCambios = MakeButton(this, "BVerCambios", 192, "&Ver cambios", VerCambiosResult);
  BSalvarEstado = MakeButton(this, "BSalvarEstado", 222, "Salvar &estado actual", SalvarEstadoResult);
  BPoner = MakeButton(this, "BPoner", 284, "&Poner", PonerResult);
  BPoner->SetDefault(true);
  BNoPoner = MakeButton(this, "BNoPoner", 314, "&No Poner", NoPonerResult);
  BAlto = MakeButton(this, "BAlto", 344, "&Parar", PararResult);
  BPrimera->OnClick = [this](TComponent* s) { BPrimeraClick(s); };
  BAnterior->OnClick = [this](TComponent* s) { BAnteriorClick(s); };
  BSiguiente->OnClick = [this](TComponent* s) { BSiguienteClick(s); };
  BUltima->OnClick = [this](TComponent* s) { BUltimaClick(s); };
  BVerCambios->OnClick = [this](TComponent* s) { BVerCambiosClick(s); };
  BSalvarEstado->OnClick = [this](TComponent* s) { BSalvarEstadoClick(s); };
}

void TFormCambios::BuildTable() {
  // The bounds are only a start: alClient gives the grid the room that the strip and the button
  // column leave.
  StringGridCambios = MakeControl<TStringGrid>(this, this, "StringGridCambios", 0, 0, 100, 100);
  StringGridCambios->SetAlign(alClient);
  StringGridCambios->SetColCount(CombinationColumns);
  StringGridCambios->SetRowCount(VisibleRows);
  StringGridCambios->SetFixedCols(0);
  StringGridCambios->SetFixedRows(1);
  StringGridCambios->SetDefaultRowHeight(18);
  for (int c = 0; c < CombinationColumns; ++c) StringGridCambios->SetColWidth(c, Columns[c].width);
  StringGridCambios->SetScrollBars(sbVertical);
  StringGridCambios->Font().SetName("Arial");
}

int TFormCambios::ChooseCombination() {
  // The review starts on the first combination, and the global is reset even when there is nothing
  // to show.
  CurrentCombination = 0;
  if (CombinationCount <= 0) return -1;
  KernelWindow().SetStatusText(LookupText("STrabajando", " - Trabajando . . .", TextBuffer));
  KernelWindow().SetBusyCursor(true);
  auto form = std::make_unique<TFormCambios>(MainForm);
  // The translation has to come before PrepareReview, which keeps the captions as prefixes for the
  // numbers and would otherwise keep the untranslated ones.
  TranslateForm(form.get());
  form->PrepareReview();
  KernelWindow().SetBusyCursor(false);  // the user works in the dialog
  const int result = form->ShowModal();
  // The form can go before the answer is worked out, because ChoiceFor needs nothing but the
  // result and the globals.
  form.reset();
  KernelWindow().SetStatusText("");
  return ChoiceFor(result);
}

// The close box ends like "No Poner"; a result of no button of the review
// puts nothing, and "Poner" never names a record that holds no combination.
int TFormCambios::ChoiceFor(int modalResult) {
  // With a CombinationCount of 3, "Poner" on index 2 answers 2, while on index 3 it answers -1.
  switch (modalResult) {
    case PonerResult:
      return CurrentCombination >= 0 && CurrentCombination < CombinationCount ? CurrentCombination : -1;
    case PararResult:
      // A value of its own, so that the caller can tell stopping from merely putting nothing.
      return -2;
    default:
      return -1;
  }
}

// Runs once per dialog: a second call would take captions that already end in a number as the
// prefixes.
void TFormCambios::PrepareReview() {
  CombinationsCaption = LCombinaciones->Caption();
  CurrentCaption = LActual->Caption();
  LCombinaciones->SetCaption(CombinationsCaption + std::to_string(CombinationCount));
  for (int c = 0; c < CombinationColumns; ++c)
    StringGridCambios->SetCell(c, 0, LookupText(Columns[c].key, Columns[c].header, TextBuffer));
  RowCounter = 1;
  ShowCombination();
}

void TFormCambios::ShowCombination() {
  TStringGrid& grid = *StringGridCambios;
  // The rows of the combination shown before are wiped first, since a shorter one would leave old
  // lessons below its own. Row 0 holds the headers and stays.
  for (int r = 1; r < grid.RowCount(); ++r)
    for (int c = 0; c < CombinationColumns; ++c) grid.SetCell(c, r, "");
  // The index counts from 0 and the user sees it from 1.
  LActual->SetCaption(CurrentCaption + std::to_string(CurrentCombination + 1));
  ShowValuation();
  // The upper bound is WorkingCombination itself, not CombinationCount - 1, so a record past the
  // counted ones can be shown too; ChoiceFor is what refuses to put it.
  const int current = std::clamp(CurrentCombination, 0, WorkingCombination);
  const std::vector<TCombinationRow> rows = CombinationRows(Combinations[current]);
  // Every lesson gets its row: the table grows past its first 19.
  grid.SetRowCount(std::max(VisibleRows, static_cast<int>(rows.size()) + 1));
  // Lessons start under the header. For 25 lessons the grid has max(20, 26) = 26 rows; for 5 it
  // has 20, the rest blank.
  RowCounter = 1;
  for (const TCombinationRow& row : rows) {
    for (int c = 0; c < CombinationColumns; ++c) grid.SetCell(c, RowCounter, row[c]);
    ++RowCounter;
  }
  grid.Repaint();
}

void TFormCambios::ShowValuation() {
  // Uses the same clamp as ShowCombination, so the figures and the table come from the same
  // record.
  const TCombinationRec& rec = Combinations[std::clamp(CurrentCombination, 0, WorkingCombination)];
  // Without teachers there are no gaps to share out.
  const double mean = TeacherCount > 0 ? rec.GapsPart / TeacherCount : 0.0;
  labValor->SetCaption(FormatC("%.1f", rec.Total));
  labHuecosp->SetCaption(FormatC("%.1f", rec.GapsPart));
  // The mean gets two decimals where the other figures get one: 12 over 8 teachers shows as 1.50.
  labHuecospm->SetCaption(FormatC("%.2f", mean));
  labxp->SetCaption(FormatC("%.1f", rec.ProhibitedPart));
  labpp->SetCaption(FormatC("%.1f", rec.PreferencePart));
  labAlter->SetCaption(FormatC("%.1f", rec.AlternationPart));
  labPonder->SetCaption(FormatC("%.1f", rec.PonderationPart));
}

// Like the other three stepping handlers, it redraws only when StepCombination returns true.
void TFormCambios::BAnteriorClick(TComponent*) {
  if (StepCombination(TCombinationStep::Previous)) ShowCombination();
}

void TFormCambios::BSiguienteClick(TComponent*) {
  if (StepCombination(TCombinationStep::Next)) ShowCombination();
}

void TFormCambios::BPrimeraClick(TComponent*) {
  if (StepCombination(TCombinationStep::First)) ShowCombination();
}

void TFormCambios::BUltimaClick(TComponent*) {
  if (StepCombination(TCombinationStep::Last)) ShowCombination();
}

// "No poner" and the close box of the view keep the review open; its
// "Poner" and "Alto" end the review with the same answer. The view may
// have stepped to another combination: the review shows the one that
// "Poner" would now take.
void TFormCambios::BVerCambiosClick(TComponent*) {
  auto view = std::make_unique<TFormVerCambios>(this);
  TranslateForm(view.get());
  // The Tag is set before the view is shown, so it is in place when the view runs.
  view->Tag = 2;
  const int result = view->ShowModal();
  view.reset();
  // Only 1 and 3 are passed on. Anything else becomes mrNone, which also replaces this button's
  // own result 5; left in place, that would close the review and ChoiceFor would answer -1.
  SetModalResult(result == PonerResult || result == PararResult ? result : mrNone);
  ShowCombination();
}

// Saving the state is no answer: the review stays open on the same
// combination.
void TFormCambios::BSalvarEstadoClick(TComponent*) {
  if (MainForm) MainForm->MSalvarestadoactualClick(this);
  // Replaces the button's own result 8, which would otherwise end the review with the answer -1.
  SetModalResult(mrNone);
}
