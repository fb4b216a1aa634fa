// What the paper cannot hold is said before the preview, never cut off
// silently: columns are fitted to the page's width where they can be, the
// parts left out are named, and a report with nothing to print says so.
#pragma once

#include <string>
#include <vector>

class TReport;

// Column widths fitted into room, in order. Widths that fit are kept;
// otherwise the widest columns are narrowed to one common width, none
// below its given floor, and when the floors alone overflow, the columns
// from the first that does not fit on are left out (width 0).
std::vector<double> FitColumnWidths(const std::vector<double>& widths, const std::vector<double>& given,
                                    double room);

// The report's pages: "nothing to print" when it has none; else the
// parts left out by the paper's width are named (the language file's key
// and Spanish text with one %s for the names) and the preview is shown.
void PreviewWhatFits(TReport& report, const std::vector<std::string>& leftOut = {}, const char* key = nullptr,
                     const char* text = nullptr);
