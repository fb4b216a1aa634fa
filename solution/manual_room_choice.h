// The room of a member whose room is to be chosen, for a manual move:
// asked of the user in the room dialog unless any free room will do.
#pragma once

// NoFitFlag when no room could be had (the dialog cancelled, the typed
// room taken, no free room for "any"), else 0.
int ChooseManualRoom(int member, int start, int span);
