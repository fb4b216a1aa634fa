// The hours and lines a cell layout shows, kept inside the week: a layout
// stored with another project's week keeps its bytes but shows this one;
// a first hour outside the week shows from hour 1.
#pragma once

#include "kernel/model_records.h"

struct TShownHours {
  int First;  // 1..HourCount
  int Last;   // First..HourCount
  int Lines;  // 1..10
  int Count() const { return Last - First + 1; }
};

TShownHours ShownHours(const TCellLayout& layout);
