// Creating and closing the generation window, and the run control: start
// or resume, stop, skip, leave, and the one-second timer.
#include <algorithm>

#include "generation/conditions.h"
#include "generation/ring_index.h"
#include "generation/run_control.h"
#include "generation/run_loops.h"
#include "generation/window/conf_gen_table.h"
#include "generation/window/form_generar.h"
#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "platform/db/table.h"
#include "storage/data_module.h"

TFormGenerar::TFormGenerar(TComponent* owner)
    : TForm(owner), previousWindow_(SetGenerationWindow(this)) {
  BuildComponents();
  OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  DoCreate();
}

// Windows come and go last in, first out; the one installed is put back.
TFormGenerar::~TFormGenerar() {
  if (&GenerationWindow() == this)
    SetGenerationWindow(previousWindow_ == &HeadlessGenerationWindow() ? nullptr : previousWindow_);
  DoDestroy();
  DestroyComponents();
}

void TFormGenerar::FormCreate(TComponent*) {
  for (TLabel* label : {labMemDisp, labTotSes, labActSes, labSinColSes, labPond, labAlter, labContig, labPrefer,
                        labProhib, labPot, labTextoGen, labCombEncontradas})
    label->SetCaption("");
  TrackBarPotencia->SetPosition(Potencia);
  LoadConditionTree();
  EdTiempoMaxSesion->SetValue(MaxMinutesPerSession);
  EdTiempoParada->SetValue(StopSeconds);
  CBGenAvanzada->SetChecked(AdvancedGeneration != 0);
  BParar->Hide();
  BSigSes->Hide();
  GenerationState = RunGoing;
  SearchMemory = 0;
  SecondPass = 0;
  CurrentSession = LoopResumeSession = LastSession;
  EditedSessionAtOpen = SelectedSession;
  Timer1->SetEnabled(true);
  ProcessGenerationMessages(false);
  FillMiniGridRows();
  if (DataMod && !DataMod->TablaConfGen->Active()) {
    EnsureConfGenTable();
    DataMod->TablaConfGen->Open();
  }
  // A table opens on its first record; the window shows, and a run reads,
  // the configuration in force.
  if (DataMod) StandOnWeightsInForce(*DataMod->TablaConfGen);
  DataSourceConfGen->SetDataSet(DataMod ? DataMod->TablaConfGen : nullptr);
  SizeMiniGrid();
}

// The rows of the mini-grid: the groups in the order of the group table,
// as many as the list holds.
void TFormGenerar::FillMiniGridRows() {
  MiniGridGroups.assign(static_cast<size_t>(std::max(GroupCapacity, 0)), -1);
  MiniGridRows = 0;
  if (!DataMod || !DataMod->TablaGrup->Active()) return;
  TTable* groups = DataMod->TablaGrup;
  for (groups->First(); !groups->Eof() && MiniGridRows < GroupCapacity; groups->Next()) {
    const int id = groups->FieldByName("ID")->AsInteger();
    if (id < GroupCapacity) MiniGridGroups[MiniGridRows++] = id;
  }
}

// Three pixels a cell, kept centred in an area of 210 x 141.
void TFormGenerar::SizeMiniGrid() {
  const int columns = DayCount * HourCount * (HalfHourMode ? 2 : 1);
  DGCuadritos->SetRowCount(MiniGridRows);
  DGCuadritos->SetColCount(columns);
  DGCuadritos->SetDefaultColWidth(3);
  DGCuadritos->SetDefaultRowHeight(3);
  const int width = std::min(columns * 3, 210);
  const int height = std::min(MiniGridRows * 3, 141);
  DGCuadritos->SetBounds(2 + (210 - width) / 2, 2 + (141 - height) / 2, width, height);
}

void TFormGenerar::FormClose(TComponent*, TCloseAction&) {
  ReadGenerationConditions();
  Timer1->SetEnabled(false);
  TimerReanudar->SetEnabled(false);
  OvcClockSesion->Stop();
  OvcClockTotal->Stop();
  KeysDirty = 1;
  if (DataMod) DataMod->TablaConfGen->Close();
  if (MarcoSoluc) MarcoSoluc->UpdateSummaryLine();
}

// Only a new start is refused while a run goes on: in the move modes a
// skip shows Generar again in the middle of the run.
void TFormGenerar::BGenerarClick(TComponent*) {
  if (Running()) return;
  StopSound();
  StopStamp = NoStopStamp;
  StoppedByUser = 0;
  // The total time is the run's: from the first start to its end, through
  // its stops and resumes.
  if (!OvcClockTotal->Running()) OvcClockTotal->Start();
  ShowButtons(TGenButtons::Running);
  CurrentSession = LoopResumeSession;
  InvalidateMiniGrid();
  if (GenerationState == RunGoing) CurrentSession = LastSession;
  ++running_;
  struct TRunEnd {
    int& depth;
    ~TRunEnd() { --depth; }
  } end{running_};
  const TRingIndexScope rings;
  RunByMode();
  ShowPendingMemory();
  RepaintMiniGridIfStale();
}

void TFormGenerar::RunByMode() {
  const bool fresh = GenerationState == RunGoing;
  if (ModeName == "PonerTodas") {
    if (!fresh) return RunPlacementLoop();
    InvalidateMiniGrid();
    return StartFreshRun();
  }
  if (fresh) {
    if (CheckAndReorganize() == 0) return Close();
    // The rebuild may have made a longer list: a new start walks it all.
    CurrentSession = LastSession;
  }
  if (ModeName == "PonerNoColocadas") return RunUnplacedLoop();
  if (ModeName == "PonerEditada") return PlaceEditedSession(EditedSessionAtOpen);
  if (ModeName == "PonerDesplazadas") return RunDisplacedLoop();
  if (ModeName == "MoverNoCondic") return RunMoveUnfitLoop();
  if (ModeName == "MoverMarcadas") return RunMoveMarkedLoop();
  if (ModeName == "MoverEditada") return MoveEditedSession(EditedSessionAtOpen);
}

void TFormGenerar::BPararClick(TComponent*) { StopRequested(*this); }

void TFormGenerar::BSigSesClick(TComponent*) {
  ShowButtons(TGenButtons::Stopped);
  GenerationState = RunSkip;
}

void TFormGenerar::BSalirClick(TComponent*) {
  StopSound();
  EditedSessionAtOpen = -1;
  SetModalResult(mrCancel);
}

// Times compare as milliseconds, so limits of any size in the spin edits
// work. The restart is left to TimerReanudar.
void TFormGenerar::Timer1Timer(TComponent*) {
  const long long pause = PlacingMode == 0 ? 1000LL : 1000LL * StopSeconds;
  if (MaxMinutesPerSession > 0 && OvcClockSesion->Running() &&
      OvcClockSesion->ElapsedMilliseconds() > 60000LL * MaxMinutesPerSession)
    BSigSesClick(this);
  if (Running() || TimerReanudar->Enabled()) return;
  const long long sinceStop = OvcClockTotal->ElapsedMilliseconds() - static_cast<long long>(StopStamp * 86400000.0);
  if (StoppedByUser == 0 && StopStamp != NoStopStamp && sinceStop > pause) {
    StopStamp = NoStopStamp;
    GenerationState = RunStop;
    TimerReanudar->SetEnabled(true);
  }
}
