/*
 * Turns a number k into one ordering of 0..n-1, choosing from the last place back by dividing k by
 * factorials, so that counting k steps through the orderings.
 */
#include <algorithm>

#include "kernel/connection_grids.h"

namespace {

constexpr int MaxPermuted = 20;

}  // namespace

uint32_t Factorial(int n) {
  uint32_t f = 1;
  for (int i = 2; i <= n; ++i) f *= static_cast<uint32_t>(i);
  return f;
}

void NthPermutation(int n, uint32_t k, unsigned char* out) {
  if (!out || n < 1) return;
  n = std::min(n, MaxPermuted);
  // Not a mere shortcut: k = 0 gives 0, 1 here, where the loop would give 1, 0.
  if (n <= 2) {
    out[0] = static_cast<unsigned char>(n == 2 && k != 0);
    if (n == 2) out[1] = static_cast<unsigned char>(k == 0);
    return;
  }
  unsigned char left[MaxPermuted];
  for (int i = 0; i < n; ++i) left[i] = static_cast<unsigned char>(i);
  int count = n;
  for (int position = n - 1; position >= 0; --position) {
    // With n = 3 and k = 3 the picks are 1, 1, 0, so out becomes 0, 2, 1.
    const uint32_t f = Factorial(position);
    const int pick = std::min<uint32_t>(f ? k / f : 0, count - 1);
    if (f) k %= f;
    out[position] = left[pick];
    std::copy(left + pick + 1, left + count, left + pick);
    --count;
  }
}
