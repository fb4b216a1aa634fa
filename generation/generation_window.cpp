/*
 * Gives the search one window to talk to, whether or not a real one is open. GenerationWindow
 * picks the installed object or the static headless one, which records calls and runs scripted
 * callbacks. A stop travels through the run-control globals, not through a return value, so the
 * search notices it at its next look at GenerationState.
 */
#include "generation/generation_window.h"

#include <chrono>

#include "generation/run_control.h"

namespace {

THeadlessGenerationWindow headless;
TGenerationWindow* installed = nullptr;

long long SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void TGenerationWindow::SetLabel(TGenLabel label, const std::string& text) {
  std::string& shown = labels_[static_cast<size_t>(label)];
  if (shown == text) return;
  // Stored before the notification, so a handler that calls Label already gets the new text.
  shown = text;
  LabelChanged(label, text);
}

const std::string& TGenerationWindow::Label(TGenLabel label) const {
  return labels_[static_cast<size_t>(label)];
}

void THeadlessGenerationWindow::ProcessGenerationMessages(bool) {
  ++ProcessCalls;
  // With ProcessEvery 3 the callback runs on calls 3, 6 and 9; zero or less turns it off and keeps
  // the remainder from dividing by zero.
  if (OnProcessMessages && ProcessEvery > 0 && ProcessCalls % ProcessEvery == 0) OnProcessMessages();
}

void THeadlessGenerationWindow::BPararClick() { StopRequested(*this); }

void THeadlessGenerationWindow::ReadGenerationConditions() {
  ++ConditionReads;
  if (OnReadConditions) OnReadConditions();
}

void THeadlessGenerationWindow::StartSessionClock() {
  SessionClockRunning = true;
  ++SessionClockStarts;
}

int THeadlessGenerationWindow::ChooseCombination() {
  ++CombinationReviews;
  if (CombinationChoices.empty()) return 0;
  const int choice = CombinationChoices.front();
  CombinationChoices.pop_front();
  return choice;
}

void THeadlessGenerationWindow::Clear() {
  // Emptying labels through SetLabel adds entries to LabelChanges, so that list has to be cleared
  // afterwards.
  for (int l = 0; l < static_cast<int>(TGenLabel::Count); ++l) SetLabel(static_cast<TGenLabel>(l), "");
  OnProcessMessages = nullptr;
  ProcessEvery = 1;
  OnReadConditions = nullptr;
  CombinationChoices.clear();
  ProgressShown.clear();
  LabelChanges.clear();
  ProcessCalls = MiniGridInvalidations = ConditionReads = SessionClockStarts = 0;
  CombinationReviews = 0;
  SessionClockRunning = false;
  Buttons = TGenButtons::Stopped;
  SoundPlaying.clear();
  TotalTime = 0;
  FinishedUnplaced = -1;
  WindowCloses = DataWindowShows = ProjectSaves = 0;
}

TGenerationWindow& GenerationWindow() { return installed ? *installed : headless; }

// The pointer is kept without ownership: a window must be replaced here before it is destroyed.
TGenerationWindow* SetGenerationWindow(TGenerationWindow* w) {
  TGenerationWindow* previous = &GenerationWindow();
  installed = w;
  return previous;
}

THeadlessGenerationWindow& HeadlessGenerationWindow() { return headless; }

void StopRequested(TGenerationWindow& window) {
  StopStamp = NoStopStamp;
  StoppedByUser = 1;
  window.ShowButtons(TGenButtons::Stopped);
  GenerationState = RunStop;
  window.StopSessionClock();
}

TYieldThrottle::TYieldThrottle(std::function<long long()> milliseconds, int interval)
    : milliseconds_(milliseconds ? std::move(milliseconds) : SteadyMilliseconds),
      interval_(interval) {}

// last_ moves only when a yield is granted. With interval 20 and a yield at 100, a call at 119 is
// refused and one at 120 granted.
bool TYieldThrottle::Due() {
  const long long now = milliseconds_();
  if (yielded_ && now - last_ < interval_) return false;
  yielded_ = true;
  last_ = now;
  return true;
}
