// The generation conditions, the search power and the weights that the
// generation window shows and the search reads. They keep their values
// from one generation window to the next.
#pragma once

#include "storage/settings.h"  // the weights and HalfHourStarts, kept in the files

extern signed char Potencia;  // depth of the displacement search, 1..6
extern signed char PondMin, PondMax;
extern signed char AltMin, AltMax;
extern signed char ContigMin, ContigMax;
extern signed char PrefMin, PrefMax;
extern unsigned char ProhibitionsOn;
extern unsigned char ShowChanges;
extern char HighWeightPlace;  // '?', 'P', 'F' or 'A'
extern unsigned char BuildingChangeAtBreaks;
extern signed char MinSessionsPerTeacher;
extern int AdvancedGeneration;
