// What the data module's events, the data window and the checks share:
// the data window's edit flags, the checks' flags and line maps, and the
// services of the data window that the table events call.
#pragma once

#include <string>

// Set by every edit of a data table; cleared when a check run finds no
// error. The data entry calls it "the page is unchecked".
extern int EditsUnchecked;
// Set when lines are added or deleted or assignment lines change; cleared
// at the end of every commit of the active page ("the page was edited").
extern int LinesChanged;
// Both page flags, as the table events set them.
void MarkDataPageChanged();

// Set while the working tables hold the whole model. A copy of the model
// into them that failed half way clears it; until a full copy succeeds no
// copy from the tables into the model runs, so the rows the copy never
// wrote cannot empty the model.
extern int TablesInStep;

// Flags of the checks before generation.
extern int HasErrors;            // the error list holds an error line
extern int HasAssignmentErrors;  // an assignment line has an error
extern unsigned char ChecksEnabled;    // the checks run only while set
extern unsigned char AskBeforeChecks;  // CheckData asks before its warnings

// Record index -> one-based position of its row in the data table's order.
constexpr int SubjectLineMapSize = 2000;
constexpr int EntityLineMapSize = 1000;
extern int SubjectLineMap[SubjectLineMapSize];
extern int TeacherLineMap[EntityLineMapSize];
extern int GroupLineMap[EntityLineMapSize];
extern int RoomLineMap[EntityLineMapSize];
extern int TeacherAssignmentLineMap[EntityLineMapSize];
extern int DepartmentLineMap[EntityLineMapSize];

// The filter boxes of the data window's assignment page.
enum class TAssignmentFilter { Subject, Teacher, Group, Room, Connection };

// The connection box's trimmed, non-empty text as a number in n; false,
// after a message saying so, when it is not a whole number.
bool ConnectionFilterNumber(const std::string& text, int& n);

// The data window's copies and state that the table events use. The data
// window installs itself while it exists; with none, the events keep the
// model in step and leave the other tables as they are.
class TDataEntryLink {
 public:
  virtual ~TDataEntryLink() = default;
  virtual void AssignmentsToTable() = 0;
  virtual void TeacherAssignmentsToTable() = 0;
  // The current row of the teacher, group or room table into slot n.
  virtual void TeacherRecordToModel(int n) = 0;
  virtual void GroupRecordToModel(int n) = 0;
  virtual void RoomRecordToModel(int n) = 0;
  // The current row of the assignment table being edited into slot n.
  virtual void AssignmentRecordToModel(int n) = 0;
  virtual void ShowLinePreferences() = 0;
  // Name of the active page ("TabProfes"), empty when none.
  virtual std::string ActivePageName() const = 0;
  // The box's text as typed (CP1252).
  virtual std::string FilterText(TAssignmentFilter box) const = 0;
  // What the checks ask of the window; nothing without one.
  virtual void AddUndeterminedTeacherRows() {}
  virtual void ShowTeacherAssignmentPage() {}
  // The assignment check has run: the filter bar comes back, and when a
  // line has errors the assignment filter is lifted so that the list's
  // line numbers match the rows shown.
  virtual void AfterAssignmentChecks(bool lineErrors) { (void)lineErrors; }
};

TDataEntryLink* DataEntryLink();
void SetDataEntryLink(TDataEntryLink* link);  // null: none
