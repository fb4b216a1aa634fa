// The lists, the session panel and the status line show the timetable as
// it is after every command that changed it. Every such command ends with
// the summary line; there the sessions and free texts are compared with
// what was shown last, and only a change brings the views up to date.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "solution/free_text_lookup.h"
#include "solution/selection.h"
#include "solution/window/cell_work.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/marco_soluc.h"

namespace {

class TWordDigest {
 public:
  void Add(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; bytes >= 8; bytes -= 8, p += 8) AddWord(p, 8);
    AddWord(p, bytes);
  }
  std::uint64_t Value() const { return value_; }

 private:
  void AddWord(const unsigned char* p, std::size_t bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, bytes);
    value_ = (value_ ^ word) * 0x9E3779B97F4A7C15ULL;
    value_ ^= value_ >> 32;
  }
  std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

// The session and free-text records as they lie: whatever a list, the
// panel or the status line shows of the timetable comes from them.
std::uint64_t TimetableRecordsDigest() {
  TWordDigest d;
  const int sessions = Sessions ? std::clamp(LastSession + 1, 0, SessionCapacity) : 0;
  d.Add(&sessions, sizeof sessions);
  if (sessions > 0) d.Add(Sessions, sizeof(TSessionRec) * static_cast<std::size_t>(sessions));
  if (FreeTexts) d.Add(FreeTexts, sizeof(TFreeTextRec) * static_cast<std::size_t>(std::max(FreeTextCapacity, 0)));
  return d.Value();
}

std::uint64_t ShownDigest = 0;

// The status line describes the stored selection where it lies now.
void DescribeSelectionAgain() {
  if (SelectedSession >= 0)
    SelectSession(SelectedSession);
  else if (SelectedFreeText >= 0)
    SelectFreeText(SelectedFreeText);
}

// On a timetable page the panel edits the cell clicked last: it shows what
// the cell holds now; a cell left empty keeps the lesson that left it.
void ShowPanelAgain(TMarcoSoluc& window) {
  TFormInfoSesion* panel = SessionPanel();
  if (!panel || !panel->Visible()) return;
  if (window.PageViewKind(window.PageControl->ActivePage()) != 0) {
    const int slot = panel->CellDay * HourCount * 2 + panel->CellHalf;
    const int session = OccupancyAt(panel->Rows, panel->CellRow, slot);
    const int freeText = FindFreeText(panel->CellDay, panel->CellHalf, panel->Rows, panel->CellRow);
    if (session >= 0 || freeText >= 0) {
      PanelSession = session;
      PanelFreeText = freeText;
    }
  }
  panel->ShowSelection();
}

}  // namespace

void ShowTimetableAsItIs() {
  const std::uint64_t now = TimetableRecordsDigest();
  if (!MainForm || now == ShownDigest) return;
  ShownDigest = now;
  InvalidateSolutionWindows();
  DescribeSelectionAgain();
  TMarcoSoluc* active = ActiveSolutionWindow();
  // The windows behind fill their lists without the panel; the one in
  // front last, its current row to the panel when that is shown (and so
  // hides no other tool).
  for (int slot = 0; slot < 10; ++slot) {
    auto* window = MainForm->SolutionSlotInUse[slot] ? dynamic_cast<TMarcoSoluc*>(ListaMarcoSoluc[slot]) : nullptr;
    if (window && window != active) window->RefillShownList(false);
  }
  if (active) {
    active->RefillShownList(SessionPanel() && SessionPanel()->Visible());
    ShowPanelAgain(*active);
  }
  // Showing a free text may have taken a free record.
  ShownDigest = TimetableRecordsDigest();
}
