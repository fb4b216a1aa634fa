// Definitions of the model's globals.
#include "kernel/model.h"

// Capacities start at 0 to agree with the null arrays below: IsAssignmentIndex(0) is false until
// storage has been set up.
int SubjectNameCapacity = 0;
int GroupCapacity = 0;
int TeacherCapacity = 0;
int RoomCapacity = 0;
int AssignmentCapacity = 0;
int SessionCapacity = 0;
int FreeTextCapacity = 0;
int TeacherAssignmentCapacity = 0;
int DepartmentLineCapacity = 0;

// AssignmentLines() and TeacherAssignmentRows() test their array for null and then report 0 rows,
// so loops over them need no check of their own.
TAssignmentRec* Assignments = nullptr;
TSessionRec* Sessions = nullptr;
TTeacherAssignmentRec* TeacherAssignments = nullptr;
TDepartmentLineRec* DepartmentLines = nullptr;
TSubjectNameRec* SubjectNames = nullptr;
TEntityRec* Teachers = nullptr;
TEntityRec* Groups = nullptr;
TEntityRec* Rooms = nullptr;
TFreeTextRec* FreeTexts = nullptr;
char* SolutionComment = nullptr;
char* DataComment = nullptr;
char* EntityCommentBuffer = nullptr;
TEntityCommentRec* EntityComments = nullptr;
TConnectionRec* Connections = nullptr;
TConnectionRec* SavedConnections = nullptr;
TAssignmentWork* AssignmentWork = nullptr;

int SubjectNameCount = 0;
int GroupCount = 0;
int TeacherCount = 0;
int RoomCount = 0;
int AssignmentCount = 0;
int TeacherAssignmentCount = 0;
int DepartmentLineCount = 0;
int FreeTextCount = 0;
// An index, not a count: the matching of old sessions walks up to and including it. While
// SessionCapacity is 0 that walk ends at -1 and visits nothing.
int LastSession = 0;
// Holds the address of a count, so a reader sees later changes of TeacherCount without the pointer
// being set again.
int* EntityLookupCount = &TeacherCount;

int DayCount = 5;
int HourCount = 6;
int BreakHours[6] = {0, 0, 0, 0, 0, 0};
int DefaultMaxPerDay = 5;
int DefaultMinPerDay = 2;
// Sets the unit length in half-hour slots as 2 - HalfHourMode: 2 slots at 0, 1 slot at 1.
int HalfHourMode = 0;
int DayBlockCount = 1;
int DayBlockStarts[10] = {0, 12, 12, 12, 12, 12, 12, 12, 12, 12};

unsigned char DataLoaded = 0;
unsigned char SolutionExists = 0;
unsigned char SolutionModified = 0;
unsigned char DataModified = 0;
unsigned char KeysDirty = 0;
int SessionsInStep = 0;

// -1 stands for none in these indices, because 0 is a valid record.
int SelectedSession = -1;
int SelectedFreeText = -1;
int PanelSession = -1;
int PanelFreeText = -1;
int MovingSession = -1;
int SessionToPlace = -1;

// Written out because an empty initializer would give {0, 0}, while the cleared state is {-1, -1},
// the same that ClearPermutationList() restores.
TPermutationEntry PermutationList[PermutationListSize] = {
    {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};

void ClearPermutationList() {
  for (TPermutationEntry& e : PermutationList) e = {-1, -1};
}

int RowList[RowListSize] = {};
int RowListCount = 0;

// Checks the array size as well as the count, so a count that is too large cannot lead past
// RowList. With RowListCount 3, r = 3 gives -1.
int RowListEntry(int r) { return r >= 0 && r < RowListCount && r < RowListSize ? RowList[r] : -1; }

int DragSourceDay = 0;
int DragSourceSlot = 0;
int DragSourceRow = -1;
int DragSourceSession = -1;
int DragSourceFreeText = -1;
int ListFilling = 0;

char FileVersion = 0;
int HasUndeterminedTeachers = 0;
int HasRoomLists = 0;
int HasFlexibleConnections = 0;

int DefaultColors[24] = {};
TCellLayout CellLayouts[6] = {};

std::string StartFolder;
char LanguageName[41] = "Castellano";
