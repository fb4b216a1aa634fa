// Whether a ring that is out of the grids fits back at a start under the
// teachers, groups and rooms its members name now, and what is in the way.
#pragma once

struct TRingClash {
  int Member = -1;  // the member the grids refuse; -1 when the ring fits
  int Kind = 0;     // 0 teacher, 1 group, 2 room
  int Entity = -1;
  int Holder = -1;  // the session in the way, or NoRoomLayer
};

// The room takes no ring at that time.
constexpr int NoRoomLayer = -2;

TRingClash FindRingClash(int ring, int start);
