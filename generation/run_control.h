// The globals through which the generation window, its run loops and the
// search steer each other. They outlive the window: the window's create
// handler resets the ones that start a window afresh.
#pragma once

#include <string>
#include <vector>

// GenerationState values.
constexpr int RunGoing = 0;
constexpr int RunStop = 1;
constexpr int RunSkip = 2;
constexpr int RunStopAfterChange = 3;
// CurrentSession when the search asks the run loop to end.
constexpr int SearchAbandoned = -111;

extern std::string ModeName;  // compared with the mode names exactly
extern int GenerationState;
extern int CurrentSession;
extern int LoopResumeSession;
extern int LastAttemptedSession;
extern int EditedSessionAtOpen;
// The total clock's time of the last stop on an unplaceable session, in
// days; NoStopStamp when there is none. A stop at time 0 is a real stop.
constexpr double NoStopStamp = -1;
extern double StopStamp;
extern int StoppedByUser;
extern int PlacingMode;  // 1 in the Poner* modes, 0 in the Mover* modes
extern int SecondPass;
extern int RegeneratingRun;
extern int MaxMinutesPerSession;
extern int StopSeconds;
extern int SearchMemory;  // bytes held by the search
extern int IncidentLogged;

// Caches of the minimum-sessions test, one entry per teacher; -1 = not
// computed in this run.
extern std::vector<int> TeacherHoursCache;
extern std::vector<int> TeacherShortDays;

// Resets what a run starts from: the teacher caches, the incidents
// already logged, the per-run caches of the search; stores the mode and
// seeds the random generator from the clock. RunGeneration calls it;
// tests and benchmarks call it and then seed the generator themselves.
void PrepareGenerationRun(const char* mode);
