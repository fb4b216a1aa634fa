// The room choice dialog of a manual placement: the message about the
// room, the rooms free at that time, and either any of them or one typed.
#pragma once

#include <functional>

#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormSelecAula : public TForm {
 public:
  explicit TFormSelecAula(TComponent* owner);

  TGradientPanel* PanelFondo;
  TLabel* labAulaActual;
  TLabel* labAulasDisp;
  TCheckBox* CBCualquiera;
  TLabel* LCualquiera;
  TLabel* LEscriba;
  TLabel* LAula;
  TComboBox* CBAula;
  TButton* BOK;
  TButton* BCancelar;

  void CBCualquieraClick(TComponent* Sender);

 private:
  void BuildComponents();
};

// The dialog while it is shown; null otherwise.
extern TFormSelecAula* FormSelecAula;

// Translates the dialog from the language file; the generation window's
// module installs it, without it the dialog keeps its built-in texts.
extern std::function<void(TWinControl*)> TranslateRoomChoiceDialog;
