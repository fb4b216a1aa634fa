// The about box: the program's name and version and the school's name,
// which the user changes by double-clicking it.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormAcercade : public TForm {
 public:
  explicit TFormAcercade(TComponent* owner);
  TImage* Image1;
  TLabel* LGenerador;
  TLabel* OvcLabel1;
  TLabel* OvcLabel3;
  TLabel* OvcLabelNombre;

  void FormCreate(TComponent* Sender);
  void OvcLabelNombreDblClick(TComponent* Sender);
};

extern TFormAcercade* FormAcercade;
