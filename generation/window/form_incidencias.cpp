/*
 * Builds, entirely in code, a dialog that lists warnings read from a database table, with a print
 * and a close button above the list. The constructor joins table, data source and grid and opens
 * the table last, so the rows are there as soon as the form exists. Printing is handed to the main
 * window, which receives this form.
 */
#include "generation/window/form_incidencias.h"

#include "mainwindow/main_form.h"
#include "platform/text/cp1252.h"

TFormIncidencias::TFormIncidencias(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormIncidencias", "Incidencias en la generación", 0, 579, 279);
  PanelSuperior = new TPanel(this);
  PanelSuperior->Name = "PanelSuperior";
  PanelSuperior->SetParent(this);
  PanelSuperior->SetHeight(44);
  // The panel takes the top strip; the grid, aligned to the client area, gets whatever is left
  // below it.
  PanelSuperior->SetAlign(alTop);
  LIncidencias = new TLabel(this);
  LIncidencias->Name = "LIncidencias";
  LIncidencias->SetParent(PanelSuperior);
  LIncidencias->SetBounds(10, 14, 360, 16);
  LIncidencias->SetCaption(SourceText("Durante la generación se han producido algunas incidencias"));
  BImprimir = new TButton(this);
  BImprimir->Name = "BImprimir";
  BImprimir->SetParent(PanelSuperior);
  BImprimir->SetBounds(384, 9, 86, 26);
  BImprimir->SetCaption("&Imprimir");
  BImprimir->OnClick = [this](TComponent* s) { BImprimirClick(s); };
  BCerrar = new TButton(this);
  BCerrar->Name = "BCerrar";
  BCerrar->SetParent(PanelSuperior);
  BCerrar->SetBounds(478, 9, 86, 26);
  BCerrar->SetCaption("&Cerrar");
  // Cancel ties the Escape key to this button, so a click and Escape both end the dialog with
  // mrOk.
  BCerrar->ModalResult = mrOk;
  BCerrar->Cancel = true;

  wwTableIncidencias = new TTable(this);
  wwTableIncidencias->Name = "wwTableIncidencias";
  wwTableIncidencias->SetDatabaseName("Mirtal");
  wwTableIncidencias->SetTableName("inciden.dbf");
  wwTableIncidencias->SetIndexName("NASIG");
  DataSourceIncidencias = new TDataSource(this);
  DataSourceIncidencias->Name = "DataSourceIncidencias";
  DataSourceIncidencias->SetDataSet(wwTableIncidencias);
  GridIncidencias = new TDBGrid(this);
  GridIncidencias->Name = "GridIncidencias";
  GridIncidencias->SetParent(this);
  GridIncidencias->SetAlign(alClient);
  GridIncidencias->WordWrap = true;
  GridIncidencias->AlternateColor = 0xF4E8D8;
  GridIncidencias->SetRowLines(2);
  GridIncidencias->StretchLastColumn = true;
  GridIncidencias->SetColumns({{"TEXTO", "Advertencias", 200}});
  GridIncidencias->SetDataSource(DataSourceIncidencias);
  // Opened only after index, columns and data source are set, so the first display already has its
  // final order and layout.
  wwTableIncidencias->Open();
}

TFormIncidencias::~TFormIncidencias() {
  // DoDestroy comes first, while the child components still exist; DestroyComponents then takes
  // them down.
  DoDestroy();
  DestroyComponents();
}

void TFormIncidencias::BImprimirClick(TComponent*) {
  // Without a main window the button does nothing.
  if (MainForm) MainForm->FilePrint(this);
}
