// The start slots the search tries for a ring, in order of preference:
// day by day from the teacher's lightest day, every other day first, and
// within a day the preferred cells, the free ones from a random position,
// the softly marked ones, then those against preference and forbidden.
#pragma once

// Fills list (DayCount x HourCount x 2 entries, -1 = none) for the ring
// whose head is session.
void CandidateSlots(int session, int* list);
// Offers day x D + q once: added when its class is ch and every member
// fits the day there; the class is cleared either way.
void TakeCandidateSlot(int session, int day, int q, char* classes, char ch, int* list, int& n);
// 1 when the member started with its ring at position q stays on the day.
int FitsInDay(int member, int day, int q);
