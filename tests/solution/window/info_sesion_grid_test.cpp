// The panel's distribution grid as pixels, and "Poner" with a new teacher
// on the second hour of a lesson, on a small school without windows.
#include <gtest/gtest.h>

#include <vector>

#include "generation/search_fixture.h"
#include "kernel/handles.h"
#include "mainwindow/child_windows.h"
#include "platform/forms/application.h"
#include "solution/distribution_grid.h"
#include "solution/manual_placement.h"
#include "solution/window/form_info_sesion.h"

namespace {

// Colours chosen to tell painting apart: the subject's background, and a filler that remains
// wherever the cell's drawing didn't reach.
constexpr TColor MatBack = 0x00FF00;
constexpr TColor Sentinel = 0x123456;

// Builds a three-hour lesson on a small school and drives the panel without a solution window,
// calling its handlers directly. Selections are set through PanelSession and shown with
// ShowSelection; the results are read from painted pixels, the session records and the teachers'
// grids.
class InfoSesionGridTest : public OneLessonTest {
 public:
  int three = 0;  // first unit of a three-hour lesson of MAT, on Tuesday from the first hour
  TFormInfoSesion* panel = nullptr;

  void SetUp() override {
    OneLessonTest::SetUp();
    InitApplication();
    Application->Scripted = true;
    SubjectNames[mat].BackColor = MatBack;
    const int a = AddLine(mat, g2, t2, r2);
    CopyField(Assignments[a].Hours, sizeof Assignments[a].Hours, "3");
    three = Place(a, Slot(1, 0), 0, 3);
    panel = MakeSessionPanel();
  }
  void TearDown() override {
    // The panel goes first, while the school it reads from still exists.
    delete panel;
    PlacementReportDialog = nullptr;
    OneLessonTest::TearDown();
  }

  // Cell (column, row) painted into a bitmap with room for a widened edge.
  TBitmap Paint(int column, int row) const {
    // The cell is drawn one pixel in, so its own pixels run from 1 to width. A pixel at width + 2
    // is coloured only if the drawing widened the cell towards its right neighbour.
    const int width = panel->DGConex->ColWidths(column), height = panel->DGConex->RowHeights(row);
    TBitmap bitmap(width + 5, height + 2);
    bitmap.Canvas().Brush.Color = Sentinel;
    bitmap.Canvas().FillRect({0, 0, width + 5, height + 2});
    panel->DrawDistributionCell(bitmap.Canvas(), column, row, {1, 1, width + 1, height + 1});
    return bitmap;
  }
};

TEST_F(InfoSesionGridTest, ALessonsUnitsJoinUntilItIsSplitAndKeepTheirRedMarks) {
  // The second hour is selected, yet the whole lesson must appear as three columns. Without a
  // connection there is no marker strip, hence one row, 14 pixels high.
  PanelSession = three + 1;
  panel->ShowSelection();
  ASSERT_TRUE(panel->DGConex->Visible());
  EXPECT_EQ(panel->DGConex->ColCount(), 3);
  EXPECT_EQ(panel->DGConex->RowCount(), 1);
  EXPECT_EQ(panel->DGConex->RowHeights(0), 14);
  for (const bool split : {false, true}) {
    if (split) panel->BDisgregarClick(nullptr);  // no solution window enables the buttons
    for (int column = 0; column < 3; ++column) {
      SCOPED_TRACE(std::to_string(column) + (split ? " split" : ""));
      const TBitmap cell = Paint(column, 0);
      const int width = panel->DGConex->ColWidths(column);
      const int bottom = panel->DGConex->RowHeights(0);
      EXPECT_EQ(cell.Pixel(3, 2), clRed);  // the placed mark
      EXPECT_EQ(cell.Pixel(1, bottom), MatBack);
      // Before the split, columns 0 and 1 run over their right edge into the next hour, while
      // column 2 has none to join. Afterwards no cell does, though the red marks remain.
      EXPECT_EQ(cell.Pixel(width + 2, bottom), !split && column < 2 ? MatBack : Sentinel);
    }
  }
}

TEST_F(InfoSesionGridTest, AConnectionsMarkerRowPaintsItsRunsInBlackAndWhite) {
  TConnectionRec& c = Connections[7];
  c.Rows = 1;
  c.Columns = 3;
  // Two rows for a connection of one: the row after the last holds the markers, although the panel
  // shows them on top.
  c.Grid = NewHandleBlock(2 * 3 * sizeof(TDistributionCell));
  const uint8_t runs[] = {0, 0, 1};
  for (int k = 0; k < 3; ++k) {
    TDistributionCell* cell = ConnectionCellAt(7, 0, k);
    cell->Assignment = line;
    cell->UnitCount = 1;
    cell->Start = -1;
    ConnectionCellAt(7, 1, k)->Length = runs[k];
  }
  Sessions[lesson].Connection = 7;
  PanelSession = lesson;
  panel->ShowSelection();
  EXPECT_EQ(panel->DGConex->RowCount(), 2);
  EXPECT_EQ(panel->DGConex->RowHeights(0), 3);
  const struct {
    int column;
    // Runs 0, 0, 1 make columns 0 and 1 one black stretch and column 2 a white one. Only column 0
    // is widened, because its right neighbour has the same run.
    TColor colour, widened;
  } cases[] = {{0, clBlack, clBlack}, {1, clBlack, Sentinel}, {2, clWhite, Sentinel}};
  for (const auto& k : cases) {
    const TBitmap marker = Paint(k.column, 0);
    const int width = panel->DGConex->ColWidths(k.column);
    EXPECT_EQ(marker.Pixel(2, 2), k.colour) << k.column;
    EXPECT_EQ(marker.Pixel(width + 2, 2), k.widened) << k.column;
  }
}

TEST_F(InfoSesionGridTest, PonerOnTheSecondHourWithANewTeacherPlacesTheLessonFromItsFirstHour) {
  PlacementReportDialog = [](const TPlacementReport&) { return 1; };
  // Selecting the second hour is the point: taken as the lesson's start, it would put everything
  // an hour late. The first unit must keep its slot and the second stay two half hours after it.
  PanelSession = three + 1;
  panel->ShowSelection();
  TEdit* teacher = panel->wwDBLookupComboDlgProfesLib->Edit();
  for (char ch : std::string("T1")) teacher->TypeChar(ch);
  EXPECT_EQ(SelectedSession, three + 1);
  panel->BPonerClick(nullptr);
  EXPECT_EQ(Sessions[three].Start, Slot(1, 0));
  EXPECT_EQ(Sessions[three + 1].Start, Slot(1, 0) + 2);
  EXPECT_EQ(Sessions[three + 1].ReassignedTeacher, t1);
  EXPECT_EQ(GridOf(Teachers[t1])[Slot(1, 0) + 2], three + 1);
}

}  // namespace
