// The report of a manual placement: its lines, and the choice to put
// anyway (1), not to put (2), or to put and re-place the displaced rings
// with the generator (6).
#pragma once

#include "generation/placement_report.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormInforme : public TForm, public TPlacementReport {
 public:
  explicit TFormInforme(TComponent* owner);
  ~TFormInforme() override;

  TListBox* ListBox;
  TButton* BPoner;
  TButton* BNoPoner;
  TButton* BVerCambios;
  TButton* BPonerDesplazadas;
  TButton* BSalvarEstado;

  void FormActivate(TComponent* Sender);
  void FormResize();
  void BVerCambiosClick(TComponent* Sender);
  void BSalvarEstadoClick(TComponent* Sender);
  void BPonerDesplazadasClick(TComponent* Sender);
};
