/*
 * Builds the print dialog, fills it from the cell layout of the active solution window and writes
 * it back on OK. The constructor creates the controls in groups, then FormCreate lists the papers
 * and copies the layout into the controls. While the dialog is open, a change of paper or
 * orientation rewrites the two dimension fields. BOKClick parses the number fields into locals,
 * and only when they are all valid does it fetch the layout again and store the settings.
 */
#include "mainwindow/form_selec_imprimir.h"

#include <cstdio>
#include <string>

#include "kernel/model_records.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/paper_sizes.h"
#include "platform/core/message_box.h"
#include "platform/forms/component_builder.h"
#include "platform/text/numbers.h"

TFormSelecImprimir* FormSelecImprimir = nullptr;

namespace {

// Null when there is no solution window or when it has no current layout; both callers test for
// it.
TCellLayout* ActiveLayout() { return MarcoSoluc ? MarcoSoluc->CurrentLayout() : nullptr; }

// Millimetres as the user reads them: 210, 12.5.
std::string Shortest(double value) { return FormatC("%g", value); }

// The field's label without its colon.
std::string FieldName(const TLabel* label) {
  // "Ancho:" gives "Ancho". The caption is read when the message is made, so the name is in the
  // language the dialog shows.
  std::string name = label->Caption();
  while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
  return name;
}

// Says what the field needs and puts the cursor there; false.
bool Refuse(TEdit* edit, const TLabel* label, const char* key, const char* text) {
  const std::string format = LookupFormat(key, text);
  char message[TextBufferSize];
  // The format takes the field name as its one argument: 0 typed in EditAncho gives "«Ancho» debe
  // ser un número mayor que 0." A text longer than the buffer is cut, not overrun.
  std::snprintf(message, sizeof message, format.c_str(), FieldName(label).c_str());
  ShowMessageBox(message, CaptionAttention, MB_OK | MB_ICONSTOP);
  edit->SetFocus();
  return false;
}

// Takes decimals, but 0 and negative numbers are refused; value is written only on success.
bool ReadSize(TEdit* edit, const TLabel* label, float& value) {
  double number = 0;
  if (!ParseDouble(edit->Text(), number) || number <= 0)
    return Refuse(edit, label, "SNumeroPositivo", "«%s» debe ser un número mayor que 0.");
  value = static_cast<float>(number);
  return true;
}

bool ReadColumns(TEdit* edit, const TLabel* label, int& value) {
  // ParseInt writes straight into value, so after a refusal value may hold the refused number,
  // such as 0. The caller must not use it then.
  if (!ParseInt(edit->Text(), value) || value < 1)
    return Refuse(edit, label, "SEnteroPositivo", "«%s» debe ser un número entero mayor que 0.");
  return true;
}

// Unlike the paper's sides, a margin may be 0 but must be a whole number; it is kept as a float
// because the layout's margins are shown and stored that way.
bool ReadMargin(TEdit* edit, const TLabel* label, float& value) {
  int number = 0;
  if (!ParseInt(edit->Text(), number) || number < 0)
    return Refuse(edit, label, "SMargenEntero", "«%s» debe ser un número entero de milímetros (0 o más).");
  value = static_cast<float>(number);
  return true;
}

}  // namespace

// New creation order: the components, then FormCreate.
TFormSelecImprimir::TFormSelecImprimir(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormSelecImprimir", "Selección", 0, 401, 406);
  const TTimetableChoice choice = MakeTimetableChoice(this, "Imprimir solo horario actual", "LabAbrev");
  CBHorActual = choice.CBHorActual;
  LDesde = choice.LDesde;
  EdDesde = choice.EdDesde;
  LHasta = choice.LHasta;
  EdHasta = choice.EdHasta;
  LabAbrev = choice.LAbrev;
  EdAbrevHorarios = choice.EdAbrevHorarios;
  LDepart = choice.LDepart;
  EdDepart = choice.EdDepart;
  BuildChecks();
  BuildPaper();
  BOK = MakeModalButton<TButton>(this, this, "BOK", 118, 374, 80, 25, "OK", mrOk);
  BOK->SetDefault(true);
  // The button carries mrOk, and BOKClick sets the result back to mrNone when a field is refused.
  BOK->OnClick = [this](TComponent* s) { BOKClick(s); };
  BCancelar = MakeModalButton<TButton>(this, this, "BCancelar", 208, 374, 80, 25, "Cancelar", mrCancel);
  BCancelar->Cancel = true;
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  DoCreate();
}

