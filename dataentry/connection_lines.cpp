// The connections page after the editor rebuilt a connection's grid.
#include "dataentry/filter_terms.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "platform/dbcontrols/db_grid.h"
#include "storage/data_module.h"

void TMarcoDatos::RenumberConnectionLines() {
  TDataSet* view = CurrentDataSet;
  if (!view || !view->Active() || DataMod->TablaConex->IsEmpty()) return;
  FilterConnectionLines(ColumnText(DataMod->TablaConex, "ABREV"));
  ListConnectionLinesByNumber();
  DBGridConex->Repaint();
}

// The lines of one connection, in the page's sort.
void TMarcoDatos::FilterConnectionLines(const std::string& abrev) {
  TTable* view = DataMod->TablaAsigEstruct;
  view->SetFiltered(false);
  view->SetFilter(ConnectionFilter(abrev));
  view->SetFiltered(true);
  SortBy(view, TabSortFields[seConnections]);
}

// Numbered with every other line, the connection's lines are listed by N:
// a line edited keeps its row, whatever its new subject sorts after.
void TMarcoDatos::ListConnectionLinesByNumber() {
  TTable* view = DataMod->TablaAsigEstruct;
  if (view->IsEmpty()) return;
  RenumberLines();
  view->SetIndexName("N");
}
