// "Parámetros generales": the week's shape, its breaks, the daily defaults
// of a new teacher and the project-wide options. Its result: 1 accepted,
// 2 given up, 3 refused input (its callers show it again).
#pragma once

#include <array>

#include "generation/parameters/general_options.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormParaGen : public TForm {
 public:
  explicit TFormParaGen(TComponent* owner);

  TLabel* LDias;
  TSpinEdit* EdDias;
  TLabel* LHoras;
  TSpinEdit* EdHoras;
  TLabel* LCortes;
  std::array<TSpinEdit*, 6> EdCorte;  // EdCorte1 .. EdCorte6
  TLabel* LMaxHoras;
  TSpinEdit* EdMaxHoras;
  TLabel* LMinHoras;
  TSpinEdit* EdMinHoras;
  TCheckBox* CBMediasHoras;
  TPanel* PanelOpciones;
  TLabel* LMirtalFacil;
  TCheckBox* CBPrGrAs;
  TCheckBox* CBProfIndet;
  TCheckBox* CBAulaIndet;
  TCheckBox* CBConexFlex;
  TCheckBox* CBMacrosPref;
  TCheckBox* CBNoNuevosNomasgProfGrupAula;
  TButton* BOK;
  TButton* BCancelar;

  void FormCreate(TComponent* Sender);
  void BOKClick(TComponent* Sender);

 private:
  void MakeComponents();
  TGeneralOptions ChosenOptions() const;
  // Each assignment's Room from its room codes; ticks the boxes of the
  // options some assignment needs.
  void DeriveRoomsAndTicks();
  // What refuses switching the half-hour mode off: DetectHalfSlots's
  // finding, 0 when nothing does (or the mode stays on).
  int HalfHourRefusal() const;
  // Accepts the new shape, asking first when placed sessions would be lost.
  bool ShapeAccepted(int days, int hours) const;
  void Resize(int days, int hours);
};
