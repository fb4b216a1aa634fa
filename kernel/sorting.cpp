/*
 * Sorts by index through callbacks, with gaps halving down to 1, and steps through k-subsets held
 * as bytes.
 */
#include "kernel/sorting.h"

void ShellSort(int n, const std::function<int(int, int)>& compare,
               const std::function<void(int, int)>& swap) {
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = 1; i <= n - gap; ++i) {
      for (int j = i; j >= 1 && compare(j - 1, j - 1 + gap) > 0; j -= gap)
        swap(j - 1, j - 1 + gap);
    }
  }
}

int NextCombination(unsigned char* buf, int n, int k) {
  if (!buf || k <= 0) return 0;
  int i = 0;
  // Consecutive low elements reset before the next one grows: 1, 2, 4 becomes 0, 3, 4.
  for (; i < k - 1 && buf[i + 1] == buf[i] + 1; ++i) buf[i] = static_cast<unsigned char>(i);
  ++buf[i];
  return n - buf[i];
}
