// The wizard that combines two project files into a new project: step 1
// chooses the files, step 2 checks them and sets where each file's day
// begins in the combined day, step 3 merges them into the emptied model.
#pragma once

#include <string>

#include "exchange/file_merge.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormAsistenteFundirHorarios : public TForm, public TFileMerge {
 public:
  explicit TFormAsistenteFundirHorarios(TComponent* owner);

  TGradientPanel* Draw3D1;
  TLabel* LTexto11;
  TLabel* LTexto12;
  TShapeButton* BHorario1;
  TShapeButton* BHorario2;
  TLabel* LHorario11;
  TLabel* LHorario12;

  TGradientPanel* Draw3D2;
  TLabel* LTexto21;
  TLabel* LTexto22;
  TLabel* LHorario;
  TLabel* LHoras;
  TLabel* LComienzo;
  TLabel* LHorario21;
  TLabel* LHorario22;
  TLabel* LnHoras1;
  TLabel* LnHoras2;
  TEdit* EdCom1;
  TEdit* EdCom2;
  TLabel* LHorComb;
  TLabel* LComienzoHorComb;
  TLabel* LFinalHorComb;
  TLabel* LComHor;
  TLabel* LFinHor;

  TGradientPanel* Draw3D3;
  TLabel* LTexto3;

  TGradientPanel* Draw3Dbajo;
  TLabel* LTitulo;
  TShapeButton* BAnterior;
  TShapeButton* BSiguiente;
  TShapeButton* BAyuda;
  TShapeButton* BCerrar;
  TOpenDialog* OpenDialog1;

  void ShowStep();
  void BAnteriorClick(TComponent* Sender);
  void BSiguienteClick(TComponent* Sender);
  void BHorario1Click(TComponent* Sender);
  void EdComChange(TComponent* Sender);
  void BCerrarClick(TComponent* Sender);
  void BAyudaClick(TComponent* Sender);

 private:
  void BuildComponents();
  void RunStep2();
  void RunStep3();
  void ShowStartMenu();
};
