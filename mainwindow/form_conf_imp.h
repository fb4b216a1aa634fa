// "Imprimir en ": the paper size and orientation of a printed list. The
// caller sets both groups, shows it and prints only after OK.
#pragma once

#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormConfImp : public TForm {
 public:
  explicit TFormConfImp(TComponent* owner);
  TGradientPanel* Fondo;
  TRadioGroup* RGPapel;
  TRadioGroup* RGOrienta;
  TBitBtn* BOK;
  TBitBtn* BitBtn1;
};

extern TFormConfImp* FormConfImp;
