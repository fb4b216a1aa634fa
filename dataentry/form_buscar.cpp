/*
 * Runs a find-and-replace over one column of whatever grid and data set the data window has
 * current at each click, so no table or position is kept between calls. The search buttons first
 * need WriteTypedTexts to succeed, then step through the records with FindNext, which asks
 * TextMatches about each value under the options ticked. Replacing edits the field of the current
 * record and leaves the posting to the next move.
 */
#include "dataentry/form_buscar.h"

#include "dataentry/marco_datos.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/component_builder.h"
#include "platform/forms/graphics.h"
#include "platform/forms/icon_theme.h"
#include "platform/forms/typed_texts.h"
#include "platform/text/cp1252.h"

namespace {

constexpr TColor BackTop = 0xFFF8F0;
constexpr TColor BackBottom = 0xE8C8A0;

// Works on its own copy, byte by byte. The cast to unsigned char matters for accented letters:
// byte 0xE9 must reach Cp1252Upper as 233, not as -23 where char is signed.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
  return text;
}

// When the theme has no such icon the button stays without a glyph and the dialog is still built.
void SetArrow(TImageButton* button, const char* icon) {
  TBitmap arrow;
  if (LoadThemeIcon(icon, 16, arrow)) button->SetGlyph(arrow);
}

}  // namespace

// Old creation order, without a create handler: only the components.
TFormBuscar::TFormBuscar(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormBuscar", "Buscar", 1027, 371, 199);
  SetBorderIcons(biSystemMenu);
  SetFormStyle(fsStayOnTop);
  SetPosition(poMainFormCenter);
  Draw3D1 = MakeControl<TGradientPanel>(this, this, "Draw3D1", 0, 0, 371, 199);
  Draw3D1->SetAlign(alClient);
  Draw3D1->SetBevelOuter(bvNone);
  Draw3D1->StartColor = BackTop;
  Draw3D1->EndColor = BackBottom;
  TWinControl* back = Draw3D1;
  LBuscar = MakeControl<TLabel>(this, back, "LBuscar", 14, 17, 80, 16, "Buscar:");
  TextoBuscar = MakeControl<TEdit>(this, back, "TextoBuscar", 100, 14, 255, 22);
  LReemplazar = MakeControl<TLabel>(this, back, "LReemplazar", 14, 49, 80, 16, "Reemplazar:");
  TextoReemplazar = MakeControl<TEdit>(this, back, "TextoReemplazar", 100, 46, 255, 22);
  CBPalabraCompleta = MakeControl<TCheckBox>(this, back, "CBPalabraCompleta", 14, 82, 180, 20, "Palabra completa");
  CBMayoMin = MakeControl<TCheckBox>(this, back, "CBMayoMin", 14, 106, 190, 20, "Mayúsculas o minúsculas");
  // Ticked means that case is ignored, so a new dialog starts with the looser search.
  CBMayoMin->SetChecked(true);
  RBDireccion = MakeControl<TRadioGroup>(this, back, "RBDireccion", 215, 76, 140, 52, "Dirección");
  RBDireccion->SetColumns(2);
  // The captions are blank because the arrow buttons placed within the group's rectangle mark the
  // choices: down for index 0, up for index 1. FindNext depends on this order.
  RBDireccion->Items().Add("");
  RBDireccion->Items().Add("");
  RBDireccion->SetItemIndex(0);
  fcImageBtn1 = MakeControl<TImageButton>(this, back, "fcImageBtn1", 250, 92, 20, 20);
  SetArrow(fcImageBtn1, "go-down");
  fcImageBtn2 = MakeControl<TImageButton>(this, back, "fcImageBtn2", 320, 92, 20, 20);
  SetArrow(fcImageBtn2, "go-up");
  BBusca = MakeControl<TShapeButton>(this, back, "BBusca", 14, 150, 105, 30, "&Buscar");
  BBusca->OnClick = [this](TComponent* s) { BBuscaClick(s); };
  BReemplazar = MakeControl<TShapeButton>(this, back, "BReemplazar", 132, 150, 105, 30, "&Reemplazar");
  BReemplazar->OnClick = [this](TComponent* s) { BReemplazarClick(s); };
  BReemplazaTodo = MakeControl<TShapeButton>(this, back, "BReemplazaTodo", 250, 150, 105, 30, "Reemplazar &todo");
  BReemplazaTodo->OnClick = [this](TComponent* s) { ReemplazaTodo0Click(s); };
  OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
  // Lets the form see Escape before the focused edit box does; FormKeyDown depends on it.
  KeyPreview = true;
  OnKeyDown = [this](TComponent* s, int& key, TShiftState shift) { FormKeyDown(s, key, shift); };
}

