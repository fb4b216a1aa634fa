/*
 * Shows one connection as a grid of sessions and lets the user rearrange it, by buttons that look
 * for another arrangement or by dragging units with the mouse. LoadConnection has to come first:
 * it loads the shared state, such as EditedConnection, GridRows and UsedColumns, and fits the grid
 * to it. The handlers then change the model through the kernel's functions, set DataModified and
 * repaint, and the cells are drawn from the state as it then stands. RowSearchReady ties the
 * handlers together: a change to the arrangement from outside the row search clears it, so that
 * the next search by row loads the connection again.
 */
#include "dataentrytools/form_distri_conex.h"

#include <algorithm>
#include <vector>

#include "dataentry/colour_settings.h"
#include "dataentry/form_color.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"

#include "dataentrytools/connection_edit_state.h"
#include "dataentrytools/connection_loading.h"
#include "dataentrytools/row_arrangement.h"
#include "kernel/connection_grids.h"
#include "kernel/flexible_arrangements.h"
#include "kernel/checks/regeneration.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/core/message_box.h"
#include "storage/data_module.h"
#include "storage/error_table.h"
#include "platform/forms/application.h"
#include "platform/forms/component_builder.h"
#include "platform/forms/extras.h"
#include "platform/forms/std_controls.h"
#include "platform/text/numbers.h"

namespace {

constexpr int HelpContextEditor = 4011;
constexpr int GridColour = 14349822;
// Grid row 1 is a thin strip, not a row of the connection. With row 0 above it, the connection's
// rows start at grid row 2, hence the subtractions of 2 below.
constexpr int MarkerRowHeight = 3;

// Kind is 0 for a connection that is not flexible, 1 for a flexible one and 2 for a flexible one
// that is held fixed. ConnectionEditable is tested first so that Connections is not indexed when
// nothing is loaded.
bool FlexibleLoaded() { return ConnectionEditable() && Connections[EditedConnection].Kind > 0; }

}  // namespace

// The components must be built before the label can be cleared. NoneId leaves the panel without a
// connection until LoadConnection is called.
TFormDistriConex::TFormDistriConex(TComponent* owner) : TConnectionPanel(owner) {
  BuildComponents();
  EditedConnection = NoneId;
  SwapSize = 2;
  LDiaHora->SetCaption("");
}

