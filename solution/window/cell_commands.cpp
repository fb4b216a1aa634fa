// The pop-up menu's commands on the current cell: fix, mark, copy, cut,
// paste and edit. Each acts on the grid's current cell and does nothing
// without one.
#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/manual_placement.h"
#include "solution/placement_rules.h"
#include "solution/selection.h"
#include "solution/session_flags.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/marco_soluc.h"
#include "solution/window/window_command.h"

void TMarcoSoluc::BindCellCommands() {
  MCopiar->OnClick = [this](TComponent* s) { MCopiarClick(s); };
  MQuitar->OnClick = [this](TComponent* s) { MQuitarClick(s); };
  MPoner->OnClick = [this](TComponent* s) { MPonerClick(s); };
  MEditar->OnClick = [this](TComponent* s) { MEditarClick(s); };
  MFijar->OnClick = [this](TComponent* s) { MFijarClick(s); };
  MFijarTodo->OnClick = [this](TComponent* s) { MFijartodoClick(s); };
  MFijarHorario->OnClick = [this](TComponent* s) { MFijarhorarioClick(s); };
  MMarcar->OnClick = [this](TComponent* s) { MMarcarClick(s); };
  MMarcarTodo->OnClick = [this](TComponent* s) { MMarcartodoClick(s); };
}

// One of the flag commands on the current cell; every window shows the
// new flags.
void TMarcoSoluc::FlagCommand(void (*command)(const TEntityRec*, int, int, int)) {
  const TWindowCommand running(this);
  int day = 0, half = 0, row = 0;
  if (!CurrentCell(day, half, row)) return;
  command(Rows, row, day, half);
  UpdateSummaryLine();
  InvalidateSolutionWindows(this);
}

void TMarcoSoluc::MFijarClick(TComponent*) { FlagCommand(ToggleFixed); }
void TMarcoSoluc::MFijartodoClick(TComponent*) { FlagCommand(FixRowTimetable); }
void TMarcoSoluc::MFijarhorarioClick(TComponent*) { FlagCommand(FixAllPlaced); }
void TMarcoSoluc::MMarcarClick(TComponent*) { FlagCommand(ToggleMarked); }
void TMarcoSoluc::MMarcartodoClick(TComponent*) { FlagCommand(MarkRowTimetable); }

// The cell's session and free text become the selection; cutting takes
// them out of the cell first (the ring stays selected, unplaced).
void TMarcoSoluc::TakeCell(bool cut) {
  const TWindowCommand command(this);
  int day = 0, half = 0, row = 0;
  if (!CurrentCell(day, half, row)) return;
  SelectedSession = CellSession(Rows, row, day, half);
  SelectedFreeText = FindFreeText(day, half, Rows, row);
  if (cut) ClearCell(Rows, row, day, half);
  if (SelectedSession >= 0)
    SelectSession(SelectedSession);
  else if (SelectedFreeText >= 0)
    SelectFreeText(SelectedFreeText);
  UpdateSummaryLine();
  if (!cut) return;
  InvalidateSolutionWindows(this);
  // The panel shows the cut ring as its own "Quitar" leaves it: unplaced.
  if (TFormInfoSesion* panel = SessionPanel(); panel && panel->Visible()) panel->ShowSelection();
}

void TMarcoSoluc::MCopiarClick(TComponent*) { TakeCell(false); }
void TMarcoSoluc::MQuitarClick(TComponent*) { TakeCell(true); }

void TMarcoSoluc::MPonerClick(TComponent*) {
  const TWindowCommand command(this);
  int day = 0, half = 0, row = 0;
  if (!CurrentCell(day, half, row)) return;
  ClearCombinations(1);
  SessionToPlace = SelectedSession;
  if (SelectedFreeText >= 0 && SelectedFreeText < FreeTextCapacity && FreeTexts) {
    FreeTextToPlace = FreeTexts[SelectedFreeText];
  } else {
    EmptyFreeText(FreeTextToPlace);
  }
  const int result = PlaceCurrentSession(day, half, Rows, row);
  if (result == 2) return;
  if (result == 6) RunGeneration("PonerDesplazadas");
  ProjectFreeTexts();
  UpdateSummaryLine();
  InvalidateSolutionWindows(this);
}

// The editor opens on the cell's session, or on the selected one when the
// cell is empty and that one waits unplaced. The grid is disabled while it
// is open, which sends the focus on to another control: a grid that had the
// focus gets it back, so that the keys go on moving through the timetable.
void TMarcoSoluc::MEditarClick(TComponent*) {
  const TWindowCommand command(this);
  int day = 0, half = 0, row = 0;
  if (!CurrentCell(day, half, row)) return;
  TDrawGrid* grid = ActiveGrid;
  const bool focused = grid->FocusWithin();
  grid->SetEnabled(false);
  int session = CellSession(Rows, row, day, half);
  if (session < 0 && SelectedSession >= 0 && SelectedSession <= LastSession && SelectedSession < SessionCapacity &&
      Sessions[SelectedSession].Start == -1)
    session = SelectedSession;
  SelectedSession = session;
  SelectedFreeText = FindFreeText(day, half, Rows, row);
  OpenSessionEditor(row, day, half);
  grid->SetEnabled(true);
  if (focused && ActiveGrid->CanFocus()) ActiveGrid->SetFocus();
  UpdateSummaryLine();
}
