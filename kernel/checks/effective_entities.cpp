// The entities a session's placement occupies, as the carry-over reads them.
#include <algorithm>

#include "kernel/checks/regeneration_steps.h"
#include "kernel/model.h"
#include "kernel/window_services.h"

namespace {

bool Names(const TEntityRec* records, bool (*isReal)(int), int i) {
  return records && isReal(i) && records[i].Id != NoneId;
}

int Effective(const TEntityRec* records, bool (*isReal)(int), int reassigned, int plain,
              int chosen, bool chosenAlways) {
  if (Names(records, isReal, reassigned)) return reassigned;
  if (Names(records, isReal, plain)) return plain;
  if ((chosenAlways || plain == ChooseId) && Names(records, isReal, chosen)) return chosen;
  return -1;
}

}  // namespace

int CarriedGroup(const TSessionRec& s) {
  return Effective(Groups, IsRealGroup, s.ReassignedGroup, s.Group, NoneId, false);
}

int CarriedTeacher(const TSessionRec& s, bool chosenAlways) {
  return Effective(Teachers, IsRealTeacher, s.ReassignedTeacher, s.Teacher, s.ChosenTeacher,
                   chosenAlways);
}

int CarriedRoom(const TSessionRec& s, bool chosenAlways) {
  return Effective(Rooms, IsRealRoom, s.ReassignedRoom, s.Room, s.ChosenRoom, chosenAlways);
}

int SlotsInStartDay(const TSessionRec& s) {
  const int day = 2 * std::max(HourCount, 1);
  const int dayEnd = (s.Start / day + 1) * day;
  return std::clamp(std::min<int>(s.Length, dayEnd - s.Start), 0, SlotsPerWeek - s.Start);
}

void ShowRegenerationProgress(int i) {
  if (LastSession <= 0) return;
  const int percent = static_cast<int>(static_cast<long long>(i) * 100 / LastSession);
  if (percent % 2 == 0) KernelWindow().SetMeterPercent(percent);
}
