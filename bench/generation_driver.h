// A "PonerTodas" run driven without a person, as the benchmarks, the
// headless driver and the whole-program tests run it: Generar pressed,
// the automatic restarts without their pause, the first question (check
// the warnings too?) answered No and the others with their default.
#pragma once

#include <cstdint>
#include <string>

class TForm;
class TMainForm;

// The modal hook that plays the user of the generation window.
void DriveGenerationWindow(TForm& form);
// RunGeneration("PonerTodas") with the random generator seeded by seed.
void RunDrivenGeneration(std::uint32_t seed);

// The program without a screen, as the benchmarks and the driver use it:
// the application scripted and silent, the data module, the data and
// generation windows registered (register others before), the main window,
// the working tables in the current folder (the start folder), and the
// project opened as the open command opens it. Null when it cannot be
// opened (the reason on stderr, under the tool's name).
TMainForm* OpenProjectWithoutScreen(const std::string& project, const char* tool);
// Closes the windows and frees the main window and the data module.
void CloseProjectWithoutScreen(TMainForm* main);
