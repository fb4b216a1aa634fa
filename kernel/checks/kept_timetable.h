// The session list and its free texts, kept while the sessions are built
// again, to be brought back when the building fails.
#pragma once

#include <vector>

#include "kernel/checks/regeneration_steps.h"
#include "kernel/model_records.h"

class TKeptTimetable {
 public:
  // Copies the sessions 0..LastSession (with room for 100 more records)
  // and the free texts; Held() is false when memory was short.
  TKeptTimetable();
  ~TKeptTimetable();
  TKeptTimetable(const TKeptTimetable&) = delete;
  TKeptTimetable& operator=(const TKeptTimetable&) = delete;

  bool Held() const { return sessions_.Records != nullptr; }
  TOldSessions Sessions() const { return sessions_; }
  // The sessions and free texts as they were, with the grids and the
  // teachers' counts entered from them again.
  void BringBack() const;

 private:
  TOldSessions sessions_;
  std::vector<TFreeTextRec> freeTexts_;
};
