#include "bench/connected_school.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/difficulty_order.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/session_building.h"
#include "kernel/text_helpers.h"

namespace {

constexpr int Days = 5;
constexpr int Hours = 12;
constexpr int Block = 10;         // groups sharing ten teachers
constexpr int ConnectedUnits = 5;  // a five-hour lesson
constexpr int MostLines = 65;
// Rooms that hold several lessons at a time: the connected lines share
// thirteen of five places, the last teacher of each block takes its groups
// to one of four gyms of four.
constexpr int SharedRooms = 13;
constexpr int Gyms = 4;

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  CopyField(field, static_cast<int>(N), text.c_str());
}

std::string Code(const char* prefix, int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%s%02d", prefix, n);
  return text;
}

int AddEntity(TEntityRec* records, int& count, const std::string& code) {
  TEntityRec& e = records[count];
  e.Id = count;
  e.LineNo = count + 1;
  Put(e.Abbrev, code);
  Put(e.Name, code);
  e.MaxPerDay = Hours;
  return count++;
}

void AddSharedRoom(const std::string& code, char places) {
  std::memset(Rooms[AddEntity(Rooms, RoomCount, code)].Availability, places, SlotsPerWeek);
}

void AddSubject(const std::string& code) {
  TSubjectNameRec& s = SubjectNames[SubjectNameCount];
  s.Id = SubjectNameCount++;
  Put(s.Abbrev, code);
  Put(s.Abbrev8, code);
  Put(s.Name, code);
  s.Weighting = 1;
}

TAssignmentRec& AddLine(const std::string& subject, int group, const std::string& teacher,
                        const std::string& room, int hours, const std::string& sessions) {
  TAssignmentRec& a = Assignments[AssignmentCount];
  a.Id = AssignmentCount++;
  Put(a.SubjectCode, subject);
  Put(a.GroupCode, Groups[group].Abbrev);
  Put(a.TeacherCode, teacher);
  Put(a.RoomCodes[0], room);
  Put(a.Hours, std::to_string(hours));
  Put(a.Sessions, sessions);
  a.Pupils = 25;
  return a;
}

// Connection k joins 50 to 65 groups from a group of its own on, at day
// k % 5, from hour 0 or 6: no two connections share a window.
struct TConnection {
  int firstGroup, lines, firstSlot;
  bool Has(int group, int groups) const { return (group - firstGroup + groups) % groups < lines; }
  bool Covers(int slot) const { return slot >= firstSlot && slot < firstSlot + ConnectedUnits; }
};

std::vector<TConnection> ConnectionsOf(const TConnectedSchoolShape& shape) {
  std::vector<TConnection> connections;
  for (int k = 0; k < shape.Connections && k < 2 * Days; ++k)
    connections.push_back({k * 17 % shape.Groups, 50 + k * 5 % 16, (k % Days) * Hours + (k / Days) * 6});
  return connections;
}

bool InConnection(const std::vector<TConnection>& connections, int group, int slot, int groups) {
  for (const TConnection& c : connections)
    if (c.Has(group, groups) && c.Covers(slot)) return true;
  return false;
}

// Teacher i of a block teaches the block's group j at every tenth hour from
// (j - i) mod 10 on, outside the group's connected lessons: one line of
// one-hour lessons, which take those hours in order.
struct TPlan {
  std::vector<std::vector<int>> hoursOfLine;  // by line; empty for a connected line
  std::vector<int> connectionOfLine;          // -1 for the others
};

TPlan AddLines(const TConnectedSchoolShape& shape, const std::vector<TConnection>& connections) {
  TPlan plan;
  for (int g = 0; g < shape.Groups; ++g)
    for (int i = 0; i < Block; ++i) {
      std::vector<int> hours;
      for (int slot = (g % Block - i + Block) % Block; slot < Days * Hours; slot += Block)
        if (!InConnection(connections, g, slot, shape.Groups)) hours.push_back(slot);
      if (hours.empty()) continue;
      const std::string room = i == Block - 1 ? Code("GY", g / Block % Gyms) : Code("R", g);
      AddLine(Code("S", i), g, Code("T", g / Block * Block + i), room, static_cast<int>(hours.size()),
              std::string(hours.size(), '1'));
      plan.hoursOfLine.push_back(hours);
      plan.connectionOfLine.push_back(-1);
    }
  for (int k = 0; k < static_cast<int>(connections.size()); ++k)
    for (int i = 0; i < connections[k].lines; ++i) {
      TAssignmentRec& a = AddLine(Code("OP", k), (connections[k].firstGroup + i) % shape.Groups, Code("C", i),
                                  Code("Q", i % SharedRooms), ConnectedUnits, "5");
      a.Connection = static_cast<int16_t>(k + 1);
      Put(a.ConnSessions, "5");
      plan.hoursOfLine.emplace_back();
      plan.connectionOfLine.push_back(k);
    }
  return plan;
}

void AddData(const TConnectedSchoolShape& shape) {
  ResetModel();
  ResetSessions(1);
  DayCount = Days;
  HourCount = Hours;
  HalfHourMode = 0;
  for (int i = 0; i < Block; ++i) AddSubject(Code("S", i));
  for (int k = 0; k < shape.Connections; ++k) AddSubject(Code("OP", k));
  for (int g = 0; g < shape.Groups; ++g) {
    AddEntity(Groups, GroupCount, Code("G", g));
    CopyField(Groups[g].Level(), 6, g < shape.Groups / 2 ? "1ESO" : "2ESO");
    CopyField(Groups[g].Course(), 4, "LOM");
    AddEntity(Rooms, RoomCount, Code("R", g));
  }
  for (int t = 0; t < shape.Groups; ++t) AddEntity(Teachers, TeacherCount, Code("T", t));
  for (int i = 0; i < MostLines; ++i) AddEntity(Teachers, TeacherCount, Code("C", i));
  for (int i = 0; i < SharedRooms; ++i) AddSharedRoom(Code("Q", i), '5');
  for (int i = 0; i < Gyms; ++i) AddSharedRoom(Code("GY", i), '4');
}

// Every lesson of a line at its hour, every connected lesson at its window
// (a ring's first member comes first, its Next is the last one).
void PlaceAll(const TPlan& plan, const std::vector<TConnection>& connections) {
  std::vector<int> lessonsSeen(plan.hoursOfLine.size(), 0);
  for (int i = 0; i <= LastSession; i = Sessions[i].Next + 1) {
    const int line = Sessions[i].Assignment;
    if (line < 0 || line >= static_cast<int>(plan.hoursOfLine.size())) continue;
    const int k = plan.connectionOfLine[line];
    const int lesson = lessonsSeen[line]++;
    if (k >= 0 && Sessions[i].Start < 0) PlaceChain(i, connections[k].firstSlot * 2);
    if (k < 0 && lesson < static_cast<int>(plan.hoursOfLine[line].size()))
      PlaceChain(i, plan.hoursOfLine[line][lesson] * 2);
  }
}

}  // namespace

int BuildConnectedSchool(const TConnectedSchoolShape& shape) {
  AddData(shape);
  const std::vector<TConnection> connections = ConnectionsOf(shape);
  const TPlan plan = AddLines(shape, connections);
  DataLoaded = 1;
  KeysDirty = 1;
  if (!OrderByDifficulty() || !BuildSessions()) return 0;
  PlaceAll(plan, connections);
  return 1;
}
