// The incidents of a run, listed from inciden.dbf in the order of the
// assignment number.
#pragma once

#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormIncidencias : public TForm {
 public:
  explicit TFormIncidencias(TComponent* owner);
  ~TFormIncidencias() override;

  TPanel* PanelSuperior;
  TLabel* LIncidencias;
  TButton* BImprimir;
  TButton* BCerrar;
  TTable* wwTableIncidencias;
  TDataSource* DataSourceIncidencias;
  TDBGrid* GridIncidencias;

  void BImprimirClick(TComponent* Sender);
};
