/*
 * Computes column widths that a page can hold and runs the last steps of a printout: make the
 * pages, name what was left out, show the preview. The width functions only calculate; moving the
 * columns is left to the caller.
 */
#include "printing/paper_fit.h"

#include <algorithm>
#include <numeric>

#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/main_form.h"
#include "mainwindow/print_entries.h"
#include "platform/core/message_box.h"
#include "platform/reports/report.h"

namespace {

// Total width with every column narrowed to at most cap, none below its floor.
double WidthCapped(const std::vector<double>& widths, const std::vector<double>& floors, double cap) {
  double total = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) total += std::max(floors[i], std::min(widths[i], cap));
  return total;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

// A floor above a column's width leaves that column as it is.
std::vector<double> FitColumnWidths(const std::vector<double>& widths, const std::vector<double>& given,
                                    double room) {
  if (std::accumulate(widths.begin(), widths.end(), 0.0) <= room) return widths;
  std::vector<double> floors(widths.size());
  for (std::size_t i = 0; i < widths.size(); ++i) floors[i] = std::min(widths[i], given[i]);
  std::vector<double> fitted(widths.size(), 0);
  // A cap of 0 gives the sum of the floors, the least total that a cap can reach.
  if (WidthCapped(widths, floors, 0) > room) {
    double used = 0;
    // The first column that does not fit ends the row, even if a later one would fit: floors 40,
    // 50, 30 in room 80 give 40, 0, 0.
    for (std::size_t i = 0; i < widths.size() && used + floors[i] <= room; ++i) used += fitted[i] = floors[i];
    return fitted;
  }
  // Halving closes in on the largest cap that fits: widths 100, 60, 40 with floors of 20 in room
  // 160 end at about 60. low always holds a cap that fits, so the result is built from it.
  double low = 0, high = *std::max_element(widths.begin(), widths.end());
  for (int step = 0; step < 60; ++step) {
    const double cap = (low + high) / 2;
    (WidthCapped(widths, floors, cap) <= room ? low : high) = cap;
  }
  for (std::size_t i = 0; i < widths.size(); ++i) fitted[i] = std::max(floors[i], std::min(widths[i], low));
  return fitted;
}

void PreviewWhatFits(TReport& report, const std::vector<std::string>& leftOut, const char* key, const char* text) {
  // The pages are made first, so an empty report is told only that, with no word about columns.
  if (!report.Prepare()) {
    SayNothingToPrint();
    return;
  }
  if (!leftOut.empty() && key) {
    std::string message = LookupFormat(key, text);
    if (const std::size_t at = message.find("%s"); at != std::string::npos) message.replace(at, 2, Joined(leftOut));
    ShowMessageBox(message.c_str(), CaptionWarning, MB_OK | MB_ICONEXCLAMATION);
  }
  report.PreviewModal();
}