void TFormSelecImprimir::BuildChecks() {
  CBBorrador = MakeControl<TCheckBox>(this, this, "CBBorrador", 12, 140, 185, 17, "Borrador");
  CBColor = MakeControl<TCheckBox>(this, this, "CBColor", 12, 159, 185, 17, "Imprimir en color");
  CBLineas = MakeControl<TCheckBox>(this, this, "CBLineas", 12, 178, 185, 17, "Dibujar líneas");
  CBComentarios = MakeControl<TCheckBox>(this, this, "CBComentarios", 12, 197, 185, 17, "Añadir comentarios");
  CBListaProf = MakeControl<TCheckBox>(this, this, "CBListaProf", 205, 140, 190, 17, "Añadir lista de asignaturas");
  CBUnoSolo = MakeControl<TCheckBox>(this, this, "CBUnoSolo", 205, 159, 190, 17, "Un solo horario en cada hoja");
  CBAjustarCeldas =
      MakeControl<TCheckBox>(this, this, "CBAjustarCeldas", 205, 178, 190, 17, "Ajustar celdas en altura");
}

// Places a label and a 40 pixel edit side by side, returning the edit and handing the label back
// through the reference. For "Ancho:" the label starts at 10 and is 42 wide, so the edit runs from
// 52 to 92, just short of "Alto:" at 98. The labels are kept because the refusal messages take the
// field names from them.
TEdit* TFormSelecImprimir::MakeNumberEdit(TWinControl* parent, const char* labelName, const char* caption,
                                          const char* name, int left, int top, int labelWidth, TLabel*& label) {
  label = MakeControl<TLabel>(this, parent, labelName, left, top + 3, labelWidth, 16, caption);
  return MakeControl<TEdit>(this, parent, name, left + labelWidth, top, 40, 21);
}

void TFormSelecImprimir::BuildPaper() {
  GBPapel = MakeControl<TGroupBox>(this, this, "GBPapel", 8, 220, 385, 146, "Papel");
  LTamPapel = MakeControl<TLabel>(this, GBPapel, "LTamPapel", 10, 22, 100, 16, "Tamaño del papel:");
  CBTamPapel = MakeControl<TComboBox>(this, GBPapel, "CBTamPapel", 112, 18, 160, 21);
  // With a plain list nothing can be typed here, so the choice is a row of PaperSizes or -1 for
  // none.
  CBTamPapel->SetStyle(csDropDownList);
  CBTamPapel->DropDownCount = 16;
  EditAncho = MakeNumberEdit(GBPapel, "LAncho", "Ancho:", "EditAncho", 10, 47, 42, LAncho);
  EditAlto = MakeNumberEdit(GBPapel, "LAlto", "Alto:", "EditAlto", 98, 47, 30, LAlto);
  EditColumnas = MakeNumberEdit(GBPapel, "LColumnas", "Columnas:", "EditColumnas", 174, 47, 58, LColumnas);
  EditColumnas->SetText("1");
  GBMargenes = MakeControl<TGroupBox>(this, GBPapel, "GBMargenes", 8, 76, 266, 62, "Márgenes");
  EditMargenSup = MakeNumberEdit(GBMargenes, "LMargenSup", "Superior:", "EditMargenSup", 8, 15, 58, LMargenSup);
  EditMargenInf = MakeNumberEdit(GBMargenes, "LMargenInf", "Inferior:", "EditMargenInf", 134, 15, 58, LMargenInf);
  EditMargenIzq = MakeNumberEdit(GBMargenes, "LMargenIzq", "Izquierdo:", "EditMargenIzq", 8, 37, 58, LMargenIzq);
  EditMargenDer = MakeNumberEdit(GBMargenes, "LMargenDer", "Derecho:", "EditMargenDer", 134, 37, 58, LMargenDer);
  // These margins and the single column above remain only when FormCreate finds no layout to read.
  for (TEdit* margin : {EditMargenSup, EditMargenInf, EditMargenIzq, EditMargenDer}) margin->SetText("10");
  RGOrienta = MakeOrientationGroup(this, GBPapel, 282, 14, 95, 124);
  CBTamPapel->OnChange = [this](TComponent* s) { CBTamPapelChange(s); };
  // Turning the sheet needs the same work as choosing a paper, so both events share one handler,
  // which reads both controls and ignores its sender.
  RGOrienta->OnClick = [this](TComponent* s) { CBTamPapelChange(s); };
}

