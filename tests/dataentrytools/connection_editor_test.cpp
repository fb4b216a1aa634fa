// The connection distribution editor on the sample school's connections page.
#include <algorithm>
#include <string>

#include "dataentry/data_window_fixture.h"
#include "dataentry/form_color.h"
#include "dataentrytools/connection_edit_state.h"
#include "dataentrytools/form_distri_conex.h"
#include "dataentrytools/register_tools.h"
#include "kernel/connection_grids.h"
#include "kernel/flexible_arrangements.h"
#include "kernel/key_resolution.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/forms/extras.h"
#include "platform/forms/std_controls.h"
#include "platform/text/cp1252.h"
#include "storage/project_file.h"

namespace {

// Works the connection distribution editor inside the data window's connections page, with the
// sample school loaded. Editor picks a connection of the kind wanted and shows its panel; the
// tests then use the editor's buttons and read the result in Connections, in the tables and in the
// page. EditedConnection holds the number of the connection on show, and most checks go through
// it. Questions to the user are answered from a list filled before the click.
class ConnectionEditorTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    ASSERT_EQ(ReadDataFile(MIRTAL_SAMPLE_SCHOOL, false), 1);
    // Marks the keys as out of date, so that the call below resolves them for the school just
    // read.
    KeysDirty = 1;
    ResolveAssignmentKeys();
    window = &MakeWindow();
    MarcoDatos = window;  // the editor reaches the connections page through the global, as in the program
    RegisterDataEntryTools();
  }
  void TearDown() override {
    // The global does not own the window; it is cleared before the base class destroys the window
    // it points to.
    MarcoDatos = nullptr;
    ConnectionPanelFactory = nullptr;
    DataWindowTest::TearDown();
  }
  // The editor showing the first connection of the kind asked for.
  TFormDistriConex* Editor(bool flexible) {
    window->PageControl->SelectPage(window->TabConex);
    TTable* table = DataMod->TablaConex;
    // The loop leaves the table on the connection found, and the panel is shown for it. Reaching
    // the end means there is none of that kind, and the caller gets null.
    for (table->First(); !table->Eof(); table->Next()) {
      const int n = std::atoi(table->FieldByName("ABREV")->AsString().c_str());
      // ABREV holds the connection's number as text. atoi gives 0 for anything else, and the range
      // test keeps such a value from being used as an index. Kind 0 is a normal connection, above
      // 0 a flexible one.
      if (n >= 1 && n <= 999 && (Connections[n].Kind > 0) == flexible && Connections[n].Rows > 0) break;
    }
    if (table->Eof()) return nullptr;
    window->ShowConnectionPanel();
    // Null as well when the panel on show is not this editor, so each test checks the pointer
    // before using it.
    return dynamic_cast<TFormDistriConex*>(FormDistriConex);
  }
  // The first cell of the first row holding a line, as if placed at slot 13.
  static TDistributionCell* PlaceACell(int& row, int& position) {
    // The loops run on the caller's variables, so on success row and position hold the place of
    // the cell returned.
    for (row = 0; row < GridRows; ++row)
      for (position = 0; position < UsedColumns; ++position) {
        TDistributionCell* cell = ConnectionCellAt(EditedConnection, row, position);
        if (cell->Assignment == NoneId) continue;
        cell->Start = 13;
        return cell;
      }
    return nullptr;
  }
  // Hides the owning member of the same name in the base class; this is a plain pointer to the
  // same window.
  TMarcoDatos* window = nullptr;
};

TEST_F(ConnectionEditorTest, AFlexibleConnectionShowsItsGridAndThePlaceOfASelectedCell) {
  TFormDistriConex* editor = Editor(true);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->Visible());
  EXPECT_TRUE(editor->BOtra2->Visible());
  // A flexible connection has a spare column on top of the heading one; a normal connection has
  // just UsedColumns + 1.
  EXPECT_EQ(editor->DGConex->ColCount(), UsedColumns + 2);
  EXPECT_EQ(editor->DGConex->RowCount(), GridRows + 2);
  EXPECT_EQ(editor->DGConex->RowHeights(1), 3);
  EXPECT_EQ(RowSearchReady, 1);
  int placedRow = -1, placedColumn = -1;
  ASSERT_NE(PlaceACell(placedRow, placedColumn), nullptr);
  // One column and two rows come before the cells, so cell (0, 0) is at column 1, row 2 of the
  // grid.
  editor->DGConex->MoveTo(placedColumn + 1, placedRow + 2);
  editor->ShowCellDayHour();
  // Slots are half hours counted from 0: slot 13 is 13 / 2 = 6.5 hours in, shown as hour 7.5. A
  // day has 14 slots, so this is still day 1.
  EXPECT_EQ(editor->LDiaHora->Caption(), SourceText("Día: 1, Hora: 7.5")) << HourCount;  // seven hours a day
  EXPECT_TRUE(editor->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormDistriConex.png"));
}

TEST_F(ConnectionEditorTest, FijarTogglesOnlyBetweenTheFlexibleKindsAndSurvivesTheKeys) {
  TFormDistriConex* editor = Editor(true);
  ASSERT_NE(editor, nullptr);
  const int n = EditedConnection;
  DataModified = 0;
  editor->CBFijarConex->SetChecked(!editor->CBFijarConex->Checked());
  const int fixed = Connections[n].Kind;
  EXPECT_TRUE(fixed == 1 || fixed == 2);
  EXPECT_EQ(fixed == 2, editor->CBFijarConex->Checked());
  EXPECT_EQ(DataModified, 1);
  // Resolving the keys again goes over the connections once more; the fixed state chosen by the
  // user must come through it.
  KeysDirty = 1;
  ResolveAssignmentKeys();
  EXPECT_EQ(Connections[n].Kind, fixed);
  editor->CBFijarConex->SetChecked(!editor->CBFijarConex->Checked());
  // 3 - fixed swaps the two flexible kinds: 1 becomes 2 and 2 becomes 1.
  EXPECT_EQ(Connections[n].Kind, 3 - fixed);
}

