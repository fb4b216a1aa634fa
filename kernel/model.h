// The in-memory model: fixed-capacity global arrays of plain records,
// the week shape, the model flags and the routines that allocate, empty
// and free them. Every subsystem reads and writes these globals directly.
#pragma once

#include <string>

#include "kernel/model_records.h"

// Capacities, set by AllocateModel.
extern int SubjectNameCapacity;
extern int GroupCapacity;
extern int TeacherCapacity;
extern int RoomCapacity;
extern int AssignmentCapacity;
extern int SessionCapacity;
extern int FreeTextCapacity;
extern int TeacherAssignmentCapacity;
extern int DepartmentLineCapacity;

// Arrays; null until AllocateModel.
extern TAssignmentRec* Assignments;
extern TSessionRec* Sessions;
extern TTeacherAssignmentRec* TeacherAssignments;
extern TDepartmentLineRec* DepartmentLines;
extern TSubjectNameRec* SubjectNames;
extern TEntityRec* Teachers;
extern TEntityRec* Groups;
extern TEntityRec* Rooms;
extern TFreeTextRec* FreeTexts;
extern char* SolutionComment;      // 1200 bytes
extern char* DataComment;          // 1200 bytes
extern char* EntityCommentBuffer;  // 300 bytes
extern TEntityCommentRec* EntityComments;
extern TConnectionRec* Connections;       // 1000, index = connection number
extern TConnectionRec* SavedConnections;  // 1000
extern TAssignmentWork* AssignmentWork;   // null until the first key resolution

// Counts.
extern int SubjectNameCount;
extern int GroupCount;
extern int TeacherCount;
extern int RoomCount;
extern int AssignmentCount;
extern int TeacherAssignmentCount;
extern int DepartmentLineCount;
extern int FreeTextCount;
extern int LastSession;
extern int* EntityLookupCount;  // points to GroupCount, TeacherCount or RoomCount

// Week shape and defaults.
extern int DayCount;
extern int HourCount;
extern int BreakHours[6];
extern int DefaultMaxPerDay;
extern int DefaultMinPerDay;
extern int HalfHourMode;
extern int DayBlockCount;
extern int DayBlockStarts[10];

// Model flags.
extern unsigned char DataLoaded;
extern unsigned char SolutionExists;
extern unsigned char SolutionModified;
extern unsigned char DataModified;
extern unsigned char KeysDirty;
extern int SessionsInStep;

// Selection of the solution view that the kernel resets.
extern int SelectedSession;
extern int SelectedFreeText;
extern int PanelSession;
extern int PanelFreeText;
extern int MovingSession;  // the session the solution view is moving; -1 none
extern int SessionToPlace;  // what the next placement puts; -1 none

// Sessions marked for a cyclic permutation: entries 1..9, session -1 free.
struct TPermutationEntry {
  int Session;
  int Slot;
};
constexpr int PermutationListSize = 10;
extern TPermutationEntry PermutationList[PermutationListSize];
void ClearPermutationList();

// The entity indices of the rows of the overview built last, in the
// order of its table; one list for every solution window.
constexpr int RowListSize = 1000;
extern int RowList[RowListSize];
extern int RowListCount;
// The entity of an overview's row r; -1 for a row the list does not hold.
int RowListEntry(int r);

// The cell of the last press in a solution grid: day, half slot within the
// day, entity index, and the session (-1 none) and free text (-1 none) it held.
extern int DragSourceDay;
extern int DragSourceSlot;
extern int DragSourceRow;
extern int DragSourceSession;
extern int DragSourceFreeText;
// Set while a session list table is filled.
extern int ListFilling;

// Project settings kept beside the model.
extern char FileVersion;
extern int HasUndeterminedTeachers;
extern int HasRoomLists;
extern int HasFlexibleConnections;

extern int DefaultColors[24];
extern TCellLayout CellLayouts[6];  // group, all groups, teacher, all teachers, room, all rooms

extern std::string StartFolder;  // the current folder at start
extern char LanguageName[41];    // default "Castellano"

// Allocation and resets.
int AllocateModel();
void FreeModel();
void ResetModel();
void ResetSessions(int withFreeTexts);
// One session record as ResetSessions leaves it.
void ResetSessionRecord(TSessionRec& s);
// Every layer of every occupancy grid emptied (-1); the sessions stay.
void ClearAllGrids();
void ClearAssignmentWork();
void FreeAssignmentWork();

// Accessors: null for an index outside the array.
TAssignmentRec* AssignmentAt(int i);
TSessionRec* SessionAt(int i);
TAssignmentWork* AssignmentWorkAt(int i);
TFreeTextRec* FreeTextAt(int i);
TDistributionCell* ConnectionCellAt(int connection, int row, int column);

// Handles of the pointer fields.
int* GridOf(const TEntityRec& entity);  // occupancy grid, or null
int* MembersOf(const TConnectionRec& connection);
TDistributionCell* CellsOf(const TConnectionRec& connection);

// The capacity of Teachers, Groups or Rooms; 0 for any other array.
int EntityCapacity(const TEntityRec* rows);

// A real index of an entity array: below its capacity and below ChooseId.
bool IsRealGroup(int i);
bool IsRealTeacher(int i);
bool IsRealRoom(int i);

// The entity of one kind a session occupies: the reassigned one, else the
// plain one, else the chosen one when the plain one is to be chosen (or
// always, with anyChosen); -1 when none is a real index. With inUse, a
// record emptied since (Id NoneId) counts as none.
int EffectiveEntity(const TEntityRec* records, bool (*isReal)(int), int reassigned, int plain,
                    int chosen, bool anyChosen, bool inUse);

int DefaultColor(int index);
int ChainHead(int session);
int DetectHalfSlots();
void ProjectFreeTexts();
// A free-text record unused: no text, no entity (NoneId), no slot (-1).
void EmptyFreeText(TFreeTextRec& f);

// Day blocks from BreakHours and HourCount (block conditions use them).
void DeriveDayBlocks();