void TFormDistriConex::BuildComponents() {
  Name = "FormDistriConex";
  SetCaption(SourceText("Distribución de conexiones"));
  HelpContext = HelpContextEditor;
  SetBorderStyle(bsNone);
  SetBounds(0, 0, 300, 500);
  Draw3D8 = MakeControl<TGradientPanel>(this, this, "Draw3D8", 0, 0, 300, 164);
  Draw3D8->SetAlign(alTop);
  Draw3D8->StartColor = 13753530;
  Draw3D8->EndColor = 14998966;
  BColorConex = MakeControl<TButton>(this, Draw3D8, "BColorConex", 8, 8, 70, 24, "Color");
  BColorConex->OnClick = [this](TComponent* s) { BColorConexClick(s); };
  // Two colour samples stand side by side, at 0 to 43 and 44 to 87, each a shape with a text label
  // over it. BColorConexClick updates both together.
  Panel3 = MakeControl<TPanel>(this, Draw3D8, "Panel3", 86, 8, 87, 24);
  Panel3->SetColor(clWhite);
  ShapeMuestraConex = MakeControl<TShape>(this, Panel3, "ShapeMuestraConex", 0, 0, 43, 24);
  LMuestraConex = MakeControl<TLabel>(this, Panel3, "LMuestraConex", 6, 4, 34, 16, "Texto");
  ShapeMuestraSolidoConex = MakeControl<TShape>(this, Panel3, "ShapeMuestraSolidoConex", 44, 0, 43, 24);
  LMuestraSolidoConex = MakeControl<TLabel>(this, Panel3, "LMuestraSolidoConex", 50, 4, 34, 16, "Texto");
  LDistribucion = MakeControl<TLabel>(this, Draw3D8, "LDistribucion", 8, 40, 280, 18,
                                      "Distribución de las sesiones ");
  LDistribucion->Font().SetName("Arial");
  LDistribucion->Font().SetStyle(fsBold);
  LDistribucion->SetWordWrap(true);
  BActDistribSes = MakeControl<TShapeButton>(this, Draw3D8, "BActDistribSes", 8, 62, 200, 22,
                                             "Actualizar/Primera/Quitar");
  BActDistribSes->OnClick = [this](TComponent* s) { BActDistribSesClick(s); };
  BOtra = MakeControl<TShapeButton>(this, Draw3D8, "BOtra", 8, 88, 200, 22, "Otra combinación");
  BOtra->OnClick = [this](TComponent* s) { BOtraClick(s); };
  BOtra2 = MakeControl<TShapeButton>(this, Draw3D8, "BOtra2", 8, 114, 200, 22, "Otra combinación por nivel");
  BOtra2->OnClick = [this](TComponent* s) { BOtra2Click(s); };
  CBFijarConex = MakeControl<TCheckBox>(this, Draw3D8, "CBFijarConex", 216, 64, 70, 20, "Fijar");
  CBFijarConex->OnClick = [this](TComponent* s) { CBFijarConexClick(s); };
  LDiaHora = MakeControl<TLabel>(this, Draw3D8, "LDiaHora", 8, 142, 280, 18, ".");
  LDiaHora->Font().SetName("Arial");
  LDiaHora->Font().SetStyle(fsBold);
  LDiaHora->Font().SetColor(clMaroon);
  Panel6 = MakeControl<TPanel>(this, this, "Panel6", 0, 164, 300, 336);
  Panel6->SetAlign(alClient);
  DGConex = MakeControl<TDrawGrid>(this, Panel6, "DGConex", 0, 0, 300, 336);
  DGConex->SetAlign(alClient);
  DGConex->SetColor(GridColour);
  DGConex->SetFixedCols(0);
  DGConex->SetFixedRows(0);
  DGConex->SetDefaultColWidth(14);
  DGConex->SetDefaultRowHeight(14);
  // DGConexDrawCell widens some cells by this same 2 to cover the line beside them, so the two
  // values must change together.
  DGConex->SetGridLineWidth(2);
  DGConex->SetOptions(DGConex->Options() | goDrawFocusSelected);
  // The grid paints nothing in the cells by itself: background, text and marker all come from
  // DGConexDrawCell.
  DGConex->DefaultDrawing = false;
  DGConex->Font().SetName("Arial");
  DGConex->Font().SetHeight(9);
  DGConex->Font().SetColor(clBlack);
  DGConex->OnDrawCell = [this](TComponent* s, int c, int r, TRect rect, TGridDrawState st) {
    DGConexDrawCell(s, c, r, rect, st);
  };
  DGConex->OnMouseDown = [this](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
    DGConexMouseDown(s, b, sh, x, y);
  };
  DGConex->OnMouseUp = [this](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
    DGConexMouseUp(s, b, sh, x, y);
  };
  DGConex->OnKeyDown = [this](TComponent* s, int& k, TShiftState sh) { DGConexKeyDown(s, k, sh); };
  DGConex->OnKeyUp = [this](TComponent* s, int& k, TShiftState sh) { DGConexKeyUp(s, k, sh); };
  DGConex->OnClick = [this](TComponent* s) { DGConexClick(s); };
  DGConex->OnDblClick = [this](TComponent* s) { DGConexDblClick(s); };
}

// The two searches and the fix box are offered for flexible connections only. The head panel is
// shown again here because SizeGrid hides it for an empty connection.
void TFormDistriConex::ShowCommands(bool flexible) {
  Draw3D8->SetVisible(true);
  BOtra->SetVisible(flexible);
  BOtra2->SetVisible(flexible);
  CBFijarConex->SetVisible(flexible);
}

// Needs a loaded connection, as it indexes Connections directly. With 5 used columns and 8 rows, a
// flexible connection gets 7 grid columns and 10 grid rows, any other 6 columns. Column 0 comes
// before the positions, and the extra last column reaches DropUnit as position 5, one past the
// used positions 0 to 4.
void TFormDistriConex::SizeGrid() {
  const bool flexible = FlexibleLoaded();
  DGConex->SetColCount(UsedColumns + (flexible ? 2 : 1));
  DGConex->SetRowCount(GridRows + 2);
  DGConex->SetRowHeight(1, MarkerRowHeight);
  const TConnectionRec& c = Connections[EditedConnection];
  const bool empty = c.Rows == 0 && c.Columns == 0;
  DGConex->SetVisible(!empty);
  if (empty) Draw3D8->SetVisible(false);
}

void TFormDistriConex::LoadConnection(int n) {
  LoadConnectionState(n);
  // When the connection cannot be edited, the grid, the box and the label stay as they were.
  if (!ConnectionEditable()) return;
  SizeGrid();
  loading_ = true;  // the box follows the model; that is no click of the user's
  CBFijarConex->SetChecked(Connections[n].Kind == 2);
  loading_ = false;
  // The day and hour shown belonged to a cell of what was loaded before.
  LDiaHora->SetCaption("");
  DGConex->Repaint();
}

void TFormDistriConex::RepaintGrid() { DGConex->Repaint(); }

