#include "platform/forms/timer.h"

#include <algorithm>
#include <vector>

#include "platform/core/clock.h"
#include "platform/forms/application.h"

namespace {

std::vector<TTimer*>& Timers() {
  static std::vector<TTimer*> timers;
  return timers;
}

}  // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  Timers().push_back(this);
  Restart();
}

TTimer::~TTimer() {
  auto& timers = Timers();
  timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void TTimer::SetInterval(int milliseconds) {
  interval_ = std::max(0, milliseconds);
  Restart();
}

void TTimer::Restart() { due_ = ClockMilliseconds() + interval_; }

void TTimer::Service(std::int64_t now) {
  // A handler that runs a message loop must not fire its own timer again.
  if (!enabled_ || interval_ == 0 || firing_ || now < due_) return;
  due_ = now + interval_;
  if (!OnTimer) return;
  firing_ = true;
  Dispatch([this] { OnTimer(this); });
  // The handler may have freed this timer.
  auto& timers = Timers();
  if (std::find(timers.begin(), timers.end(), this) != timers.end()) firing_ = false;
}

void ServiceTimers() {
  const std::int64_t now = ClockMilliseconds();
  // A handler may free timers: walk a copy and check each is still there.
  const std::vector<TTimer*> snapshot = Timers();
  for (TTimer* timer : snapshot)
    if (std::find(Timers().begin(), Timers().end(), timer) != Timers().end()) timer->Service(now);
}
