// Two edits of a lesson that the session panel and the session editor
// share: teaching it with another teacher, group or room ("Reasignar a"),
// and splitting it into one-unit sessions that move one by one.
#pragma once

#include <string>

// For each kind, the "Reasignar a" text and the text the form shows for
// the session's own entity (CP1252). A text equal to the own one clears
// the session's reassignment of that kind; an empty one clears it for the
// session's block; a text naming no single entity is refused with a
// message and that kind is left as it was. Before writing, the user is
// asked about every other ring member the new entity already attends; a
// No ends the whole command. A kind whose field the user did not type in
// or choose in is left as it is. A placed ring whose occupied entities
// change is taken out and put back at its start; when they no longer fit
// there, the user is asked whether it goes to "Sin colocar" (else nothing
// of the command is kept). The result is the number of kinds kept, in the
// order teacher, group, room: 3 unless a No ended the command before the
// kind at that position was written, 0 when a No kept nothing.
struct TReassignmentTexts {
  std::string Teacher, OwnTeacher;
  std::string Group, OwnGroup;
  std::string Room, OwnRoom;
  bool TeacherTyped = true, GroupTyped = true, RoomTyped = true;
};
int CheckReassignment(int session, const TReassignmentTexts& texts);
// The first kind (0 teacher, 1 group, 2 room) whose typed text differs
// from the own one and names no single teacher, group or room; -1 none.
int UnknownReassignmentKind(const TReassignmentTexts& texts);
// False, after telling the user, when UnknownReassignmentKind finds one;
// nothing is written.
bool ReassignmentTextsKnown(const TReassignmentTexts& texts);

// Makes every unit of the session's lesson a ring of its own; with a
// normal connection, every column of the connection a ring of its own
// (its rows linked backwards), its distribution cells one unit each. Only
// a flexible connection: nothing changes. Places nothing.
void SplitLesson(int session);
