#include "mainwindow/pending_globals.h"

#include "storage/project_file.h"

TFont* GridFont = nullptr;
int SolutionPaneHeightSaved = 250;
std::function<int()> WriteCurrentProject = [] { return WriteDataFile(nullptr); };
