/*
 * Clears what an earlier run left behind, reseeds the random numbers from the clock and records
 * the mode's name.
 */
#include <algorithm>
#include <cstdint>

#include "generation/incidents.h"
#include "generation/run_control.h"
#include "generation/search_caches.h"
#include "kernel/model.h"
#include "kernel/random.h"
#include "platform/core/clock.h"

void PrepareGenerationRun(const char* mode) {
  const size_t teachers = static_cast<size_t>(std::max(TeacherCapacity, 0));
  TeacherHoursCache.assign(teachers, -1);
  TeacherShortDays.assign(teachers, -1);
  ForgetLoggedIncidents();
  ResetSearchCaches();
  SeedRandom(static_cast<uint32_t>(ClockMilliseconds()));
  ModeName = mode ? mode : "";
  // No attempt yet, so TwinOfFailure cannot skip the first ring.
  LastAttemptedSession = -1;
  IncidentLogged = 0;
}
