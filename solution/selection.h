// The current selection of the solution view, described: the session or
// free text taken last, in the words the status line and the session
// panel show. The session search reads the descriptions as its criteria.
#pragma once

#include <string>

constexpr int DescSize = 10;
extern char DescSubject[DescSize];
extern char DescTeacher[DescSize];
extern char DescGroup[DescSize];
extern char DescRoom[DescSize];
extern char DescLength[DescSize];
extern char DescType[DescSize];
extern char DescTeacherList[DescSize];
extern char DescRoomList[DescSize];
extern char DescPosition[40];
extern int DescStart;  // slot of the selection; -1 unplaced or none

// The text of the session panel's label (CP1252, lines split by '\n');
// the status line's panel 2 gets the one-line text.
extern std::string SelectionPanelText;

// Makes session the one to place and describes it; a session that is no
// lesson (< 0, or no real assignment) empties the description and keeps
// SessionToPlace. Either way FreeTextToPlace is emptied.
void SelectSession(int session);
// Makes the free-text record the one to place and describes it; an index
// out of range only empties the position.
void SelectFreeText(int index);

// Subject, group, teacher or room of the description is given.
bool DescriptionGiven();

// "Día: 2, Hora: 3.5" for a slot; "Sin colocar" for -1.
std::string PositionText(int slot);
