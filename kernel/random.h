// The program's one random generator. The generation seeds it from the
// clock at the start of a run; tests and benchmarks seed it themselves, so
// that a fixed seed gives the same timetable on every machine.
#pragma once

#include <cstdint>

void SeedRandom(uint32_t seed);
// A value in 0..n-1; 0 when n is not positive.
int Random(int n);
