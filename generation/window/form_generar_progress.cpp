// What the run shows in the generation window: the counters and banner of
// each session, the memory, the mini-grid, the clocks and the buttons.
// Nothing here reads the global FormGenerar.
#include <string>

#include "generation/run_control.h"
#include "generation/session_description.h"
#include "generation/window/form_generar.h"
#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"

namespace {

bool RealSession(int s) {
  return s >= 0 && s < SessionCapacity && Sessions[s].Assignment >= 0 &&
         Sessions[s].Assignment < AssignmentCapacity;
}

// "PonerTodas" counts the sessions still to be handed to the search as
// unplaced; every other mode counts those without a place.
int UnplacedCount(int s) {
  const bool fresh = ModeName == "PonerTodas";
  int n = fresh ? s : 0;
  for (int i = fresh ? s + 1 : 0; i <= LastSession && i < SessionCapacity; ++i)
    if (RealSession(i) && Sessions[i].Start == -1) ++n;
  return n;
}

}  // namespace

void TFormGenerar::ShowGenerationProgress(int s) {
  labTotSes->SetCaption(std::to_string(LastSession + 1));
  labActSes->SetCaption(std::to_string(s + 1));
  SetLabel(TGenLabel::CombEncontradas, "0");
  labSinColSes->SetCaption(std::to_string(UnplacedCount(s)));
  if (SecondPass == 1)
    LookupText("SRepasando1", "*\\n * *   R E P A S A N D O   1  * *\\n", TextBuffer);
  else if (RegeneratingRun)
    LookupText("SRegenerando", "*\\n * *   R E G E N E R A N D O   * *\\n", TextBuffer);
  else
    LookupText("Sgenerando", "*\\n * *     G E N E R A N D O     * *\\n", TextBuffer);
  char description[DescriptionSize] = "";
  if (s >= 0 && s < SessionCapacity) DescribeSession(Sessions[s], description);
  SetLabel(TGenLabel::TextoGen, std::string(TextBuffer) + "* " + description + "  *\n*");
}

// The search calls this for every candidate: the memory figure and the
// window's events follow at most once per throttle interval (painting the
// label at every candidate cost more than the search), and the figure left
// pending shows when the run returns.
void TFormGenerar::ProcessGenerationMessages(bool fromSearch) {
  pendingMemory_ = SearchMemory;
  if (fromSearch && !throttle_.Due()) return;
  ShowPendingMemory();
  RepaintMiniGridIfStale();
  Application->ProcessMessages();
}

void TFormGenerar::ShowPendingMemory() {
  if (pendingMemory_ < 0) return;
  labMemDisp->SetCaption(std::to_string(static_cast<long long>(pendingMemory_) * 100));
  pendingMemory_ = -1;
}

void TFormGenerar::SetYieldInterval(int milliseconds) { throttle_ = TYieldThrottle({}, milliseconds); }

// During a run the grid is repainted when the window's events run: the
// labels repainted for every session would otherwise repaint it as well.
void TFormGenerar::InvalidateMiniGrid() {
  miniGridStale_ = true;
  if (!Running()) RepaintMiniGridIfStale();
}

void TFormGenerar::RepaintMiniGridIfStale() {
  if (!miniGridStale_) return;
  miniGridStale_ = false;
  if (DGCuadritos->Showing()) DGCuadritos->Invalidate();
}

void TFormGenerar::DGCuadritosDrawCell(TComponent*, int c, int r, TRect rect, TGridDrawState) {
  if (r < 0 || r >= MiniGridRows || c < 0) return;
  const int group = MiniGridGroups[r];
  const int slot = HalfHourMode ? c : 2 * c;
  const int* grid = group >= 0 && group < GroupCapacity ? GridOf(Groups[group]) : nullptr;
  const int x = grid && slot < SlotsPerWeek ? grid[slot] : -1;
  TCanvas& canvas = DGCuadritos->Canvas();
  if (x < 0 || x >= SessionCapacity) {
    canvas.Brush.Color = 14008331;
  } else {
    const int subject = Sessions[x].Subject;
    // A session without a subject name shows white.
    canvas.Brush.Color = subject >= 0 && subject < SubjectNameCapacity ? SubjectNames[subject].BackColor : clWhite;
  }
  canvas.FillRect(rect);
}

void TFormGenerar::ShowButtons(TGenButtons set) {
  const bool running = set == TGenButtons::Running || set == TGenButtons::SecondPass;
  BParar->SetVisible(running);
  BSigSes->SetVisible(set == TGenButtons::Running);
  BGenerar->SetVisible(set == TGenButtons::Stopped);
  BSalir->SetVisible(set == TGenButtons::Stopped || set == TGenButtons::Finished);
}

void TFormGenerar::ShowRunFinished(int unplaced) {
  OvcClockTotal->Stop();
  pendingMemory_ = -1;
  labActSes->SetCaption("0");
  labMemDisp->SetCaption("1048576");
  labSinColSes->SetCaption(std::to_string(unplaced));
}

void TFormGenerar::CloseGenerationWindow() { Close(); }

void TFormGenerar::ShowDataWindow() { OpenDataWindow(0); }

void TFormGenerar::SaveProject() {
  if (MainForm) MainForm->MSalvarDatosClick(this);
}

void TFormGenerar::StartSessionClock() { OvcClockSesion->Start(); }

void TFormGenerar::StopSessionClock() { OvcClockSesion->Stop(); }

double TFormGenerar::TotalClockTime() { return OvcClockTotal->ElapsedMilliseconds() / 86400000.0; }

void TFormGenerar::LabelChanged(TGenLabel label, const std::string& text) {
  TLabel* target = nullptr;
  switch (label) {
    case TGenLabel::Pot: target = labPot; break;
    case TGenLabel::Pond: target = labPond; break;
    case TGenLabel::Alter: target = labAlter; break;
    case TGenLabel::Contig: target = labContig; break;
    case TGenLabel::Prefer: target = labPrefer; break;
    case TGenLabel::Prohib: target = labProhib; break;
    case TGenLabel::TextoGen: target = labTextoGen; break;
    case TGenLabel::CombEncontradas: target = labCombEncontradas; break;
    case TGenLabel::Count: break;
  }
  if (target) target->SetCaption(text);
}
