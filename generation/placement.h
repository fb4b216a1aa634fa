// The placement of one session's ring during a run: the search in its
// two forms, the alternatives tried when it fails, and the failure banner.
#pragma once

// 1 placed, 0 not placed. previousSlot: the head slot the ring had before
// the run took it out (Mover* modes), -1 in the Poner* modes.
int PlaceSessionWithAlternatives(int session, int previousSlot);
int SearchPlacement(int session, int previousSlot);
int SearchWithRelaxation(int session, int previousSlot);
void ShowCannotPlace(int session);

// One step of a search: the locks and the tentative room layers cleared,
// the root block allocated and set up as SearchRoot at the power level.
// Null when memory is short (message shown, the run stopped).
struct TSearchNode;
TSearchNode* BeginSearchStep(int session, int previousSlot, int power);
void EndSearchStep(TSearchNode* root);
