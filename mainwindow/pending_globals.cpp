#include "mainwindow/pending_globals.h"

char DayNames[7][21] = {"Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado", "Domingo"};
TFont* GridFont = nullptr;
unsigned char SyncWindows = 1;
int InfoPaneWidth = 205;
int SolutionPaneHeight = 250;
int SolutionPaneHeightSaved = 250;
int HasErrors = 0;
int ChecksEnabled = 1;
int AutoReorganize = 0;
std::string CurrentDataPath;
std::function<int()> WriteCurrentProject;
