// The summary line of a solution window: the figures of the row in view.
#include <string>

#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "solution/row_stats.h"

namespace {

std::string Label(const char* key, const char* defaultText) {
  return LookupText(key, defaultText, nullptr);
}

// A figure in half slots, written in hours.
std::string Hours(const char* format, int halves) { return FormatText(format, halves * 0.5); }

// With overview set, the Reasig and Permanencia figures share a line and the text ends with a line
// break; otherwise Permanencia gets its own line and no break follows it.
std::string TeacherSummary(int row, const TRowStats& st, int reassigned, bool overview) {
  std::string text = Label("SProfesor", "Profesor") + ": " + FieldText(Teachers[row].Name).c_str() + "\n";
  text += Label("SPuestas", "Puestas") + Hours(": %.1f ", st.Placed) + "   ";
  text += Label("SSinPoner", "Sin poner") + Hours(overview ? " :%.1f " : ": %.1f ", st.Unplaced) + "\n";
  text += Label("SHuecos", "Huecos") + Hours(": %.1f ", st.Gaps) + "   ";
  // The reassigned figure is a count, not half slots, so it is not halved; the cast is there
  // because %.1f needs a double.
  text += Label("SReasig", "Reasig") + FormatText(" : %.1f ", static_cast<double>(reassigned));
  if (!overview) text += "\n";
  text += Label("SPermanencia", "Permanencia") + Hours(overview ? " :%.1f " : ": %.1f ", st.TimeAtSchool);
  return overview ? text + "\n" : text;
}

// Gives four lines headed by the abbreviation, where a teacher's summary uses the name; the last
// line has no break after it.
std::string GroupOrRoomSummary(const std::string& heading, const TEntityRec& e, const TRowStats& st,
                               int reassigned) {
  std::string text = heading + ": " + FieldText(e.Abbrev).c_str() + "\n";
  text += Label("SPuestas", "Puestas") + Hours(": %.1f ", st.Placed) + "\n";
  text += Label("SSinPoner", "Sin poner") + Hours(": %.1f ", st.Unplaced) + "\n";
  return text + Label("SReasig", "Reasig") + FormatText(": %.1f ", static_cast<double>(reassigned));
}

}  // namespace

std::string SummaryLineText(int viewKind, int row) {
  const TEntityRec* rows = nullptr;
  int count = 0;
  switch (viewKind) {
    // Kinds 1 to 3 and 4 to 6 run through the same three tables, so kinds 1 and 4 both read
    // Teachers.
    case 1: case 4: rows = Teachers, count = TeacherCount; break;
    case 2: case 5: rows = Groups, count = GroupCount; break;
    case 3: case 6: rows = Rooms, count = RoomCount; break;
    default: return "";
  }
  TRowStats stats;
  // The row is tested first, so the statistics and the record reads below get an index inside the
  // table's count.
  if (row < 0 || row >= count || !ComputeRowStats(rows, row, stats)) return "";
  const int reassigned = ReassignedAwayCount(rows, row);
  if (rows == Teachers) return TeacherSummary(row, stats, reassigned, viewKind == 4);
  if (rows == Groups) return GroupOrRoomSummary(Label("SGrupo", "Grupo"), Groups[row], stats, reassigned);
  return GroupOrRoomSummary(Label("SAula", "Aula"), Rooms[row], stats, reassigned);
}
