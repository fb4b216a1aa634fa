/*
 * Defines the globals of run control with the values they hold until a window or a run sets them;
 * the teacher caches start empty.
 */
#include "generation/run_control.h"

std::string ModeName;
int GenerationState = RunGoing;
int CurrentSession = 0;
int LoopResumeSession = 0;
int LastAttemptedSession = -1;
int EditedSessionAtOpen = -1;
double StopStamp = NoStopStamp;
int StoppedByUser = 0;
int PlacingMode = 1;
int SecondPass = 0;
int RegeneratingRun = 0;
int MaxMinutesPerSession = 0;
int StopSeconds = 10;
int SearchMemory = 0;
int IncidentLogged = 0;

std::vector<int> TeacherHoursCache;
std::vector<int> TeacherShortDays;
