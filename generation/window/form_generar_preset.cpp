// The strengths of the generation wizard as settings of the generation
// window: conditions, time limits, power and the weight configuration.
#include "generation/window/condition_nodes.h"
#include "generation/window/conf_gen_table.h"
#include "generation/window/form_asistente_generar.h"
#include "generation/window/form_generar.h"
#include "platform/db/table.h"
#include "platform/text/cp1252.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace {

struct TWizardPreset {
  bool clearsConditions;  // the quick test relaxes the main conditions
  int maxMinutes, stopSeconds, power;
  int gaps, prohib, prefer, alter, ponder;
  const char* description;  // UTF-8
};

const TWizardPreset QuickTest = {true, 1, 0, 2, 100, 0, 0, 0, 0, "Mínimo de huecos (100,0,0,0,0)"};
const TWizardPreset MediumNormal = {false, 1, 0, 3, 100, 100, 0, 0, 0,
                                    "Mínimo de huecos y prohibiciones (100,100,0,0,0)"};
const TWizardPreset MediumStrong = {
    false, 0, 0, 4, 100, 80, 50, 100, 50,
    "Mínimo de huecos intentando respetar las prohibiciones y teniendo en cuenta las preferencias con "
    "alternancia y ponderación (100,80,50,100,50)"};
const TWizardPreset High = {
    false, 0, 0, 6, 100, 100, 25, 100, 25,
    "Mínimo de huecos respetando las prohibiciones, con alternancia y teniendo en cuenta las preferencias "
    "y la ponderación (100,100,25,100,25)"};

const TWizardPreset* ChosenPreset(const TFormAsistenteGenerar& wizard) {
  if (wizard.RBPrueba->Checked()) return &QuickTest;
  if (wizard.RBMedia1->Checked()) return &MediumNormal;
  if (wizard.RBMedia2->Checked()) return &MediumStrong;
  if (wizard.RBAlta->Checked()) return &High;
  return nullptr;
}

// The configuration of the weights in force becomes the current record,
// added under the description when the table has none.
void StandOnConfiguration(const char* description) {
  if (!DataMod || !DataMod->TablaConfGen->Active()) return;
  TTable& table = *DataMod->TablaConfGen;
  for (table.First(); !table.Eof(); table.Next())
    if (HoldsWeightsInForce(table)) return;
  table.Append();
  table.FieldByName("DESCRIP")->SetAsString(SourceText(description));
  table.FieldByName("HUECOS")->SetAsInteger(WeightGaps);
  table.FieldByName("PROHIB")->SetAsInteger(WeightProhib);
  table.FieldByName("PREFER")->SetAsInteger(WeightPrefer);
  table.FieldByName("ALTER")->SetAsInteger(WeightAlter);
  table.FieldByName("PONDER")->SetAsInteger(WeightPonder);
  table.Post();
}

// Checked as a user would, so that the condition shows the image of its
// setting.
void CheckSetting(TFormGenerar& window, TConditionNode which, int child) {
  TCheckTreeNode* node = FindCondition(*window.TreeCondiciones, which);
  if (!node || child >= node->Count()) return;
  window.TreeCondiciones->SetChecked(node->Items(child), true);
  window.TreeCondicionesToggleCheckbox(window.TreeCondiciones, node->Items(child));
}

}  // namespace

void TFormGenerar::ApplyWizardPreset() {
  TFormAsistenteGenerar* wizard = FormAsistenteGenerar;
  if (!wizard) return;
  TreeCondiciones->CollapseAll();
  CBGenAvanzada->SetChecked(!wizard->RBPrueba->Checked());
  for (TConditionNode which : {cnMostrarCambios, cnPonderacionAlta, cnMitadHora, cnCambioEdificio})
    CheckSetting(*this, which, 0);
  CheckSetting(*this, cnMinimoSesiones, 1);
  if (wizard->CBMostrarCambios->Checked()) CheckSetting(*this, cnMostrarCambios, 1);
  if (const TWizardPreset* preset = ChosenPreset(*wizard)) {
    if (preset->clearsConditions)
      for (TConditionNode which : {cnPonderacion, cnAlternancia, cnContiguidad, cnPreferencias, cnProhibiciones})
        CheckSetting(*this, which, 0);
    EdTiempoMaxSesion->SetValue(preset->maxMinutes);
    EdTiempoParada->SetValue(preset->stopSeconds);
    TrackBarPotencia->SetPosition(preset->power);
    WeightGaps = preset->gaps;
    WeightProhib = preset->prohib;
    WeightPrefer = preset->prefer;
    WeightAlter = preset->alter;
    WeightPonder = preset->ponder;
    StandOnConfiguration(preset->description);
  }
  wizard->Hide();
}
