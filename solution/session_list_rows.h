// The rows of a solution window's lists: which sessions each session list
// takes, the field texts of a listed session, and the per-teacher figures
// of the statistics and availability lists. Texts are CP1252.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Names of the session lists: "sincolocar", "colocadas", "fijas",
// "marcadas", "libres", "noprohib", "nopref", "noalter".
bool IsSessionListName(const std::string& listName);
// The session belongs in that list (false for any other name). It is
// listed only when it is a lesson's first unit.
bool MeetsListCriterion(const std::string& listName, int session);
// "field, text" for every field of the session's row but NUM.
std::vector<std::pair<const char*, std::string>> SessionListFields(int session);

// A placed session's day and hour, "Lunes (3.5)"; "......." when unplaced.
std::string DayHourText(int start);
// The lesson's length in hours, "1.5"; empty when none.
std::string LessonLengthText(int session);

// A teacher's row of the statistics list, in hours.
struct TTeacherFigures {
  double Placed;
  double Unplaced;
  double Gaps;
  double TimeAtSchool;
  double FreeOutside;  // hours of the week outside the time at school
  std::string MaxMin;  // "Si / No": within the daily maximum / minimum
};
// false for a teacher not in use.
bool TeacherFigures(int teacher, TTeacherFigures& figures);

// The name of the availability field of day d (0-based) and hour h
// (0-based): "L1" .. "D20".
std::string FreePeriodField(int day, int hour);
// Both half slots of the teacher's hour are free.
bool TeacherFreeAt(int teacher, int day, int hour);
