/*
 * Defines the starting pane height and the replaceable function that writes the project.
 */
#include "mainwindow/pending_globals.h"

#include "storage/project_file.h"

int SolutionPaneHeightSaved = 250;
std::function<int()> WriteCurrentProject = [] { return WriteDataFile(nullptr); };
