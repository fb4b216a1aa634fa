/*
 * Holds the edit and check state as plain globals, with the pointer through which the data window
 * is reached.
 */
#include "storage/data_entry_state.h"

#include "kernel/model.h"

int EditsUnchecked = 1;
int LinesChanged = 0;
int TablesInStep = 1;

// A line added or deleted is an edit of the project too.
void MarkDataPageChanged() { EditsUnchecked = LinesChanged = DataModified = 1; }

int HasErrors = 0;
int HasAssignmentErrors = 0;
unsigned char ChecksEnabled = 0;
unsigned char AskBeforeChecks = 1;

// Positions are one-based, so the initial 0 stands for no row.
int SubjectLineMap[SubjectLineMapSize] = {};
int TeacherLineMap[EntityLineMapSize] = {};
int GroupLineMap[EntityLineMapSize] = {};
int RoomLineMap[EntityLineMapSize] = {};
int TeacherAssignmentLineMap[EntityLineMapSize] = {};
int DepartmentLineMap[EntityLineMapSize] = {};

namespace {
TDataEntryLink* installedLink = nullptr;
}

TDataEntryLink* DataEntryLink() { return installedLink; }
// The link is not owned here; it has to be replaced or set to null before it is destroyed.
void SetDataEntryLink(TDataEntryLink* link) { installedLink = link; }
