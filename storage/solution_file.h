// Old solution files: before version 'H' the timetable of a project lay
// beside it in a file of the same name whose extension begins with 'R'
// (free texts in one beginning with 'T'). Reading one converts its
// sessions and rebuilds the grids from their Start values.
#pragma once

#include <string>

#include "kernel/model_records.h"

class TFileReader;

// The file the old-solution command chose last.
extern std::string SolutionFilePath;

// The old-solution command: closes the solution windows, asks for a file
// named like the project with an extension beginning with 'R', reads it
// and opens a solution window.
void MAbrirSolClick();
// Reads a solution file and its free-text companion into the current data;
// null reads SolutionFilePath. 1 on success, 0 after a failure (its message
// shown).
int ReadSolutionFile(const char* path);
// One stored session of version FileVersion into session, its codes looked
// up in the current data; false when the file ends first.
bool ConvertSessionRecord(TSessionRec& session, TFileReader& file);
