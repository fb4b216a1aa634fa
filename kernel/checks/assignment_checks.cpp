// The check of the assignment lines, run over the whole table.
#include <algorithm>
#include <cstring>
#include <string>

#include "kernel/checks/assignment_rules.h"
#include "kernel/checks/checks.h"
#include "kernel/checks/messages.h"
#include "kernel/checks/table_numbering.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

namespace {

// The last byte is overwritten before trimming, so the text ends inside the field even when it was
// filled: 8 bytes keep at most 7 characters.
template <std::size_t Width>
void Trim(char (&field)[Width]) {
  field[Width - 1] = '\0';
  TrimRight(field);
}

void TrimCodes(TAssignmentRec& a) {
  Trim(a.SubjectCode);
  Trim(a.GroupCode);
  Trim(a.TeacherCode);
  for (auto& room : a.RoomCodes) Trim(room);
  Trim(a.Sessions);
  Trim(a.ConnSessions);
  a.ActivityCode[sizeof a.ActivityCode - 1] = '\0';
  a.Hours[sizeof a.Hours - 1] = '\0';
}

int LastUsedLine() {
  if (!Assignments) return 0;
  for (int i = AssignmentCapacity - 1; i >= 0; --i)
    if (Assignments[i].Id != NoneId) return i + 1;
  return 0;
}

void FlushIfOpen(TTable* table) {
  if (table && table->Active()) table->FlushBuffers();
}

}  // namespace

void FireRule(const TLineUnderCheck& c, const char* key, const char* defaultText, int item) {
  AddLineError(key, defaultText, "ASIG", c.Row, item);
}

void CheckAssignments() {
  if (!ChecksEnabled || !DataMod) return;
  TCheckingScope checking;
  FlushIfOpen(DataMod->TablaAsigEstruct);
  FlushIfOpen(DataMod->TablaAsig);
  NumberAssignmentLines(DataMod->TablaAsig);
  // Cleared before the rules run, since the value is handed to the data entry link after the last
  // line.
  HasAssignmentErrors = 0;
  DataMod->TablaErrores->DisableControls();
  AddHeading("SErrAsig", "EN ASIGNATURAS", "ASIG");
  AssignmentCount = LastUsedLine();
  for (int i = 0; i < AssignmentCount; ++i) CheckAssignmentLine(i);
  if (TDataEntryLink* link = DataEntryLink()) link->AfterAssignmentChecks(HasAssignmentErrors != 0);
  DataMod->TablaErrores->EnableControls();
}

void CheckAssignmentLine(int index) {
  TAssignmentRec* a = AssignmentAt(index);
  if (!a || a->Id == NoneId) return;
  const TAssignmentWork* work = AssignmentWorkAt(index);
  // Trims the record itself, and must come first: ParseHalfHours and the rules read the fields it
  // terminates.
  TrimCodes(*a);
  // A LineNo of 12 becomes row 11, and a line with no work record gets -1. HalfHourMode is copied
  // here, before any rule runs.
  const TLineUnderCheck c{*a, index, work ? work->LineNo - 1 : -1, ParseHalfHours(a->Hours),
                          HalfHourMode};
  CheckLineCodes(c);
  CheckLineSessions(c);
  CheckLineConnections(c);
  CheckConnectedSessions(c);
  CheckUndeterminedTeacherRows(c);
  CheckParentheses(c);
}
