// The project-wide values of the general parameters besides the week's
// shape, gathered so that the dialog can show, compare and store them at
// once.
#pragma once

struct TGeneralOptions {
  int Breaks[6];
  int MaxPerDay;
  int MinPerDay;
  int HalfHour;
  int PrGrAsView;
  int UndeterminedTeachers;
  int RoomLists;
  int FlexibleConnections;
  int PreferenceMacros;
  int LockNames;

  bool operator==(const TGeneralOptions&) const = default;
};

// The values the model holds now.
TGeneralOptions CurrentGeneralOptions();
// Puts them into the model; DataModified is set when one of them changed.
void StoreGeneralOptions(const TGeneralOptions& options);
// Breaks packed to the left: after a break of 0 every break is 0.
bool BreaksPacked(const int (&breaks)[6]);
