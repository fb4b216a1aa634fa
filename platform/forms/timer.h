// Timers on the settable clock of platform/core: a timer fires when the
// clock has moved Interval milliseconds past its start or its last firing,
// at the next ProcessMessages or turn of a message loop. A test freezes the
// clock, advances it and calls ProcessMessages; nothing waits.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/events.h"

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  TNotifyEvent OnTimer;

  // Fires when due; used by ServiceTimers.
  void Service(std::int64_t now);

 private:
  bool enabled_ = true;
  int interval_ = 1000;
  std::int64_t due_ = 0;
  bool firing_ = false;
  void Restart();
};

// Fires every timer that is due.
void ServiceTimers();
