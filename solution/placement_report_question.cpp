// The placement report's dialog, asked the same way by every command
// that weighs a move.
#include <algorithm>

#include "solution/manual_placement.h"
#include "solution/placement_rules.h"
#include "solution/selection.h"

std::function<int(const TPlacementReport& report)> PlacementReportDialog;

namespace {

// What a solution window's activation renews (it selects the stored
// session again): the session or text to place and its description.
class TKeptSelection {
 public:
  TKeptSelection() : session_(SessionToPlace), text_(FreeTextToPlace), start_(DescStart) {
    for (int i = 0; i < FieldCount; ++i) std::copy_n(Fields()[i], DescSize, fields_[i]);
    std::copy_n(DescPosition, sizeof DescPosition, position_);
  }
  ~TKeptSelection() {
    SessionToPlace = session_;
    FreeTextToPlace = text_;
    DescStart = start_;
    for (int i = 0; i < FieldCount; ++i) std::copy_n(fields_[i], DescSize, Fields()[i]);
    std::copy_n(position_, sizeof DescPosition, DescPosition);
  }
  TKeptSelection(const TKeptSelection&) = delete;
  TKeptSelection& operator=(const TKeptSelection&) = delete;

 private:
  static constexpr int FieldCount = 8;
  static char* const* Fields() {
    static char* const fields[FieldCount] = {DescSubject, DescTeacher, DescGroup,       DescRoom,
                                             DescLength,  DescType,    DescTeacherList, DescRoomList};
    return fields;
  }
  int session_;
  TFreeTextRec text_;
  int start_;
  char fields_[FieldCount][DescSize];
  char position_[sizeof DescPosition];
};

}  // namespace

// A floating window that the dialog's closing activates again selects
// anew: what the report weighed stays what is put and described, as in
// the docked window, which is never activated.
int AskPlacementReport(const TPlacementReport& report) {
  if (!PlacementReportDialog) return 2;
  const TKeptSelection kept;
  return PlacementReportDialog(report);
}
