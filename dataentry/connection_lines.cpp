// The connections page after the editor rebuilt a connection's grid.
#include "dataentry/filter_terms.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "platform/db/kept_place.h"
#include "platform/dbcontrols/db_grid.h"
#include "storage/data_module.h"

void TMarcoDatos::RenumberConnectionLines() {
  TDataSet* view = CurrentDataSet;
  if (!view || !view->Active() || DataMod->TablaConex->IsEmpty()) return;
  FilterConnectionLines(ColumnText(DataMod->TablaConex, "ABREV"));
  ListConnectionLinesInOrder();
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

// Numbered with every other line, the connection's lines are listed in
// the page's sort.
void TMarcoDatos::ListConnectionLinesInOrder() {
  if (DataMod->TablaAsigEstruct->IsEmpty()) return;
  RenumberLines();
  KeepConnectionLinesOrder();
}

// The order the page's sort gives now, kept in N2 (free between two
// numberings) and listed by it: a line edited keeps its row, whatever its
// new value sorts after, until the lines are listed again.
void TMarcoDatos::KeepConnectionLinesOrder() {
  TTable* view = DataMod->TablaAsigEstruct;
  if (!view->Active() || view->IsEmpty()) return;
  view->FlushBuffers();
  TKeptPlace kept(view);
  int n = 0;
  VisitRows(view, [&] {
    view->Edit();
    PutNumber(view, "N2", ++n);
    view->Post();
  });
  view->SetIndexName("N2");
}
