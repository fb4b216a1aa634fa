#include "kernel/random.h"

namespace {

// A linear congruential generator: cheap, and its sequence is the same on
// every platform and compiler.
uint32_t state = 0;

}  // namespace

void SeedRandom(uint32_t seed) { state = seed; }

int Random(int n) {
  if (n <= 0) return 0;
  state = state * 134775813u + 1u;
  return static_cast<int>((static_cast<uint64_t>(state) * static_cast<uint32_t>(n)) >> 32);
}
