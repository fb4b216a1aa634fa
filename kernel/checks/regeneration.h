// Carrying a timetable over onto a session list rebuilt after the data
// were edited: every old ring that still has a counterpart in the new list
// lends it its placement; what no longer fits is left unplaced.
#pragma once

#include <vector>

#include "kernel/model_records.h"
#include "kernel/rings.h"

// 1 when the sessions were rebuilt and the timetable carried over; 0 when
// memory was short or the checks or the session building failed, and then
// the old timetable is back as it was.
int RegenerateAfterEdit();

// Before the sessions are shown or read: when they are out of step with
// the data (SessionsInStep clear) and AutoReorganize is on, they are
// rebuilt by RegenerateAfterEdit, whose result is returned; else 1.
int RegenerateWhenOutOfStep();

// The new ring that matches the count old records starting at oldGroup
// (one old ring). mode 1 takes only an exact comparison, mode 2 any. On a
// match newIndex[j] and oldPosition[j] pair the members, count tells how
// many, and the result is the smallest comparison of the pairs; else 0.
// The lists hold at least count entries (MatchListSize for the older
// layouts' matchers). lines says whether rings of other lines may be taken;
// splitUnits bounds the lessons a split group may go to
// (MatchOldChainSplit). lineSessions, when given, are the new sessions of
// the old group's line in index order (else the whole list is searched).
int MatchOldChain(TSessionRec* oldGroup, int* newIndex, int* oldPosition, int* count, int mode,
                  TLineScope lines = TLineScope::AnyLine, int splitUnits = 0,
                  const std::vector<int>* lineSessions = nullptr);
