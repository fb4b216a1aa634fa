// The placement report's dialog, asked the same way by every command
// that weighs a move.
#include "solution/manual_placement.h"

std::function<int(const TPlacementReport& report)> PlacementReportDialog;

int AskPlacementReport(const TPlacementReport& report) {
  return PlacementReportDialog ? PlacementReportDialog(report) : 2;
}
