// The palette of the cyclic permutation: mark a session (6), permute the
// marked ones (1), clear the marks (7) or close (2). It only returns which
// button was pressed; the caller does the work. With no border icons it
// closes only through its buttons.
#pragma once

#include "platform/forms/extras.h"
#include "platform/forms/form.h"

class TFormPermutar : public TForm {
 public:
  explicit TFormPermutar(TComponent* owner);
  ~TFormPermutar() override;

  TImageButton* BMarcar;
  TImageButton* BPermutar;
  TImageButton* BLimpiar;
  TImageButton* BCerrar;
};
