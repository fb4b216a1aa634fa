/*
 * Defines the editor's shared state; it starts with no connection shown and an empty grid.
 */
#include "dataentrytools/connection_edit_state.h"

#include "kernel/model_records.h"

int EditedConnection = NoneId;
int EditedRow = 0;
int UsedColumns = 0;
int GridRows = 0;
int RowSearchReady = 0;

bool ConnectionEditable() { return EditedConnection >= 1 && EditedConnection <= LastEditableConnection; }
