// Shell sort over callbacks and the k-subset enumerator.
#pragma once

#include <functional>

// Sorts items 0..n-1 so that compare(i, j) <= 0 for i before j.
void ShellSort(int n, const std::function<int(int, int)>& compare,
               const std::function<void(int, int)>& swap);
// Advances the increasing k-subset of 0..n-1 in buf to the next one in
// colex order; returns n minus the element that grew, <= 0 when exhausted.
int NextCombination(unsigned char* buf, int n, int k);
