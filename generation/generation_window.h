// What the generation needs of its window. The window installs its own
// implementation while it is open; the headless one stands in for tests,
// benchmarks and any search run without a window. The search reaches the
// window only through the free functions at the end.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// The labels the search writes.
enum class TGenLabel { Pot, Pond, Alter, Contig, Prefer, Prohib, TextoGen, CombEncontradas, Count };

// Visible buttons: Running shows BParar and BSigSes and hides BGenerar and
// BSalir; Stopped is the reverse; SecondPass shows BParar alone and
// Finished BSalir alone.
enum class TGenButtons { Running, Stopped, SecondPass, Finished };

class TGenerationWindow {
 public:
  virtual ~TGenerationWindow() = default;

  // The progress display for the session about to be placed.
  virtual void ShowGenerationProgress(int session) = 0;
  // Shows SearchMemory and lets pending events run. fromSearch marks the
  // call made for every candidate slot, which may be throttled.
  virtual void ProcessGenerationMessages(bool fromSearch) = 0;
  virtual void InvalidateMiniGrid() = 0;
  // The stop button's handler.
  virtual void BPararClick() = 0;
  // Reads the conditions, power and weights from the window again.
  virtual void ReadGenerationConditions() = 0;
  virtual void ShowButtons(TGenButtons set) = 0;
  virtual void StartSessionClock() = 0;
  virtual void StopSessionClock() = 0;
  // Elapsed time of the total clock, in days.
  virtual double TotalClockTime() = 0;
  // Plays a WAV file of the current folder in a loop until stopped.
  virtual void PlayLoopingSound(const char* file) = 0;
  // The combination the user picks in the review: its index, -1 none,
  // -2 stop the run.
  virtual int ChooseCombination() { return 0; }

  // What the runs ask of the window and of the program around it.
  // The counters of a finished run: labActSes "0", labMemDisp 1048576,
  // labSinColSes the sessions left unplaced; the total clock stops.
  virtual void ShowRunFinished(int /*unplaced*/) {}
  // Closes the generation window once the run has returned.
  virtual void CloseGenerationWindow() {}
  // Brings the data window to the front (OpenDataWindow(0)).
  virtual void ShowDataWindow() {}
  // Saves the project as the main window's save command does.
  virtual void SaveProject() {}

  // Sets a label's text (CP1252); the window is told only of changes.
  void SetLabel(TGenLabel label, const std::string& text);
  const std::string& Label(TGenLabel label) const;

 protected:
  virtual void LabelChanged(TGenLabel label, const std::string& text) = 0;

 private:
  std::array<std::string, static_cast<size_t>(TGenLabel::Count)> labels_;
};

// Records every call; the stop handler acts on the run-control globals as
// the window's does. Events are "processed" by OnProcessMessages, at every
// call or every ProcessEvery-th call, so a test can stop or skip in the
// middle of a search.
class THeadlessGenerationWindow : public TGenerationWindow {
 public:
  void ShowGenerationProgress(int session) override { ProgressShown.push_back(session); }
  void ProcessGenerationMessages(bool fromSearch) override;
  void InvalidateMiniGrid() override { ++MiniGridInvalidations; }
  void BPararClick() override;
  void ReadGenerationConditions() override;
  void ShowButtons(TGenButtons set) override { Buttons = set; }
  void StartSessionClock() override;
  void StopSessionClock() override { SessionClockRunning = false; }
  double TotalClockTime() override { return TotalTime; }
  void PlayLoopingSound(const char* file) override { SoundPlaying = file ? file : ""; }
  int ChooseCombination() override;
  void ShowRunFinished(int unplaced) override { FinishedUnplaced = unplaced; }
  void CloseGenerationWindow() override { ++WindowCloses; }
  void ShowDataWindow() override { ++DataWindowShows; }
  void SaveProject() override { ++ProjectSaves; }
  // Back to the state of a new window: no records, no scripts.
  void Clear();

  std::function<void()> OnProcessMessages;
  int ProcessEvery = 1;
  std::function<void()> OnReadConditions;
  std::deque<int> CombinationChoices;  // answers of ChooseCombination; 0 when none is left

  std::vector<int> ProgressShown;
  std::vector<std::pair<TGenLabel, std::string>> LabelChanges;
  int ProcessCalls = 0;
  int MiniGridInvalidations = 0;
  int ConditionReads = 0;
  int SessionClockStarts = 0;
  int CombinationReviews = 0;
  bool SessionClockRunning = false;
  TGenButtons Buttons = TGenButtons::Stopped;
  std::string SoundPlaying;
  double TotalTime = 0;
  int FinishedUnplaced = -1;  // -1 until a run finished
  int WindowCloses = 0;
  int DataWindowShows = 0;
  int ProjectSaves = 0;

 protected:
  void LabelChanged(TGenLabel label, const std::string& text) override {
    LabelChanges.emplace_back(label, text);
  }
};

// The installed window; never null (the headless one by default).
TGenerationWindow& GenerationWindow();
// Installs w (null restores the headless one); returns the one in use.
TGenerationWindow* SetGenerationWindow(TGenerationWindow* w);
THeadlessGenerationWindow& HeadlessGenerationWindow();

// What the stop button does to the run: no automatic restart, the stopped
// buttons, GenerationState := 1 and the session clock stopped.
void StopRequested(TGenerationWindow& window);

// Lets a long loop yield to the window at most every interval, on a clock
// that never goes back; the first call always yields.
class TYieldThrottle {
 public:
  // By default on the process's steady clock, not on the settable one.
  explicit TYieldThrottle(std::function<long long()> milliseconds = {}, int interval = 20);
  bool Due();

 private:
  std::function<long long()> milliseconds_;
  int interval_;
  bool yielded_ = false;
  long long last_ = 0;
};

// The calls of the search into the window.
inline void ShowGenerationProgress(int session) { GenerationWindow().ShowGenerationProgress(session); }
inline void InvalidateMiniGrid() { GenerationWindow().InvalidateMiniGrid(); }
inline void BPararClick() { GenerationWindow().BPararClick(); }
inline void ReadGenerationConditions() { GenerationWindow().ReadGenerationConditions(); }
inline int ChooseCombination() { return GenerationWindow().ChooseCombination(); }
