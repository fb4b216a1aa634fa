// The export of "Exportar": the school's names and the current timetable
// as dBase tables, a copy of the working tables in the folder Export of the
// start folder (Exportar) and the exchange tables of "\MTEMP" that the
// converters read (Exportar2). Both read the model and never change it.
// Each returns 1 when done; when a folder, a copy or a table cannot be
// written it shows a stop message naming the file and returns 0.
#pragma once

#include <string>

int Exportar();
int Exportar2();

// The end of a period that starts at start ("H:MM" or "HH:MM", a time of
// day) and lasts minutes, as "HH:MM"; "" when the start is midnight or no
// time, or minutes is no number.
std::string PeriodEnd(const std::string& start, const std::string& minutes);
