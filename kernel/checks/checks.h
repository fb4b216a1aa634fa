// The checks of the data before generation. Each writes its findings as
// lines of the error list (errores.dbf) and sets the checks' flags; they
// do nothing while ChecksEnabled is clear.
#pragma once

// One line of the error list. line is the zero-based row of the table the
// code names, -1 for headings and general lines; item the column, or -1.
void AddError(const char* text, const char* tableCode, int line, int item);

// The whole check before a generation: 1 when it may go on, 0 when it
// must stop. Run by OrderByDifficulty while the data window exists.
int CheckData();

void CheckSubjectNames();
void CheckSubjectNameLine(int index);
void CheckTeacherAssignments();
void CheckTeacherAssignmentLine(int row);
// kind "Grup", "Prof" or "Aula" (any case); index one record or -1 for
// all. 1 when HasErrors is set at the end.
int CheckEntities(const char* kind, int index);
void CheckAssignments();
void CheckAssignmentLine(int index);

// While the data window exists OrderByDifficulty runs CheckData; without
// it only the tables past the rules are filled.
void InstallChecks();
void UninstallChecks();
