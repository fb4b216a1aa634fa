/*
 * Fills a dialog from the school-day and slot records of an XML file and hands back the key in its
 * combo. The constructor builds the controls and connects the events. The first activation reads
 * the file; from then on a change of the combo redraws the labels and the slot list from the
 * records kept in memory. The caller reads PlantillaElegida after the dialog has closed, while the
 * object still exists.
 */
#include "converter/plantillas.h"

#include "platform/forms/component_builder.h"
#include "platform/system/paths.h"
#include "platform/xml/xml_document.h"

TPlantillas::TPlantillas(TComponent* owner, std::string xmlFile) : TForm(owner), xmlFile_(std::move(xmlFile)) {
  BuildComponents();
  DoCreate();
}

// Undoes the constructor's two steps in reverse, so the controls still exist while DoDestroy runs.
TPlantillas::~TPlantillas() {
  DoDestroy();
  DestroyComponents();
}

void TPlantillas::BuildComponents() {
  Name = "Plantillas";
  SetCaption("Plantillas Horarias");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetPosition(poOwnerFormCenter);
  SetBounds(0, 0, 378, 227);

  Draw3D4 = MakeControl<TGradientPanel>(this, this, "Draw3D4", 0, 0, 378, 227);
  Draw3D4->SetAlign(alClient);
  Draw3D4->SetBevelOuter(bvNone);
  LabelPlantillas = MakeControl<TLabel>(this, Draw3D4, "LabelPlantillas", 12, 8, 354, 34,
                                        "Seleccione la Plantilla Horaria que quiere aplicar a su Horario en Tesselar.");
  LabelPlantillas->SetAutoSize(false);
  LabelPlantillas->SetWordWrap(true);
  LabelPlantillas->Font().SetName("Arial");
  LabelPlantillas->Font().SetHeight(13);
  LabelPlantillas->Font().SetStyle(fsBold);
  ComboBoxPlantilla = MakeControl<TComboBox>(this, Draw3D4, "ComboBoxPlantilla", 12, 50, 160, 24);
  ComboBoxPlantilla->SetColor(clYellow);
  LabelNombre = MakeControl<TLabel>(this, Draw3D4, "LabelNombre", 12, 82, 160, 20, "-");
  LabelNombre->Font().SetName("Arial");
  LabelNombre->Font().SetHeight(16);
  LabelNombre->Font().SetStyle(fsBold);
  LabelNombre->Font().SetColor(clMaroon);
  LabelPlanFec1 = MakeControl<TLabel>(this, Draw3D4, "LabelPlanFec1", 12, 110, 160, 16, "-");
  LabelPlanFec2 = MakeControl<TLabel>(this, Draw3D4, "LabelPlanFec2", 12, 130, 160, 16, "-");
  Label1 = MakeControl<TLabel>(this, Draw3D4, "Label1", 190, 50, 160, 16, "HORAS");
  ListBox1 = MakeControl<TListBox>(this, Draw3D4, "ListBox1", 190, 68, 176, 108);
  BitBtnContinuar = MakeControl<TBitBtn>(this, Draw3D4, "BitBtnContinuar", 12, 184, 120, 30);
  BitBtnContinuar->SetKind(bkOK);
  BitBtnContinuar->SetCaption("Continuar");

  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnClose = [this](TComponent* s, TCloseAction& action) { FormClose(s, action); };
  ComboBoxPlantilla->OnChange = [this](TComponent* s) { ComboBoxPlantillaChange(s); };
  BitBtnContinuar->OnClick = [this](TComponent* s) { BitBtnContinuarClick(s); };
}

// Filled once: a later activation (after a box over the dialog) keeps the
// user's choice.
void TPlantillas::FormActivate(TComponent*) {
  if (filled_) return;
  // Set before the load, so a file that cannot be loaded is not tried again; both record lists
  // then stay empty and the labels show "-".
  filled_ = true;
  TXmlDocument xml;
  if (xml.Load(ResolvePath(xmlFile_))) {
    templates_ = SequenceRecords(xml, "JORNADAS_ESCOLARES");
    slots_ = SequenceRecords(xml, "TRAMOS_HORARIOS");
  }
  if (templates_.size() > 1) {
    ComboBoxPlantilla->Items().Clear();
    for (const TXmlRecord& record : templates_) ComboBoxPlantilla->Items().Add(record.Raw(0));
  }
  ComboBoxPlantilla->SetItemIndex(0);
  // Called directly, so that the first template's name, dates and slots appear before the user
  // touches the combo.
  ComboBoxPlantillaChange(this);
}

void TPlantillas::ComboBoxPlantillaChange(TComponent*) {
  // Resetting first means that a typed key matching no template shows "-" and not the data of the
  // template before it.
  for (TLabel* label : {LabelNombre, LabelPlanFec1, LabelPlanFec2}) label->SetCaption("-");
  const std::string& key = ComboBoxPlantilla->Text();
  if (templates_.size() > 1)
    for (const TXmlRecord& record : templates_) {
      // Both sides are untrimmed here, because the combo's items are the same raw texts; only the
      // result is trimmed.
      if (record.Raw(0) != key) continue;
      LabelNombre->SetCaption(record.Raw(1));
      LabelPlanFec1->SetCaption(record.Raw(2));
      LabelPlanFec2->SetCaption(record.Raw(3));
    }
  if (slots_.size() > 1) {
    ListBox1->Items().Clear();
    for (const TXmlRecord& record : slots_)
      if (record.Raw(4) == key) ListBox1->Items().Add(record.Raw(1));
  }
}

void TPlantillas::BitBtnContinuarClick(TComponent*) { PlantillaElegida = Trim(ComboBoxPlantilla->Text()); }

// Closing without the button also stores the key shown, so the caller gets no separate sign of a
// cancelled choice.
void TPlantillas::FormClose(TComponent*, TCloseAction&) { PlantillaElegida = Trim(ComboBoxPlantilla->Text()); }
