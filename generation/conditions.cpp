/*
 * Holds the starting values of the generation conditions: search depth two, prohibitions on, and
 * changes applied without asking.
 */
#include "generation/conditions.h"

signed char Potencia = 2;
signed char PondMin = 0, PondMax = 0;
signed char AltMin = 0, AltMax = 0;
signed char ContigMin = 0, ContigMax = 0;
signed char PrefMin = 0, PrefMax = 0;
unsigned char ProhibitionsOn = 1;
unsigned char ShowChanges = 0;
char HighWeightPlace = '?';
unsigned char BuildingChangeAtBreaks = 1;
signed char MinSessionsPerTeacher = 0;
int AdvancedGeneration = 0;