void TFormSelecImprimir::FormCreate(TComponent*) {
  SetCaption(Caption() + SelectionCaptionSuffix());
  // Done before ShowDepartmentOnTeacherPages, which gets the same two controls and so has the last
  // word on them.
  LabAbrev->Show();
  EdAbrevHorarios->Show();
  // The boxes are only hidden: they are still filled from the layout below, and OK stores them
  // back with the same values.
  if (OnOverviewPage())
    for (TCheckBox* box : {CBComentarios, CBListaProf, CBHorActual, CBUnoSolo, CBAjustarCeldas}) box->Hide();
  ShowDepartmentOnTeacherPages({CBHorActual, LDesde, EdDesde, LHasta, EdHasta, LabAbrev, EdAbrevHorarios, LDepart,
                                EdDepart});
  // An entry of width 0 ends the table. Papers are added in table order without gaps, so a row of
  // the list is also an index into PaperSizes; CBTamPapelChange and the stored PaperSize depend on
  // that.
  for (int i = 0; i < 100 && PaperSizes[i].Width != 0; ++i) CBTamPapel->Items().Add(PaperSizes[i].Name);
  const TCellLayout* layout = ActiveLayout();
  if (!layout) return;
  CBLineas->SetChecked(layout->DrawLines);
  CBBorrador->SetChecked(layout->Draft);
  CBColor->SetChecked(layout->InColour);
  CBComentarios->SetChecked(layout->AddComments);
  CBListaProf->SetChecked(layout->AddList);
  CBUnoSolo->SetChecked(layout->OnePerSheet);
  CBAjustarCeldas->SetChecked(layout->FitCellHeight);
  // A stored paper outside the list selects nothing. CBTamPapelChange ignores that state, so the
  // dimensions stay free to type, and OK stores -1 as the paper.
  const bool listed = layout->PaperSize >= 0 && layout->PaperSize < CBTamPapel->Items().Count();
  CBTamPapel->SetItemIndex(listed ? layout->PaperSize : -1);
  // Only 1 counts as landscape; other values select item 0.
  RGOrienta->SetItemIndex(layout->Orientation == 1 ? 1 : 0);
  // Written after the paper and the orientation, so the layout's own dimensions stand even if
  // setting those two controls has run CBTamPapelChange.
  EditAncho->SetText(Shortest(layout->PaperWidth));
  EditAlto->SetText(Shortest(layout->PaperHeight));
  EditColumnas->SetText(std::to_string(layout->Columns));
  EditMargenSup->SetText(Shortest(layout->MarginTop));
  EditMargenIzq->SetText(Shortest(layout->MarginLeft));
  EditMargenInf->SetText(Shortest(layout->MarginBottom));
  EditMargenDer->SetText(Shortest(layout->MarginRight));
}

// A chosen paper replaces the dimensions typed before; landscape swaps them.
void TFormSelecImprimir::CBTamPapelChange(TComponent*) {
  const int row = CBTamPapel->ItemIndex();
  if (row < 0 || row >= PaperSizeCount) return;
  const TPaperSize& paper = PaperSizes[row];
  const bool landscape = RGOrienta->ItemIndex() == 1;
  // A paper of 210 by 297 gives 210 and 297 upright, 297 and 210 in landscape.
  EditAncho->SetText(Shortest(landscape ? paper.Height : paper.Width));
  EditAlto->SetText(Shortest(landscape ? paper.Width : paper.Height));
}

// Every number is read before anything is stored: a field that does not
// hold what it needs keeps the dialog open and the layout as it was.
void TFormSelecImprimir::BOKClick(TComponent*) {
  float width = 0, height = 0, top = 0, left = 0, bottom = 0, right = 0;
  int columns = 0;
  // The chain stops at the first refusal, so the user gets one message and the cursor lands in
  // that field. Columns are checked before the margins.
  if (!ReadSize(EditAncho, LAncho, width) || !ReadSize(EditAlto, LAlto, height) ||
      !ReadColumns(EditColumnas, LColumnas, columns) || !ReadMargin(EditMargenSup, LMargenSup, top) ||
      !ReadMargin(EditMargenIzq, LMargenIzq, left) || !ReadMargin(EditMargenInf, LMargenInf, bottom) ||
      !ReadMargin(EditMargenDer, LMargenDer, right))
    return SetModalResult(mrNone);
  TCellLayout* layout = ActiveLayout();
  if (!layout) return;
  layout->DrawLines = CBLineas->Checked();
  layout->Draft = CBBorrador->Checked();
  // Draft wins over colour: with both boxes ticked InColour is stored as false, and the colour box
  // opens unticked next time.
  layout->InColour = CBColor->Checked() && !layout->Draft;
  layout->AddComments = CBComentarios->Checked();
  layout->AddList = CBListaProf->Checked();
  layout->OnePerSheet = CBUnoSolo->Checked();
  layout->FitCellHeight = CBAjustarCeldas->Checked();
  layout->PaperSize = CBTamPapel->ItemIndex();
  layout->Orientation = RGOrienta->ItemIndex();
  // Stored beside the paper's row and not derived from it, so dimensions edited after choosing a
  // paper are kept.
  layout->PaperWidth = width;
  layout->PaperHeight = height;
  layout->Columns = columns;
  layout->MarginTop = top;
  layout->MarginLeft = left;
  layout->MarginBottom = bottom;
  layout->MarginRight = right;
}
