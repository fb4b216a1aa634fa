// What the search reads of the rings at every test and a run does not
// change: each session's ring head, and for a ring that closes on itself
// its members and size. Computed on first use while a run goes on, and
// forgotten where the rings change (a new arrangement of a flexible
// connection, sessions built again). Outside a run every answer comes
// from a fresh walk, so that edits between runs are always seen.
#pragma once

// Opens the index for the length of a run; scopes nest.
class TRingIndexScope {
 public:
  TRingIndexScope();
  ~TRingIndexScope();
  TRingIndexScope(const TRingIndexScope&) = delete;
  TRingIndexScope& operator=(const TRingIndexScope&) = delete;
};

// The rings changed: everything is computed again on next use.
void ForgetRingIndex();

// ChainHead(session).
int RingHead(int session);
// A number shared by exactly the members of session's ring when the ring
// closes on itself; -1 when it does not, when no run goes on, or for an
// index outside the session list.
int RingId(int session);
// The number of members ForEachRingMember visits from session.
int RingSize(int session);
