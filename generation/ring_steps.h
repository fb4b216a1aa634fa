// Small ring helpers of the placement and the run loops. The rings of the
// session list lie on consecutive indices: the lowest member's Next is the
// highest index, every other member's Next the index below it.
#pragma once

// 1 when every real member of a's ring has a member in b's ring with the
// same Assignment and Length; 1 when a == b; 0 when either is negative.
int SameLessonShape(int a, int b);
// The top member of the ring below n's ring (-1 below the first ring); a
// negative index comes back unchanged.
int SkipToPrevChain(int n);
// Steps up from n while Next(n) = n - 1 and returns the index after the
// one it stopped at; a negative index comes back unchanged.
int StepAboveChain(int n);
// Set and clear the search lock (Flags bit 4) on the real members.
void LockChain(int session);
void UnlockChain(int session);
