// The dialog that edits the stored weight configurations of the advanced
// generation, on the data module's TablaConfGen. It opens on the
// configuration whose weights are in force; a new one starts from them.
// OK posts; Escape or the close box take back what is not posted.
#pragma once

#include "platform/db/data_source.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormConfGenAv2 : public TForm {
 public:
  explicit TFormConfGenAv2(TComponent* owner);
  ~TFormConfGenAv2() override;

  TDataSource* DataSourceConfGen;
  TLabel* LDescripcion;
  TDBEdit* DBEditDescrip;
  TLabel* LHuecos;
  TDBSpinEdit* DBSpinHuecos;
  TLabel* LProhib;
  TDBSpinEdit* DBSpinProhib;
  TLabel* LPrefer;
  TDBSpinEdit* DBSpinPrefer;
  TLabel* LAlter;
  TDBSpinEdit* DBSpinAlter;
  TLabel* LPonder;
  TDBSpinEdit* DBSpinPonder;
  TLabel* LNota;
  TDBNavigator* DBNavigator;
  TButton* BOK;

  void BOKClick(TComponent* Sender);
  void FormKeyDown(TComponent* Sender, int& Key, TShiftState Shift);
  void FormClose(TComponent* Sender, TCloseAction& Action);
};

extern TFormConfGenAv2* FormConfGenAv2;