// ConexCellLook decides colours, text and marks from the cell and the selected one; this method
// only paints the result.
void TFormDistriConex::DGConexDrawCell(TComponent*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  if (!ConnectionEditable()) return;
  const TConexCellLook look = ConexCellLook(ACol, ARow, DGConex->Col(), DGConex->Row(), DGConex->ColCount());
  TCanvas& canvas = DGConex->Canvas();
  const TRect plain = Rect;
  // Covers the grid line to the right, so the cell joins the next one without a gap: a cell from
  // 100 to 114 is filled up to 116. The unwidened rectangle is kept for the marker.
  if (look.Widened) Rect.Right += 2;
  canvas.Brush.Color = look.Back;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(Rect);
  canvas.Font.SetColor(look.TextColor);
  canvas.TextOut(Rect.Left + 1, Rect.Top + 3, look.Text);
  if (!look.Placed) return;
  // A placed session gets a white strip 3 pixels high with a red line through its middle: with the
  // top at 20, white covers 20 to 22 and red lies on 21. It is drawn last so that the fill and the
  // text do not hide it.
  canvas.Brush.Color = clWhite;
  canvas.FillRect({plain.Left, plain.Top, plain.Right, plain.Top + 3});
  canvas.Pen.Color = clRed;
  canvas.Pen.Width = 1;
  canvas.MoveTo(plain.Left, plain.Top + 1);
  canvas.LineTo(plain.Right, plain.Top + 1);
}

void TFormDistriConex::TakeEditedRow() {
  // Grid row 5 becomes row 3, and the two top rows give 0. The inner maximum keeps the upper bound
  // at 0 when there are no rows, since clamp needs bounds in order.
  EditedRow = std::clamp(DGConex->Row() - 2, 0, std::max(GridRows - 1, 0));
}

// Each rearrangement changes the model: the save question must protect it.
void TFormDistriConex::BOtraClick(TComponent*) {
  if (!ConnectionEditable()) return;
  if (NextFlexibleArrangement(EditedConnection)) {
    DataModified = 1;
    DGConex->Repaint();
  } else {
    std::fill(ShiftState, ShiftState + 10, 0);
  }
  // The arrangement may have changed under the search by row, so BOtra2Click must load the
  // connection again before using it.
  RowSearchReady = 0;
}

void TFormDistriConex::BOtra2Click(TComponent*) {
  if (!FlexibleLoaded()) return;
  // The row is taken after any reload, so that it is clamped to the GridRows just loaded.
  if (!RowSearchReady) LoadConnection(EditedConnection);
  TakeEditedRow();
  if (NextArrangementOfRow(EditedRow)) DataModified = 1;
  DGConex->Repaint();
}

void TFormDistriConex::CBFijarConexClick(TComponent*) {
  // LoadConnection sets the box under loading_; without this test, merely showing a connection
  // would mark the data as modified. Kind moves only between 1 and 2, so the connection stays
  // flexible either way.
  if (loading_ || !FlexibleLoaded()) return;
  Connections[EditedConnection].Kind = CBFijarConex->Checked() ? 2 : 1;
  DataModified = 1;
}