TEST_F(ConnectionEditorTest, ANormalConnectionHasNoSpareColumnAndIgnoresFijarAndTheSearch) {
  TFormDistriConex* editor = Editor(false);
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->BOtra->Visible());
  EXPECT_EQ(editor->DGConex->ColCount(), UsedColumns + 1);
  const int n = EditedConnection;
  // Filled with a value other than 0, so that the zeros found after the click must come from the
  // handler.
  std::fill(ShiftState, ShiftState + 10, 5);
  editor->BOtraClick(nullptr);
  EXPECT_EQ(std::count(ShiftState, ShiftState + 10, 0), 10);  // the walk starts again
  DataModified = 0;
  // Both handlers are called directly, so they have to leave a connection of kind 0 alone by
  // themselves, without marking the data as modified.
  editor->CBFijarConexClick(nullptr);
  editor->BOtra2Click(nullptr);
  EXPECT_EQ(Connections[n].Kind, 0);
  EXPECT_EQ(DataModified, 0);
}

TEST_F(ConnectionEditorTest, ARebuildSaysAgainThatTheConnectionIsFlexible) {
  TFormDistriConex* editor = Editor(true);
  ASSERT_NE(editor, nullptr);
  // Emptied first, so the word found at the end was written by the rebuild.
  window->LFlex->SetCaption("");
  HeadlessKernelWindow().Answers.push_back(IDYES);  // when sessions are placed
  editor->BActDistribSesClick(nullptr);
  EXPECT_EQ(window->LFlex->Caption(), "Flexible");
}

TEST_F(ConnectionEditorTest, ARebuildAsksBeforeRemovingPlacedSessions) {
  TFormDistriConex* editor = Editor(true);
  ASSERT_NE(editor, nullptr);
  const int n = EditedConnection;
  // A cell counts as placed when its Start is 0 or more.
  auto placed = [n] {
    int count = 0;
    for (int r = 0; r < Connections[n].Rows; ++r)
      for (int p = 0; p < Connections[n].Columns; ++p) count += ConnectionCellAt(n, r, p)->Start >= 0;
    return count;
  };
  int row = 0, position = 0;
  ASSERT_NE(PlaceACell(row, position), nullptr);
  ASSERT_GT(placed(), 0);
  // The first round answers no and must leave the placed cell alone after exactly one question;
  // the second answers yes, and then no cell of the connection keeps a start.
  HeadlessKernelWindow().Answers.push_back(IDNO);
  editor->BActDistribSesClick(nullptr);
  EXPECT_EQ(HeadlessKernelWindow().Boxes.size(), 1u);
  EXPECT_GT(placed(), 0);
  HeadlessKernelWindow().Answers.push_back(IDYES);
  editor->BActDistribSesClick(nullptr);
  EXPECT_EQ(placed(), 0);
  // The page counts the connection's lines 1..k; asig.dbf lists them in
  // its order of N, each line with a number of its own.
  TDataSet* lines = window->CurrentDataSet;
  ASSERT_EQ(lines, DataMod->TablaAsigEstruct);
  const TDBGrid& grid = *window->DBGridConex;
  ASSERT_GT(grid.RecordRows(), 1);
  for (int r = 0; r < grid.RecordRows(); ++r) EXPECT_EQ(grid.CellText(0, r), std::to_string(r + 1));
  int previous = 0;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    EXPECT_GT(lines->FieldByName("N")->AsInteger(), previous);
    previous = lines->FieldByName("N")->AsInteger();
  }
  // After the rebuild no connection is left marked for rebuilding, the editor still shows the same
  // one, and the row search has to be prepared again.
  EXPECT_EQ(RebuildConnection, NoneId);
  EXPECT_EQ(EditedConnection, n);
  EXPECT_EQ(RowSearchReady, 0);
}

TEST_F(ConnectionEditorTest, ColourWritesTheConnectionRowAndTheModel) {
  TFormDistriConex* editor = Editor(true);
  ASSERT_NE(editor, nullptr);
  // The colour dialog is modal, so the choice is made from this script, and the click on OK ends
  // the dialog.
  Application->OnModalShow = [](TForm& form) {
    auto& dialog = dynamic_cast<TFormColor&>(form);
    if (dialog.OnActivate) dialog.OnActivate(&dialog);
    dialog.fcColorListFondo->DblClickItem(6);  // 00ff00
    dialog.ComboBoxEstilo->SelectItem(2);
    dialog.BOK->Click();
  };
  editor->BColorConexClick(nullptr);
  TTable* table = DataMod->TablaConex;
  // The table keeps the colour as decimal text, 65280 here, while the model and the sample shape
  // hold the number itself.
  EXPECT_EQ(table->FieldByName("COLORFONDO")->AsString(), std::to_string(0x00FF00));
  EXPECT_EQ(Connections[EditedConnection].BackColor, 0x00FF00);
  EXPECT_EQ(Connections[EditedConnection].FillStyle, 2);
  EXPECT_EQ(editor->ShapeMuestraSolidoConex->Brush().Color, 0x00FF00u);
}

}  // namespace
