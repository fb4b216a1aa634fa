// "Selección": which timetables to copy to the clipboard, with which
// headings and marks. The copy reads the controls after OK.
#pragma once

#include "mainwindow/output_dialog_parts.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormSelecClip : public TForm {
 public:
  explicit TFormSelecClip(TComponent* owner);
  TCheckBox* CBHorActual;
  TLabel* LDesde;
  TEdit* EdDesde;
  TLabel* LHasta;
  TEdit* EdHasta;
  TLabel* LAbrev;
  TEdit* EdAbrevHorarios;
  TLabel* LDepart;
  TLookupComboDlg* EdDepart;
  TCheckBox* CBMarcas;
  TCheckBox* CBIdent;
  TCheckBox* CBDias;
  TCheckBox* CBHoras;
  TLabel* LNota;
  TButton* BOK;
  TButton* BCancelar;

  void FormCreate(TComponent* Sender);
  void CBMarcasClick(TComponent* Sender);
};

extern TFormSelecClip* FormSelecClip;
