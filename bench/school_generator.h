// A large school built in code, for benchmarks and tests that need volume:
// groups with fifty lines each, normal and flexible connections, lines
// whose teacher is chosen from a teacher-assignment row, room lists and
// room patterns.
#pragma once

struct TSchoolShape {
  int Groups = 60;
  int Teachers = 120;
  int Rooms = 80;
  int Lines = 3000;            // spread evenly over the groups
  int Connections = 50;        // normal ones, four lines of one level each
  int FlexibleConnections = 10;  // six lines of one level each, on three levels
};

// Empties the data (AllocateModel must have run) and fills it, with a week
// of 5 days of 14 hours. Leaves KeysDirty set.
void BuildSchool(const TSchoolShape& shape = {});
