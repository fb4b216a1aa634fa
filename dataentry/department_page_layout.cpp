// The departments page: the department shown and its commands.
#include "dataentry/marco_datos.h"
#include "platform/text/cp1252.h"

void TMarcoDatos::BuildDepartmentPage() {
  PanelDepart = new TPanel(this);
  PanelDepart->Name = "PanelDepart";
  PanelDepart->SetParent(TabDepart);
  PanelDepart->SetAlign(alTop);
  PanelDepart->SetHeight(70);
  LDepartDepart2 = new TLabel(this);
  LDepartDepart2->Name = "LDepartDepart2";
  LDepartDepart2->SetParent(PanelDepart);
  LDepartDepart2->SetBounds(8, 8, 300, 18);
  wwDBNavigator4 = MakeNavigator(PanelDepart, "wwDBNavigator4", DataSourceDepart, nullptr, nullptr);
  wwDBNavigator4->SetVisibleButtons(NavMoveButtons);
  wwDBNavigator4->SetBounds(8, 36, 120, 24);
  BCrearAsignaturas = new TButton(this);
  BCrearAsignaturas->Name = "BCrearAsignaturas";
  BCrearAsignaturas->SetParent(PanelDepart);
  BCrearAsignaturas->SetCaption("Crear Asignaturas");
  BCrearAsignaturas->SetBounds(140, 36, 140, 24);
  BCrearAsignaturas->OnClick = [this](TComponent* s) { BCrearAsignaturasClick(s); };
  BuildDepartmentExchangeButtons(PanelDepart);
  DataSourceDepart->OnDataChange = [this](TComponent* s, TField*) { DataSourceDepartDataChange(s); };
}

// The department shown heads the page.
void TMarcoDatos::DataSourceDepartDataChange(TComponent*) {
  TTable* departments = DataMod->TablaDepart;
  const std::string name = departments->Active() && !departments->IsEmpty()
                               ? departments->FieldByName("DEP")->AsString()
                               : std::string();
  LDepartDepart2->SetCaption(name);
}
