// The process-wide clock that timers, the generator's seed and the backup
// timer read. It runs on real time unless a test freezes it; a frozen
// clock moves only when the test advances it.
#pragma once

#include <cstdint>

struct TClockTime {
  int Year = 2000;
  int Month = 1;  // 1..12
  int Day = 1;    // 1..31
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
  int WeekdayFromMonday = 0;  // 0 = Monday .. 6 = Sunday; ignored on input
};

// Milliseconds of a count that never goes back (like a tick count).
std::int64_t ClockMilliseconds();
// The current local date and time.
TClockTime ClockNow();

// Freezes the clock at the local time given; the millisecond count keeps
// the value it has.
void SetTestClock(const TClockTime& at = {2024, 9, 2, 8, 0, 0, 0});
// Moves a frozen clock forward (both the count and the date-time).
void AdvanceClock(std::int64_t milliseconds);
// Back to real time.
void UseRealClock();
bool ClockIsFrozen();