TFormBuscar::~TFormBuscar() {
  if (FormBuscar == this) FormBuscar = nullptr;
  DoDestroy();
  DestroyComponents();
}

// "Palabra completa" compares the whole field value, not a word inside it: "mate" matches
// "Matemáticas" with the box clear and case ignored, but not with it ticked. An empty search text
// then matches empty fields, while in partial mode it matches nothing.
int TFormBuscar::TextMatches(const std::string& value, const std::string& searched) const {
  const bool anyCase = CBMayoMin->Checked();
  const std::string v = anyCase ? Upper(value) : value;
  const std::string s = anyCase ? Upper(searched) : searched;
  if (CBPalabraCompleta->Checked()) return v == s ? 1 : 0;
  // find("") succeeds at position 0, so without the empty check a blank search would match every
  // record.
  return !s.empty() && v.find(s) != std::string::npos ? 1 : 0;
}

int TFormBuscar::FindNext() {
  TMarcoDatos* window = DataEntryWindow();
  TDBGrid* grid = window ? window->CurrentGrid : nullptr;
  TDataSet* table = window ? window->CurrentDataSet : nullptr;
  if (!grid || !table || !table->Active()) return 0;
  const std::string field = grid->SelectedFieldName();
  TField* searched = table->FindField(field);
  if (!searched) return 0;
  const bool forward = RBDireccion->ItemIndex() != 1;
  int found = 0;
  // Keeps the grid from following each step of the walk. Both ways out of the loop reach
  // EnableControls, which must balance this call.
  table->DisableControls();
  // The move comes before the test: from record 3 of 5, a forward search tests 4 and 5, and the
  // next move sets Eof and ends it.
  for (forward ? table->Next() : table->Prior(); forward ? !table->Eof() : !table->Bof();
       forward ? table->Next() : table->Prior())
    if (TextMatches(searched->AsString(), TextoBuscar->Text())) {
      found = 1;
      break;
    }
  table->EnableControls();
  TMarcoDatos::SelectFoundColumn(grid, field);
  return found;
}

void TFormBuscar::BBuscaClick(TComponent*) {
  if (!WriteTypedTexts() || FindNext()) return;
  Application->MessageBox(LookupText("SFinalLista", "Se ha llegado al final de la lista", nullptr), CaptionAttention,
                          MB_OK);
}

// No search and no check: the replacement is posted when the record is
// left, as any edit in the grid.
void TFormBuscar::BReemplazarClick(TComponent*) {
  TMarcoDatos* window = DataEntryWindow();
  if (!window || !window->CurrentGrid || !window->CurrentDataSet || !window->CurrentDataSet->Active()) return;
  TField* field = window->CurrentDataSet->FindField(window->CurrentGrid->SelectedFieldName());
  if (!field) return;
  // The data set must be in edit state before a field can be assigned.
  window->CurrentDataSet->Edit();
  // The whole value is overwritten, even if the search matched just a part of it.
  field->SetAsString(TextoReemplazar->Text());
}

// The record found last is one to replace too; each search moves on and
// so posts the replacement before it.
void TFormBuscar::ReemplazaTodo0Click(TComponent*) {
  TMarcoDatos* window = DataEntryWindow();
  if (!window || !window->CurrentGrid || !window->CurrentDataSet || !WriteTypedTexts()) return;
  TDataSet* table = window->CurrentDataSet;
  if (!table->Active()) return;
  TField* field = table->FindField(window->CurrentGrid->SelectedFieldName());
  if (!field) return;
  const auto replace = [&] {
    table->Edit();
    field->SetAsString(TextoReemplazar->Text());
  };
  // FindNext skips the current record, so that one is tested here first. Replacement then runs
  // from here to the end in the chosen direction; records on the other side are not visited.
  if (!table->IsEmpty() && TextMatches(field->AsString(), TextoBuscar->Text())) replace();
  while (FindNext() == 1) replace();
}

void TFormBuscar::FocusSearchText() {
  // While the dialog is hidden the edit box cannot take the focus, so call this after showing it.
  if (!TextoBuscar->CanFocus()) return;
  TextoBuscar->SetFocus();
  TextoBuscar->SelectAll();
}

// The dialog has no cancel button: Escape closes it as its close box does.
void TFormBuscar::FormKeyDown(TComponent*, int& Key, TShiftState Shift) {
  if (Key != VK_ESCAPE || Shift != 0) return;
  // Zero marks the key as handled, so the focused control does not act on it as well.
  Key = 0;
  Close();
}

// Hiding instead of freeing keeps the object, and with it the typed texts and options, for the
// next showing.
void TFormBuscar::FormClose(TComponent*, TCloseAction& Action) {
  Action = caHide;
  SetVisible(false);
}
