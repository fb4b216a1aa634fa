/*
 * Holds the settings with their built-in starting values; the one computation here is the default
 * width of the right pane.
 */
#include "storage/settings.h"

#include <algorithm>

char AutosaveName[256] = "RESPALDO";
double AutosaveInterval = 10.0;
char PrintWords[4][21] = {"HORARIO", "PROFESOR", "GRUPO", "AULA"};
char TemplateName[41] = "";
char DayNames[7][21] = {"LUNES", "MARTES", "MIERCOLES", "JUEVES", "VIERNES", "SABADO", "DOMINGO"};
THourLabelRec HourLabels[HourLabelCount] = {};
TFont* GridFont = nullptr;
unsigned char AutoReorganize = 1;
unsigned char SyncEnabled = 1;
char RecentFiles[RecentFileSlots][265] = {};

int InfoPaneWidth = 520;
int SolutionPaneHeight = 384;
int LayoutSpareValue = 0;
int TemplateSplitterPositions[2] = {450, 540};
int WeightGaps = 50;
int WeightProhib = 20;
int WeightPrefer = 10;
int WeightPonder = 5;
int WeightAlter = 50;

int DefaultInfoPaneWidth(int windowWidth) {
  // A 1200 pixel window gives 500. At 900 the second term wins with 300, at 700 it has shrunk to
  // 210, and below 490 the 0 keeps the width from turning negative.
  return std::max({windowWidth - 700, std::min(UsableInfoPaneWidth, windowWidth - 490), 0});
}

std::string CurrentDataPath;
std::string DataFolder;

int HalfHourStarts = 0;
int UsePrGrAsView = 0;
int UsePreferenceMacros = 0;
int LockNames = 0;
