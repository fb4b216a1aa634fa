// The generation wizard: a short guide in front of the generation window.
// Its first page chooses what to place or move, showing how many sessions
// each choice concerns; its second page how hard to try. Then it runs the
// generation in the chosen mode and closes. The main window sets Tag 2 to
// preselect placing the current session, 3 to preselect moving it.
#pragma once

#include <array>
#include <string>

#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormAsistenteGenerar : public TForm {
 public:
  explicit TFormAsistenteGenerar(TComponent* owner);
  ~TFormAsistenteGenerar() override;

  TPanel* PanelBotones;
  TLabel* LTitulo;
  TButton* BAnterior;
  TButton* BSiguiente;
  TBitBtn* BAyuda;
  TButton* BCerrar;
  TGradientPanel* Draw3D1;
  TRadioButton* RBPonerTodas;
  TRadioButton* RBPonerNoColocadas;
  TRadioButton* RBPonerEditada;
  TRadioButton* RBPonerActual;
  TRadioButton* RBMoverNoCondic;
  TRadioButton* RBMoverMarcadas;
  TRadioButton* RBMoverEditada;
  TRadioButton* RBMoverActual;
  TGradientPanel* Draw3D2;
  TRadioButton* RBPrueba;
  TRadioButton* RBMedia1;
  TRadioButton* RBMedia2;
  TRadioButton* RBAlta;
  TCheckBox* CBMostrarCambios;

  // 1 the modes page, 2 the strength page, 3 the start.
  int Step = 1;

  void FormActivate(TComponent* Sender);
  void BSiguienteClick(TComponent* Sender);
  void BAnteriorClick(TComponent* Sender);
  void BAyudaClick(TComponent* Sender);
  void BCerrarClick(TComponent* Sender);
  void ShowStep();

 private:
  bool activated_ = false;
  void BuildComponents();
  void BuildModesPage();
  void BuildStrengthPage();
  void ShowModesPage();
  void CheckEnabledMode();
  void ShowStrengthPage();
  void StartGeneration();
};

// The captions that receive counts or descriptions, as the wizard showed
// them when it was first activated (translated): RBPonerNoColocadas,
// RBPonerEditada, RBPonerActual, RBMoverNoCondic, RBMoverMarcadas,
// RBMoverEditada, RBMoverActual.
extern std::array<std::string, 7> WizardOptionCaptions;
// The wizard while it exists.
extern TFormAsistenteGenerar* FormAsistenteGenerar;
