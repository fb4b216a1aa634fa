// The session search dialog: a session's subject, teacher, group, room,
// length and type, typed or picked from the lists. It only collects the
// description; its callers copy the fields into the Desc* strings and
// search.
#pragma once

#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormBuscarSesion : public TForm {
 public:
  explicit TFormBuscarSesion(TComponent* owner);
  ~TFormBuscarSesion() override;

  TGradientPanel* PanelFondo;
  TLabel* LBuscar;
  TLabel* LAsig;
  TLookupComboDlg* wwDBLookupComboDlgNomAsg;
  TLabel* LProf;
  TLookupComboDlg* wwDBLookupComboDlgProfes;
  TLabel* LGrup;
  TLookupComboDlg* wwDBLookupComboDlgGrupos;
  TLabel* LAula;
  TLookupComboDlg* wwDBLookupComboDlgAulas;
  TLabel* LSesion;
  TEdit* EdSesion;
  TLabel* LTipo;
  TComboBox* wwDBComboBoxTipo;
  TButton* BOK;
  TButton* BCancelar;

 private:
  TLookupComboDlg* MakeLookup(const char* name, int left, int top);
};

// The dialog while one exists (the last one made).
extern TFormBuscarSesion* FormBuscarSesion;
