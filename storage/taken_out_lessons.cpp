/*
 * Compares the timetable a file held with what is left of it, and warns of the lessons that lost
 * their place. StoredPlacements must run while the sessions still carry the file's starts;
 * TellTakenOutLessons runs after the rebuild and looks up the same session indices, so sessions
 * must not be renumbered in between.
 */
#include "storage/taken_out_lessons.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/text/cp1252.h"
#include "storage/settings.h"

namespace {

constexpr int MaxShownLines = 20;

// A missing group, teacher or room shows as "-", which keeps the codes after it in their
// positions.
std::string Abbrev(const TEntityRec* entity) { return entity ? FieldText(entity->Abbrev).c_str() : "-"; }

// "MAT 1A P1 A1  LUNES 2.0": the lesson by its codes, where the file had it.
std::string LessonLine(const TStoredPlacement& p, TEntryRule rule) {
  const TSessionRec& s = Sessions[p.Session];
  // Starts count half hours through the week. With HourCount 10 a day has 20 slots, so start 22 is
  // day 1, and 22 % 20 / 2.0 + 1.0 gives hour 2.0. The max avoids a division by zero, and the
  // clamp keeps a start outside the week within DayNames.
  const int daySlots = std::max(HourCount, 1) * 2;
  const int day = std::clamp(p.Start / daySlots, 0, 6);
  std::string line = FieldText(Assignments[s.Assignment].SubjectCode).c_str();
  for (const TEntityRec* e : {EntryGroup(s, rule), EntryTeacher(s, rule), EntryRoom(s, rule)})
    line += " " + Abbrev(e);
  const std::string dayName(DayNames[day], strnlen(DayNames[day], sizeof DayNames[day]));
  return line + FormatText("  %s %.1f", dayName.c_str(), p.Start % daySlots / 2.0 + 1.0);
}

}  // namespace

std::vector<TStoredPlacement> StoredPlacements() {
  std::vector<TStoredPlacement> placed;
  // LastSession is an index, so -1 gives an empty list.
  const int n = std::clamp(LastSession + 1, 0, SessionCapacity);
  for (int i = 0; i < n; ++i)
    if (IsAssignmentIndex(Sessions[i].Assignment) && Sessions[i].Start >= 0) placed.push_back({i, Sessions[i].Start});
  return placed;
}

// The rebuild's words for lessons the data no longer let stay.
void TellTakenOutLessons(const std::vector<TStoredPlacement>& stored, TEntryRule rule) {
  std::vector<std::string> lines;
  for (const TStoredPlacement& p : stored)
    if (Sessions[p.Session].Start < 0) lines.push_back(LessonLine(p, rule));
  if (lines.empty()) return;
  char told[TextBufferSize];
  LookupText("SQuitadoSes", "Se han quitado algunas sesiones debido a los cambios efectuados en los datos.\\n\\n",
             told);
  std::string text = told;
  // With 25 lessons, 20 are listed and the closing line counts the other 5.
  const int shown = std::min(static_cast<int>(lines.size()), MaxShownLines);
  for (int i = 0; i < shown; ++i) text += (i ? "\n" : "") + lines[i];
  if (shown < static_cast<int>(lines.size()))
    text += "\n" + SourceText(FormatText("(y %d más)", static_cast<int>(lines.size()) - shown));
  KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
}
