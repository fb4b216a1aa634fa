// The data-entry guide: a small window on top of the main window that leads
// through the ten steps of entering a school's data, one data tab at a time.
#pragma once

#include <vector>

#include "platform/forms/form.h"

class TGradientPanel;
class TLabel;
class TShapeButton;

class TFormAsistenteEntrarDatos : public TForm {
 public:
  explicit TFormAsistenteEntrarDatos(TComponent* owner);

  TGradientPanel* Draw3D1;
  TLabel* LTexto;
  TLabel* LTitulo;
  TShapeButton* BAnterior;
  TShapeButton* BSiguiente;
  TShapeButton* BAyuda;
  TShapeButton* BCerrar;

  static constexpr int StepCount = 10;
  int Step = 1;

  void ShowStep();
  void HideDataTabs();
  void RestoreDataTabs();
  void BAnteriorClick(TComponent* Sender);
  void BSiguienteClick(TComponent* Sender);
  void BCerrarClick(TComponent* Sender);
  void BAyudaClick(TComponent* Sender);
  void Draw3D1MouseDown(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Draw3D1MouseUp(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

 private:
  int pressX_ = 0;
  int pressY_ = 0;
  // The data tabs shown and the info pane's width before the guide; no
  // tabs when there was no data window.
  std::vector<bool> tabsBefore_;
  int infoPaneBefore_ = -1;
  void BuildComponents();
  void KeepWindowState();
  void SetDataTabsVisible(bool visible);
  void ShowTabsAsBefore();
};

// The latest guide made.
extern TFormAsistenteEntrarDatos* FormAsistenteEntrarDatos;
