/*
 * Builds the general parameters dialog in code and fills it from the model. The constructor makes
 * the controls first, then has DoCreate run FormCreate, which copies the current values into them.
 * A click on OK goes to BOKClick, where the input is checked and stored; up to then the model
 * stays untouched.
 */
#include "generation/parameters/form_para_gen.h"

#include <string>

#include "kernel/model.h"
#include "platform/forms/component_builder.h"
#include "storage/settings.h"

namespace {

constexpr int FieldLeft = 330;
constexpr int FieldWidth = 52;

// The bounds repeat the range written in the field's label, so a change to one needs the other.
TSpinEdit* MakeSpin(TFormParaGen* form, const std::string& name, int left, int top, int min, int max) {
  auto* spin = MakeControl<TSpinEdit>(form, form, name.c_str(), left, top, FieldWidth, 22);
  spin->SetMinValue(min);
  spin->SetMaxValue(max);
  return spin;
}

TButton* MakeButton(TFormParaGen* form, const char* name, const char* caption, int left, int result) {
  TButton* button = MakeControl<TButton>(form, form, name, left, 420, 90, 26, caption);
  // BOKClick sets a different modal result when it turns the input down, so mrOk stands only for
  // accepted values.
  button->ModalResult = result;
  return button;
}

// Row 5, the last, lies at 30 + 5 * 22 = 140 and ends at 160, inside the panel's height of 176.
TCheckBox* MakeOption(TFormParaGen* form, const char* name, int row, const char* caption) {
  return MakeControl<TCheckBox>(form, form->PanelOpciones, name, 14, 30 + row * 22, 350, 20, caption);
}

}  // namespace

// New creation order: the components, then FormCreate.
TFormParaGen::TFormParaGen(TComponent* owner) : TForm(owner) {
  // FormCreate dereferences the control pointers, which hold nothing usable until this call has
  // set them.
  MakeComponents();
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  DoCreate();
}

void TFormParaGen::MakeComponents() {
  Name = "FormParaGen";
  SetCaption(SourceText("Parámetros generales"));
  HelpContext = 1031;
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 400, 460);
  LDias = MakeControl<TLabel>(this, this, "LDias", 12, 15, 310, 16, "Número de &dias (1..7):");
  EdDias = MakeSpin(this, "EdDias", FieldLeft, 12, 1, 7);
  LHoras = MakeControl<TLabel>(this, this, "LHoras", 12, 45, 310, 16, "Número de &horas (1..20):");
  EdHoras = MakeSpin(this, "EdHoras", FieldLeft, 42, 1, 20);
  LCortes = MakeControl<TLabel>(this, this, "LCortes", 12, 77, 310, 16, "Co&rtes (0..20):");
  // Names count from 1 and the array from 0: EdCorte[5] is EdCorte6, at left 312 and ending at
  // 364, within the form's width of 400.
  for (int k = 0; k < 6; ++k)
    EdCorte[k] = MakeSpin(this, "EdCorte" + std::to_string(k + 1), 12 + k * 60, 97, 0, 20);
  LMaxHoras = MakeControl<TLabel>(this, this, "LMaxHoras", 12, 137, 310, 16,
                                  "Número &máximo de horas por profesor y día (0..20):");
  EdMaxHoras = MakeSpin(this, "EdMaxHoras", FieldLeft, 134, 0, 20);
  LMinHoras = MakeControl<TLabel>(this, this, "LMinHoras", 12, 167, 310, 16,
                                  "Número mí&nimo de horas por profesor y día (0..20):");
  EdMinHoras = MakeSpin(this, "EdMinHoras", FieldLeft, 164, 0, 20);
  // Alt and a label's underlined letter goes to the field it names.
  LDias->FocusControl = EdDias;
  LHoras->FocusControl = EdHoras;
  LCortes->FocusControl = EdCorte[0];
  LMaxHoras->FocusControl = EdMaxHoras;
  LMinHoras->FocusControl = EdMinHoras;
  CBMediasHoras = MakeControl<TCheckBox>(this, this, "CBMediasHoras", 12, 198, 300, 20, "Usar medias horas");
  // Has to exist before the MakeOption calls, which read it from the form as the parent of their
  // boxes.
  PanelOpciones = MakeControl<TPanel>(this, this, "PanelOpciones", 12, 230, 370, 176);
  PanelOpciones->SetBevelOuter(bvLowered);
  LMirtalFacil = MakeControl<TLabel>(this, PanelOpciones, "LMirtalFacil", 14, 8, 200, 16, "MIRTAL facil");
  LMirtalFacil->Font().SetStyle(fsBold);
  CBPrGrAs = MakeOption(this, "CBPrGrAs", 0, "Usar Vista Pr/Gr/As");
  CBProfIndet = MakeOption(this, "CBProfIndet", 1, "Usar profesor indeterminado");
  CBAulaIndet = MakeOption(this, "CBAulaIndet", 2, "Usar aula indeterminada");
  CBConexFlex = MakeOption(this, "CBConexFlex", 3, "Usar Conexiones flexibles");
  CBMacrosPref = MakeOption(this, "CBMacrosPref", 4, "Usar macros para definir preferencias");
  CBNoNuevosNomasgProfGrupAula = MakeOption(this, "CBNoNuevosNomasgProfGrupAula", 5,
                                            "Impedir cambiar nombres de asigs, profes, grupos y aulas.");
  BOK = MakeButton(this, "BOK", "&OK", 190, mrOk);
  BCancelar = MakeButton(this, "BCancelar", "&Cancelar", 292, mrCancel);
  BOK->SetDefault(true);
  BCancelar->Cancel = true;
  BOK->OnClick = [this](TComponent* s) { BOKClick(s); };
}

void TFormParaGen::FormCreate(TComponent*) {
  const TGeneralOptions o = CurrentGeneralOptions();
  // The week's shape is no part of TGeneralOptions; BOKClick compares these two fields with the
  // same variables to decide on a resize.
  EdDias->SetValue(DayCount);
  EdHoras->SetValue(HourCount);
  for (int k = 0; k < 6; ++k) EdCorte[k]->SetValue(o.Breaks[k]);
  EdMaxHoras->SetValue(o.MaxPerDay);
  EdMinHoras->SetValue(o.MinPerDay);
  // Any nonzero flag ticks its box, but ChosenOptions reads a box back as 0 or 1.
  CBMediasHoras->SetChecked(o.HalfHour != 0);
  CBPrGrAs->SetChecked(o.PrGrAsView != 0);
  CBProfIndet->SetChecked(o.UndeterminedTeachers != 0);
  CBAulaIndet->SetChecked(o.RoomLists != 0);
  CBConexFlex->SetChecked(o.FlexibleConnections != 0);
  CBMacrosPref->SetChecked(o.PreferenceMacros != 0);
  CBNoNuevosNomasgProfGrupAula->SetChecked(o.LockNames != 0);
}
