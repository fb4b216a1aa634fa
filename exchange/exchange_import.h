// The imports of "Importar Datos". Each replaces the data set: it empties
// the model, asks for the general parameters and fills the working tables
// of the start folder, which the data window then loads into the model.
// Each returns 1 when the working tables hold the new data set; after an
// error (a missing field, an unreadable number, a table that does not
// open) it closes its tables, shows the error and returns 0.
#pragma once

#include <string>

// From the exchange tables of "\MTEMP" (choices 0, 3 and 6 and the
// converters).
int ImportardatosGestion();
// From the tables in the program's own layouts of the folder Import.
int ImportarDatosGestionP10();
// From the group types, course subjects and connections of "\MTEMP".
int ImportarDatosGrupos();

// The subject names, groups, teachers and rooms of "\MTEMP"; errors reach
// the caller.
void ImportNameTables();

// The group import's weekly hours as text ("2½" for 2.5) and the session
// pattern of those hours in a week of dayCount days: one-hour sessions
// when they fit one a day, else two-hour ones.
std::string HoursText(double hours);
std::string SessionPattern(double hours, int dayCount);
