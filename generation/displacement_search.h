// The recursive displacement search: the ring of each node of a block
// tries its candidate slots; where other rings are in the way it takes
// their place and places them again one level deeper.
#pragma once

struct TSearchNode;

// 1 when every non-empty node of the block was placed, else 0.
int SearchDisplacements(TSearchNode* block, int depth, int ponderation, int alternation,
                        int contiguity, int preference);
// Adds the head of session's ring to the first free entry of the list of
// 20 unless a member of the ring is among the first ten entries; 1 when
// added, 0 when present or the list is full.
int CollectDisplacedChain(int* list, int session);
