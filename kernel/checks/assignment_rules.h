// The rules of one assignment line, in the order they run.
#pragma once

#include "kernel/model_records.h"

struct TLineUnderCheck {
  TAssignmentRec& Line;
  int Index;
  int Row;               // zero-based row in the assignment table, -1 unknown
  int HalfUnits;         // Hours in half hours
  int HalfHourModeFirst; // HalfHourMode when the line's check began
};

// Writes the rule's line for this assignment line (code "ASIG").
void FireRule(const TLineUnderCheck& c, const char* key, const char* defaultText, int item);

// Known subjects, activities, groups, teachers and rooms; the patterns.
void CheckLineCodes(const TLineUnderCheck& c);
// Hours within the week, the session text and its total, the type.
void CheckLineSessions(const TLineUnderCheck& c);
// Connection numbers and levels, then the flexible connection's rules.
void CheckLineConnections(const TLineUnderCheck& c);
// The connected sessions: present with a connection, each one of the
// line's sessions.
void CheckConnectedSessions(const TLineUnderCheck& c);
// Lines of teacher "*" need a teacher-assignment row for each group.
void CheckUndeterminedTeacherRows(const TLineUnderCheck& c);
// The connected sessions' parentheses are closed and not empty.
void CheckParentheses(const TLineUnderCheck& c);

// Session-text helpers shared by the rules.
constexpr unsigned char HalfSignByte = 0xBD;
bool HasChar(const char* text, int size, char c);
int TextLength(const char* text, int size);
// Zero bytes from the end of the text up to position last.
void PadWithZeros(char* text, int size, int last);
