// The one entry of every generation: the model refreshed from the data
// window, the incident table emptied, the generation window shown
// modally, then the solution window and the incidents of the run.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class TFormGenerar;
class TFormIncidencias;

// Runs the mode ("PonerTodas", "PonerNoColocadas", "PonerEditada",
// "PonerDesplazadas", "MoverNoCondic", "MoverMarcadas", "MoverEditada");
// returns when the windows it opened are closed. Nothing happens without
// a data window.
void RunGeneration(const char* mode);

// The open windows; null while none is open.
extern TFormGenerar* FormGenerar;
extern TFormIncidencias* FormIncidencias;
// Group Ids of the mini-grid's rows, in the order of the group table.
extern std::vector<int> MiniGridGroups;
extern int MiniGridRows;
// A seed for the run instead of the clock (benchmarks and tests).
extern std::optional<uint32_t> FixedGenerationSeed;

// Gives the main window's generation commands their entry and the
// generation wizard.
void RegisterGenerationWindow();
// Takes them back (tests).
void UnregisterGenerationWindow();
