// A "PonerTodas" run driven without a person, as the benchmarks, the
// headless driver and the whole-program tests run it: Generar pressed,
// the automatic restarts without their pause, the first question (check
// the warnings too?) answered No and the others with their default.
#pragma once

#include <cstdint>

class TForm;

// The modal hook that plays the user of the generation window.
void DriveGenerationWindow(TForm& form);
// RunGeneration("PonerTodas") with the random generator seeded by seed.
void RunDrivenGeneration(std::uint32_t seed);
