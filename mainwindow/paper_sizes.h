// The paper sizes the timetable print dialog offers, in millimetres; the
// table ends with a row of width 0. Names are CP1252 ("\xD7" is the
// multiplication sign).
#pragma once

struct TPaperSize {
  char Name[40];
  float Width;
  float Height;
};

constexpr int PaperSizeCount = 43;
extern const TPaperSize PaperSizes[PaperSizeCount + 1];
