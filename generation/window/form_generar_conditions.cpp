// The conditions, power, time limits and weights of the generation window:
// globals into the window and back.
#include <algorithm>

#include "generation/conditions.h"
#include "generation/run_control.h"
#include "generation/window/condition_nodes.h"
#include "generation/window/form_conf_gen_av2.h"
#include "generation/window/form_generar.h"
#include "kernel/model.h"
#include "mainwindow/translate_form.h"
#include "platform/db/table.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace {

int FirstCheckedChild(const TCheckTreeNode& node) {
  for (int i = 0; i < node.Count(); ++i)
    if (node.Items(i)->Checked()) return i;
  return -1;
}

int SpinSeconds(const TSpinEdit& spin) { return std::max(0, static_cast<int>(spin.Value())); }

}  // namespace

void TFormGenerar::ReadGenerationConditions() {
  Potencia = static_cast<signed char>(SecondPass ? 1 : TrackBarPotencia->Position());
  TreeCondiciones->CollapseAll();
  for (int n = 0; n < cnCount; ++n) {
    const TConditionNode which = static_cast<TConditionNode>(n);
    const TCheckTreeNode* node = FindCondition(*TreeCondiciones, which);
    const int child = node ? FirstCheckedChild(*node) : -1;
    if (child >= 0) ApplyConditionSetting(which, child);
  }
  if (!HalfHourMode) {
    HalfHourStarts = 0;
    TCheckTreeNode* node = FindCondition(*TreeCondiciones, cnMitadHora);
    if (node && node->Count() > 0) TreeCondiciones->SetChecked(node->Items(0), true);
  }
  MaxMinutesPerSession = SpinSeconds(*EdTiempoMaxSesion);
  StopSeconds = SpinSeconds(*EdTiempoParada);
  if (ShowChanges) {
    CBGenAvanzada->SetChecked(true);
    CBGenAvanzada->Repaint();
  }
  AdvancedGeneration = CBGenAvanzada->Checked() ? 1 : 0;
  TakeWeights();
}

// The weights of the configuration on show; with no configuration left
// the weights stay as they are.
void TFormGenerar::TakeWeights() {
  if (!DataMod) return;
  TTable* table = DataMod->TablaConfGen;
  if (!table->Active() || table->IsEmpty()) return;
  WeightGaps = table->FieldByName("HUECOS")->AsInteger();
  WeightProhib = table->FieldByName("PROHIB")->AsInteger();
  WeightPrefer = table->FieldByName("PREFER")->AsInteger();
  WeightPonder = table->FieldByName("PONDER")->AsInteger();
  WeightAlter = table->FieldByName("ALTER")->AsInteger();
}

void TFormGenerar::LoadConditionTree() {
  const bool advanced = CBGenAvanzada->Checked();
  for (TControl* control : std::initializer_list<TControl*>{BConfGenAv, LCombEncontradas, labCombEncontradas,
                                                            wwDBEditConfGen, wwDBNavigatorConfGen})
    control->SetVisible(advanced);
  const std::string path = StartFolder + (advanced ? "/nodos2.tvw" : "/nodos1.tvw");
  if (!TreeCondiciones->LoadFromFile(path)) LoadBuiltInConditionTree(*TreeCondiciones, advanced);
  TreeCondiciones->SetHeight(advanced ? 144 : 177);
  for (int n = 0; n < cnCount; ++n) {
    const TConditionNode which = static_cast<TConditionNode>(n);
    TCheckTreeNode* node = FindCondition(*TreeCondiciones, which);
    if (!node) continue;
    TranslateCondition(*node, which);
    const TConditionView view = ConditionSetting(which);
    if (view.Child >= 0 && view.Child < node->Count()) TreeCondiciones->SetChecked(node->Items(view.Child), true);
    if (view.Image >= 0) node->SetImageIndex(view.Image);
    if (view.SelectedImage >= 0) node->SetSelectedIndex(view.SelectedImage);
  }
}

void TFormGenerar::TreeCondicionesToggleCheckbox(TComponent*, TCheckTreeNode* node) {
  if (!node || !node->Parent() || node->Parent() == TreeCondiciones->Root()) return;
  node->Parent()->SetImageIndex(node->ImageIndex());
  node->Parent()->SetSelectedIndex(node->ImageIndex());
}

void TFormGenerar::CBGenAvanzadaClick(TComponent*) {
  if (!CBGenAvanzada->Checked()) ShowChanges = 0;
  LoadConditionTree();
}

void TFormGenerar::BConfGenAvClick(TComponent*) {
  {
    TFormConfGenAv2 dialog(this);
    FormConfGenAv2 = &dialog;
    TranslateForm(&dialog);
    dialog.ShowModal();
    FormConfGenAv2 = nullptr;
  }
  TakeWeights();
}
