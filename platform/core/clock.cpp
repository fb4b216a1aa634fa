/*
 * Keeps one mutex-guarded state from which both the millisecond count and the local date-time are
 * read. While running, the count comes from the steady clock plus an offset and the date-time from
 * the system clock; while frozen, both come from stored numbers that AdvanceClock moves together.
 * The public functions take the lock and the helpers do not, so a helper must not call a public
 * function: the mutex is not recursive.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace {

namespace chr = std::chrono;

// The date-time is held as local milliseconds since 1970-01-01 00:00, with
// no time zone, so a frozen clock needs no zone rules.
struct TClockState {
  bool Frozen = false;
  std::int64_t Ticks = 0;       // while frozen
  std::int64_t TickOffset = 0;  // keeps the count from going back on thawing
  std::int64_t LocalMilliseconds = 0;
};

std::mutex clockMutex;
TClockState state;

std::int64_t SteadyTicks() {
  return chr::duration_cast<chr::milliseconds>(chr::steady_clock::now().time_since_epoch())
      .count();
}

// Reads the shared offset without locking, so the caller must hold clockMutex.
std::int64_t RealTicks() { return SteadyTicks() + state.TickOffset; }

// Counts whole days since 1970 and adds the time of day: 2024-09-02 08:00 is day 19968, giving
// 1725264000000. The weekday is not read.
std::int64_t LocalMillisecondsOf(const TClockTime& t) {
  chr::sys_days day = chr::year{t.Year} / t.Month / t.Day;
  auto time = chr::hours{t.Hour} + chr::minutes{t.Minute} + chr::seconds{t.Second} +
              chr::milliseconds{t.Millisecond};
  return chr::duration_cast<chr::milliseconds>(day.time_since_epoch() + time).count();
}

std::int64_t RealLocalMilliseconds() {
  auto now = chr::system_clock::now();
  std::time_t whole = chr::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  auto sinceEpoch = chr::duration_cast<chr::milliseconds>(now.time_since_epoch()).count();
  // Adding 1000 before the second remainder keeps the result in 0..999 for a count before 1970
  // too: -1 gives 999.
  int ms = static_cast<int>(((sinceEpoch % 1000) + 1000) % 1000);
  return LocalMillisecondsOf({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                              local.tm_hour, local.tm_min, local.tm_sec, ms});
}

TClockTime ClockTimeOf(std::int64_t localMilliseconds) {
  chr::milliseconds total{localMilliseconds};
  // Rounds down, not towards zero, so the time of day is never negative: -1 ms becomes
  // 23:59:59.999 on 1969-12-31.
  chr::sys_days day = chr::floor<chr::days>(chr::sys_time<chr::milliseconds>(total));
  chr::year_month_day date{day};
  chr::hh_mm_ss<chr::milliseconds> time{total - day.time_since_epoch()};
  TClockTime t;
  t.Year = static_cast<int>(date.year());
  t.Month = static_cast<int>(static_cast<unsigned>(date.month()));
  t.Day = static_cast<int>(static_cast<unsigned>(date.day()));
  t.Hour = static_cast<int>(time.hours().count());
  t.Minute = static_cast<int>(time.minutes().count());
  t.Second = static_cast<int>(time.seconds().count());
  t.Millisecond = static_cast<int>(time.subseconds().count());
  t.WeekdayFromMonday = static_cast<int>(chr::weekday{day}.iso_encoding()) - 1;
  return t;
}

}  // namespace

std::int64_t ClockMilliseconds() {
  std::lock_guard lock(clockMutex);
  return state.Frozen ? state.Ticks : RealTicks();
}

TClockTime ClockNow() {
  std::lock_guard lock(clockMutex);
  return ClockTimeOf(state.Frozen ? state.LocalMilliseconds : RealLocalMilliseconds());
}

void SetTestClock(const TClockTime& at) {
  std::lock_guard lock(clockMutex);
  // Only the first freeze captures the count. A second call while frozen sets the date-time, even
  // backwards, and leaves the advanced count alone.
  if (!state.Frozen) state.Ticks = RealTicks();
  state.Frozen = true;
  state.LocalMilliseconds = LocalMillisecondsOf(at);
}

void AdvanceClock(std::int64_t milliseconds) {
  std::lock_guard lock(clockMutex);
  if (!state.Frozen || milliseconds <= 0) return;
  state.Ticks += milliseconds;
  state.LocalMilliseconds += milliseconds;
}

void UseRealClock() {
  std::lock_guard lock(clockMutex);
  // If the test ran ahead of real time, the offset absorbs the lead: frozen at 65000 with 7000
  // steady ticks, it becomes 58000 and the count resumes at 65000. This must precede clearing
  // Frozen.
  if (state.Frozen && state.Ticks > RealTicks()) state.TickOffset = state.Ticks - SteadyTicks();
  state.Frozen = false;
}

bool ClockIsFrozen() {
  std::lock_guard lock(clockMutex);
  return state.Frozen;
}
