// The SOLUC rows of the export: one per live session of the model.
#pragma once

class TTable;

// Empties the table, opens it and appends a row per session whose
// assignment is not none, in session order; TAREA only withActivity.
// The table is closed at the end.
void FillSolutionRows(TTable& soluc, bool withActivity);
