// The generation runs, one per mode name: which sessions are handed to the
// search, in which order, and how a run ends.
#pragma once

// Fresh "PonerTodas": a new session list from the data, then the loop.
void StartFreshRun();
// Checks and regeneration before every other run, and the reorganisation
// command of the main window: 1 go on, 0 stop.
int CheckAndReorganize();
void RunPlacementLoop();  // "PonerTodas", fresh and resumed
void RunSecondPass();     // the leftovers of "PonerTodas" at power 1
void RunUnplacedLoop();   // "PonerNoColocadas"; body of the second pass
void PlaceEditedSession(int session);  // "PonerEditada"
void RunDisplacedLoop();               // "PonerDesplazadas"
void MoveEditedSession(int session);   // "MoverEditada"
void RunMoveUnfitLoop();               // "MoverNoCondic"
void RunMoveMarkedLoop();              // "MoverMarcadas"
// The end of a run that was not stopped: sound, banner, flags, backup.
void FinishGeneration();

// Assignments whose rings a manual move displaced, -1 after the last.
extern int DisplacedAssignments[205];