// Tells whether the caller may go on: true when nothing was placed or the user agreed to the
// removal, false when the answer was no, with nothing changed. The sessions are gathered before
// any is removed, so the question comes first and the cells are not being walked while RemoveChain
// works.
bool TFormDistriConex::RemovePlacedSessions() {
  const TConnectionRec& c = Connections[EditedConnection];
  std::vector<int> placed;
  for (int r = 0; r < c.Rows; ++r)
    for (int p = 0; p < c.Columns; ++p)
      if (const TDistributionCell* cell = ConnectionCellAt(EditedConnection, r, p); cell && cell->Start >= 0)
        placed.push_back(cell->Session);
  if (placed.empty()) return true;
  const char* text = LookupText("SHaySesColocEnConex",
                                "Hay sesiones colocadas en esta conexión. Para efectuar esta acción hay que "
                                "quitarlas. ¿Continuar?",
                                TextBuffer);
  if (KernelWindow().MessageBox(text, CaptionWarning, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return false;
  for (int session : placed)
    if (session >= 0) RemoveChain(session);
  return true;
}

namespace {

// The page's label says again whether the connection of its current row
// is flexible.
void MarkFlexibleConnection(TMarcoDatos& data) {
  TTable* record = DataMod->TablaConex;
  int n = 0;
  // The abbreviation must read as a number from 1 to 999 to serve as an index: "12" leads to
  // Connections[12], while a text or "1000" leaves the label alone.
  if (!record->Active() || record->IsEmpty() || !ParseInt(ColumnText(record, "ABREV"), n) || n < 1 || n > 999) return;
  if (Connections[n].Kind != 0) data.LFlex->SetCaption(LookupText("SFlexible", "Flexible", nullptr));
}

}  // namespace

void TFormDistriConex::BActDistribSesClick(TComponent*) {
  // The question about placed sessions comes before anything is reset, so a refusal leaves the
  // connection as it was.
  if (!ConnectionEditable() || !RemovePlacedSessions()) return;
  std::fill(ShiftState, ShiftState + 10, 0);
  ResetErrorTable();
  ::AdjustPanes();
  // Stays set until the handler ends, so it still names this connection during the regeneration,
  // the reload and the updates of the other windows.
  RebuildConnection = EditedConnection;
  // Every way out, an exception included, ends the rebuild of this one.
  struct TRebuildEnd {
    ~TRebuildEnd() { RebuildConnection = NoneId; }
  } rebuildEnd;
  // The order matters: the keys are marked and resolved before the regeneration, and the
  // connection is loaded after it, because its rows and columns may have changed.
  KeysDirty = 1;
  ResolveAssignmentKeys();
  RegenerateAfterEdit();
  LoadConnection(EditedConnection);
  DataModified = 1;
  RowSearchReady = 0;
  if (auto* data = dynamic_cast<TMarcoDatos*>(MarcoDatos)) {
    MarkFlexibleConnection(*data);
    data->RenumberConnectionLines();
  }
  if (auto* main = dynamic_cast<TMainForm*>(Owner())) {
    main->MFiltro->SetEnabled(false);
    main->SpeedButtonFiltro->SetEnabled(false);
  }
  if (MarcoSoluc) MarcoSoluc->UpdateSummaryLine();
}

void TFormDistriConex::BColorConexClick(TComponent*) {
  TTable* record = DataMod->TablaConex;
  if (!record->Active() || record->IsEmpty()) return;
  TColourSettings values;
  ReadColourColumns(record, values);
  // Leaving the colour dialog without accepting keeps the record, the samples and the model
  // untouched.
  if (!EditColours(this, LookupText("SColorConexHor", "Color de la conexión en el horario", nullptr), values))
    return;
  ShowBackColour(ShapeMuestraConex, ShapeMuestraSolidoConex, values.BackColor);
  ShowFillStyle(ShapeMuestraConex, ShapeMuestraSolidoConex, values.FillStyle);
  ShowFontColour(LMuestraConex, LMuestraSolidoConex, values.FontColor);
  WriteColourColumns(record, values);
  if (ConnectionEditable()) {
    TConnectionRec& c = Connections[EditedConnection];
    // The values are read back from the record, so the model gets them as the columns hold them.
    ReadColourColumns(record, values);
    c.BackColor = values.BackColor;
    c.FillStyle = values.FillStyle;
    c.FontColor = values.FontColor;
    DataModified = 1;
  }
  if (auto* data = dynamic_cast<TMarcoDatos*>(MarcoDatos)) data->DBGridConex->Repaint();
}

void TFormDistriConex::DGConexKeyDown(TComponent*, int&, TShiftState) { TakeEditedRow(); }

// By the time the key is released the selection has moved, so the row is taken again. The whole
// grid is repainted because the look of a cell depends on which one is selected.
void TFormDistriConex::DGConexKeyUp(TComponent*, int&, TShiftState) {
  TakeEditedRow();
  ShowCellDayHour();
  DGConex->Repaint();
}

void TFormDistriConex::ShowCellDayHour() {
  // Grid row 5, column 4 stands for row 3, position 3 of the connection.
  LDiaHora->SetCaption(CellDayHourText(DGConex->Row() - 2, DGConex->Col() - 1));
}

void TFormDistriConex::DGConexMouseDown(TComponent*, TMouseButton, TShiftState, int X, int Y) {
  if (!ConnectionEditable()) return;
  UsedColumns = CountUsedColumns(EditedConnection);
  TakeEditedRow();
  if (!FlexibleLoaded()) return;
  Screen->SetCursor(crDrag);
  int col = -1, row = -1;
  DGConex->MouseToCell(X, Y, col, row);
  // Only the column is passed on, here and when the unit is dropped, so the row under the mouse
  // plays no part.
  PickUpUnit(col - 1);
}

void TFormDistriConex::DGConexMouseUp(TComponent*, TMouseButton, TShiftState, int X, int Y) {
  // Comes before the test, so the drag cursor cannot remain if the connection has stopped being
  // editable.
  Screen->SetCursor(crDefault);
  if (!ConnectionEditable()) return;
  ShowCellDayHour();
  if (FlexibleLoaded()) {
    int col = -1, row = -1;
    DGConex->MouseToCell(X, Y, col, row);
    if (col >= 0 && DropUnit(col - 1)) DataModified = 1;
  }
  // A drop can lengthen or shorten the connection, so the columns are counted again and the grid
  // resized before the blocks are numbered and painted.
  UsedColumns = CountUsedColumns(EditedConnection);
  DGConex->SetColCount(UsedColumns + (FlexibleLoaded() ? 2 : 1));
  NumberConnectionBlocks(EditedConnection);
  DGConex->Repaint();
  RowSearchReady = 0;
}
