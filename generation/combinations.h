// Change combinations: the complete solutions that the advanced search
// finds for one session, valued, sorted and applied. Records 0..199 hold
// the stored ones; record 200 is the working record, whose moves are also
// the displaced sessions of a manual move.
#pragma once

constexpr int MovesPerCombination = 200;
constexpr int StoredCombinations = 200;
constexpr int WorkingCombination = 200;
// A move whose Session is this stands for a free text.
constexpr int FreeTextMove = 20000;

struct TCombinationMove {
  int Session;   // ring head
  int ToSlot;    // head slot after the change; -1 none
  int FromSlot;  // head slot before the change; -1 was not placed
};

struct TCombinationRec {
  TCombinationMove Moves[MovesPerCombination];
  int MoveCount;
  float GapsPart;
  float PreferencePart;
  float ProhibitedPart;
  float ConditionPart;
  float MinSessionsPart;
  float PonderationPart;
  float AlternationPart;
  float Total;  // weighted valuation; lower is better
  int Spare;
};

extern TCombinationRec Combinations[StoredCombinations + 1];
extern int CombinationCount;
// The working record under the names of the solution view.
extern TCombinationMove (&DisplacedSessions)[MovesPerCombination];
extern int& DisplacedCount;

struct TSearchNode;

int SearchWithCombinations(int session, int previousSlot);
// Records the solution the tree now holds, unless it needs more moves
// than a record holds or a stored record begins with the same moves.
void StoreCombination(TSearchNode* root);
// Appends the moves of a block and of its children, depth first; false
// when they do not fit the working record.
bool AppendTreeMoves(const TSearchNode* block);
int CompareCombinations(int i, int j);
void SwapCombinations(int i, int j);
// Puts a stored combination into effect; 1 when the ring of its first
// move (the session being placed) is placed afterwards.
int ApplyCombination(int k);
