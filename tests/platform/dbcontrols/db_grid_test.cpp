// The data grid as a user drives it: typing into cells, the keys that
// move, post, cancel, append and delete, the selected rows, the titles,
// and the rows it reads.
#include <gtest/gtest.h>

#include <map>

#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/db_localisation.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"
#include "platform/text/cp1252.h"

namespace {

class DBGridTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}, {"LEN", 3, "Eva"}});
    table = OpenTable("names", "N");
    table->FieldByName("ABREV")->SetEditMask("???");
    source.SetDataSet(table.get());
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
    grid = new TDBGrid(form.get());
    grid->SetParent(form.get());
    grid->SetAlign(alClient);
    grid->ReadOnly = false;
    grid->SetColumns({{"N", "N", 3}, {"ABREV", "Abrev~corta", 5}, {"NOMBRE", "", 10}});
    grid->SetDataSource(&source);
    form->Show();
  }
  void TearDown() override {
    form.reset();
    Application->ClearScript();
  }

  std::unique_ptr<TTable> table;
  TDataSource source;
  std::unique_ptr<TForm> form;
  TDBGrid* grid = nullptr;
};

TEST_F(DBGridTest, TypedTextReachesTheFieldAndLeavingTheRowPostsIt) {
  grid->SetSelectedField("NOMBRE");
  grid->TypeText("Rosa");
  EXPECT_TRUE(grid->EditorMode());
  EXPECT_EQ(table->State(), dsEdit);
  grid->TypeKey(VK_DOWN);
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(Column(*table, "NOMBRE"), (Strings{"Rosa", "Luis", "Eva"}));
}

TEST_F(DBGridTest, EscapeCancelsTheCellThenTheRow) {
  grid->SetSelectedField("ABREV");
  grid->TypeText("QUI");
  grid->TypeKey(VK_RETURN);  // into the field, the row still in edit
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "QUI");
  EXPECT_EQ(grid->SelectedFieldName(), "NOMBRE");
  grid->TypeText("Otro");
  grid->TypeKey(VK_ESCAPE);
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(table->State(), dsEdit);
  grid->TypeKey(VK_ESCAPE);
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"MAT", "FIS", "LEN"}));
  EXPECT_EQ(Column(*table, "NOMBRE"), (Strings{"Ana", "Luis", "Eva"}));
}

// A new row typed into, then posted or moved by someone else (a command,
// a save): it is no longer the row being typed, and Escape takes nothing.
TEST_F(DBGridTest, EscapeKeepsARowPostedOrLeftByOthers) {
  const struct {
    const char* how;
    void (*act)(TTable&);
  } others[] = {
      {"posted", [](TTable& t) { t.Post(); }},
      {"posted and moved", [](TTable& t) {
         t.Post();
         t.First();
       }},
  };
  int rows = 3;
  for (const auto& other : others) {
    SCOPED_TRACE(other.how);
    grid->TypeKey(VK_END, ssCtrl);
    grid->TypeKey(VK_DOWN);
    grid->SetSelectedField("ABREV");
    grid->TypeText("QUI");
    grid->TypeKey(VK_TAB);
    ASSERT_EQ(table->State(), dsInsert);
    other.act(*table);
    grid->TypeKey(VK_ESCAPE);
    EXPECT_EQ(table->RecordCount(), ++rows);
    EXPECT_EQ(grid->RecordRows(), rows);
  }
}

TEST_F(DBGridTest, ReturnAndTabMoveToTheNextColumn) {
  grid->SetSelectedField("N");
  grid->TypeKey(VK_RETURN);
  EXPECT_EQ(grid->SelectedFieldName(), "ABREV");
  grid->TypeKey(VK_TAB);
  EXPECT_EQ(grid->SelectedFieldName(), "NOMBRE");
  grid->TypeKey(VK_TAB, ssShift);
  EXPECT_EQ(grid->SelectedFieldName(), "ABREV");
}

TEST_F(DBGridTest, AValueThePictureRefusesKeepsTheCellInEdit) {
  grid->SetSelectedField("ABREV");
  grid->TypeText("M1");
  grid->TypeKey(VK_DOWN);
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_NE(Application->MessageBoxes[0].Text.find("M1"), std::string::npos);
  EXPECT_TRUE(grid->EditorMode());
  EXPECT_EQ(table->RecNo(), 1);
  grid->TypeKey(VK_ESCAPE);
  grid->TypeKey(VK_ESCAPE);
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"MAT", "FIS", "LEN"}));
}

TEST_F(DBGridTest, DownOnTheLastRowAppendsOnlyWhenInsertIsAllowed) {
  table->Last();
  grid->SetSelectedField("NOMBRE");
  grid->AllowInsert = false;
  grid->TypeKey(VK_DOWN);
  EXPECT_EQ(table->State(), dsBrowse);
  grid->AllowInsert = true;
  grid->TypeKey(VK_DOWN);
  EXPECT_EQ(table->State(), dsInsert);
  EXPECT_EQ(grid->RecordRows(), 4);
  grid->TypeKey(VK_DOWN);  // an empty new row is not followed by another
  EXPECT_EQ(grid->RecordRows(), 4);
  grid->TypeText("Teo");
  grid->TypeKey(VK_UP);
  EXPECT_EQ(table->RecordCount(), 4);
  EXPECT_EQ(grid->CellText(2, 0), "Teo");  // N is empty, so it sorts first
}

TEST_F(DBGridTest, CtrlDeleteAsksTheLocalisedQuestion) {
  TDBLocalisation texts(nullptr);
  texts.SetText(TDBString::DeleteRecord, "Delete?");
  texts.SetConnected(true);
  Application->MessageBoxAnswers = {IDCANCEL, IDOK};
  grid->TypeKey(VK_DELETE, ssCtrl);
  EXPECT_EQ(table->RecordCount(), 3);
  EXPECT_EQ(Application->MessageBoxes.back().Text, "Delete?");
  grid->AllowDelete = false;
  grid->TypeKey(VK_DELETE, ssCtrl);
  EXPECT_EQ(Application->MessageBoxes.size(), 1u);
  grid->AllowDelete = true;
  grid->TypeKey(VK_DELETE, ssCtrl);
  EXPECT_EQ(Column(*table, "NOMBRE"), (Strings{"Luis", "Eva"}));
  texts.SetConnected(false);
  EXPECT_EQ(DeleteRecordQuestion(), Utf8ToCp1252("¿Borrar registro actual?"));
}

TEST_F(DBGridTest, ReadOnlyGridsAndFixedColumnsAreNotEdited) {
  grid->SetFixedDataCols(1);
  EXPECT_EQ(grid->SelectedFieldName(), "ABREV");
  grid->SetSelectedField("N");
  EXPECT_EQ(grid->SelectedFieldName(), "ABREV");
  grid->ReadOnly = true;
  grid->TypeText("X");
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(table->State(), dsBrowse);
}

TEST_F(DBGridTest, KeyPressHandlerMayChangeTheTypedCharacter) {
  grid->OnKeyPress = [](TComponent*, char& key) {
    if (key == '"') key = '\xBD';
  };
  grid->SetSelectedField("NOMBRE");
  grid->TypeText("2\"");
  grid->TypeKey(VK_DOWN);
  EXPECT_EQ(Column(*table, "NOMBRE")[0], "2\xBD");
}

TEST_F(DBGridTest, ColumnsFollowTheFieldsVisibilityAndTitles) {
  EXPECT_EQ(grid->ColumnTitle("ABREV"), "Abrev~corta");
  EXPECT_GT(grid->RowHeights(0), grid->RowHeights(1));  // the two-line title
  EXPECT_EQ(grid->ColumnTitle("NOMBRE"), "NOMBRE");
  table->FieldByName("NOMBRE")->SetDisplayLabel("Nombre");
  EXPECT_EQ(grid->ColumnTitle("NOMBRE"), "Nombre");
  table->FieldByName("ABREV")->SetVisible(false);
  EXPECT_EQ(grid->ColumnCount(), 2);
  EXPECT_EQ(grid->ColumnField(1), "NOMBRE");
  table->FieldByName("ABREV")->SetVisible(false);
  EXPECT_EQ(grid->ColumnCount(), 2);
  // A set of titles is laid out as one: the title row follows the last.
  table->FieldByName("ABREV")->SetVisible(true);
  grid->SetColumnTitles({{"ABREV", "Abrev"}, {"NOMBRE", "Nombre~largo"}});
  EXPECT_EQ(grid->ColumnTitle("ABREV"), "Abrev");
  EXPECT_EQ(grid->ColumnTitle("NOMBRE"), "Nombre~largo");
  const int twoLines = grid->RowHeights(0);
  EXPECT_GT(twoLines, grid->RowHeights(1));
  grid->SetColumnTitles({{"NOMBRE", "Nombre"}});
  EXPECT_LT(grid->RowHeights(0), twoLines);
}

TEST_F(DBGridTest, SelectedRowsAreBookmarksApartFromTheCurrentRow) {
  grid->SelectRecord();
  table->Last();
  grid->SelectRecord();
  EXPECT_EQ(grid->SelectedList().size(), 2u);
  EXPECT_TRUE(grid->IsSelectedRecord());
  table->Prior();
  EXPECT_FALSE(grid->IsSelectedRecord());
  table->Last();
  grid->UnselectRecord();
  EXPECT_EQ(grid->SelectedList().size(), 1u);
  grid->UnselectAll();
  EXPECT_TRUE(grid->SelectedList().empty());
}

TEST_F(DBGridTest, CellColoursAndTitleEventsSeeEveryDrawnCell) {
  std::vector<std::string> titles;
  std::vector<std::string> texts;
  grid->OnCalcTitleAttributes = [&](TComponent*, const std::string& field, TFont&) { titles.push_back(field); };
  grid->OnCalcCellColors = [&](TComponent*, const std::string& field, const std::string& text, TCellColors&) {
    if (field == "NOMBRE") texts.push_back(text);
  };
  form->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TDBGrid.png");
  ASSERT_GE(titles.size(), 3u);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(Strings(titles.end() - 3, titles.end()), (Strings{"N", "ABREV", "NOMBRE"}));
  EXPECT_EQ(Strings(texts.end() - 3, texts.end()), (Strings{"Ana", "Luis", "Eva"}));
}

// Whole-row selection highlights the focused cell with the rest of its
// row and keeps the cells from being edited.
TEST_F(DBGridTest, WholeRowSelectionHighlightsTheFocusedCellAndEditsNothing) {
  for (const bool rowSelect : {false, true}) {
    grid->RowSelect = rowSelect;
    std::map<std::string, TColor> current;
    grid->OnCalcCellColors = [&](TComponent*, const std::string& field, const std::string& text, TCellColors& c) {
      if (text == "Ana" || text == "MAT" || text == "1") current[field] = c.Brush;
    };
    form->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TDBGrid-row.png");
    ASSERT_EQ(current.size(), 3u);
    const std::string focused = grid->SelectedFieldName();
    for (const auto& [field, brush] : current)
      EXPECT_EQ(brush, field == focused && !rowSelect ? grid->Color() : clHighlight) << field << rowSelect;
    EXPECT_EQ(grid->BeginCellEdit("x"), !rowSelect);
    grid->CancelCellEdit();
    table->Cancel();
  }
}

TEST_F(DBGridTest, OnlyTheRowsOnShowAreRead) {
  for (int i = 0; i < 500; ++i) {
    table->Append();
    table->FieldByName("N")->SetAsInteger(10 + i);
    table->Post();
  }
  const long before = grid->RowsRead();
  for (int i = 0; i < 50; ++i) table->Next();
  EXPECT_LT(grid->RowsRead() - before, 50 * 30);
  EXPECT_EQ(grid->RecordRows(), 503);
  EXPECT_EQ(grid->CellText(0, 502), "509");  // a row off screen is read on demand
}

// A logical column shown as check boxes and a column the user cannot type
// into, on a table of their own.
TEST_F(DBGridTest, ACheckBoxFlipsByClickOrSpaceAndAReadOnlyColumnKeepsItsValue) {
  auto flags = NewTable("flags");
  flags->FieldDefs.Add("N", ftSmallint);
  flags->FieldDefs.Add("ACTIVA", ftBoolean);
  flags->CreateTable();
  flags->Open();
  for (int n : {1, 2}) {
    flags->Append();
    flags->FieldByName("N")->SetAsInteger(n);
    flags->FieldByName("ACTIVA")->SetAsBoolean(false);
    flags->Post();
  }
  flags->First();
  source.SetDataSet(flags.get());
  grid->SetColumns({{"N", "N", 4}, {"ACTIVA", "Activa", 6}});
  grid->SetColumnCheckBox("ACTIVA");
  grid->SetColumnReadOnly("N");
  int changed = 0;
  grid->OnFieldChanged = [&](TComponent*, TField*) { ++changed; };

  grid->SetSelectedField("N");
  grid->TypeText("7");
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(flags->FieldByName("N")->AsInteger(), 1);

  grid->SetSelectedField("ACTIVA");
  grid->TypeKey(0, 0, ' ');
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_TRUE(flags->FieldByName("ACTIVA")->AsBoolean());
  const TRect second = grid->CellRect(2, 2);
  const int x = (second.Left + second.Right) / 2;
  const int y = (second.Top + second.Bottom) / 2;
  DispatchMouse(grid, maDown, x, y);  // onto the second row: only the move
  DispatchMouse(grid, maUp, x, y);
  EXPECT_EQ(flags->RecNo(), 2);
  EXPECT_FALSE(flags->FieldByName("ACTIVA")->AsBoolean());
  DispatchMouse(grid, maDown, x, y);  // on the current cell: flipped
  DispatchMouse(grid, maUp, x, y);
  EXPECT_TRUE(flags->FieldByName("ACTIVA")->AsBoolean());
  EXPECT_EQ(changed, 2);
  flags->Post();
  EXPECT_EQ(Column(*flags, "ACTIVA"), (Strings{"True", "True"}));
  EXPECT_EQ(grid->CellText(1, 0), "True");
  source.SetDataSet(table.get());
}

// The table posting or leaving the row asks for the open cell first: what
// was typed reaches the row it was typed into, whoever posts or moves.
TEST_F(DBGridTest, PostingOrLeavingTheRowWritesTheOpenCellIntoIt) {
  const struct {
    const char* how;
    void (*step)(TTable&);
  } steps[] = {
      {"Post", [](TTable& t) { t.Post(); }},
      {"Next", [](TTable& t) { t.Next(); }},
      {"Insert", [](TTable& t) { t.Insert(); }},
      {"Refresh", [](TTable& t) { t.Refresh(); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.how);
    table->First();
    grid->SetSelectedField("NOMBRE");
    grid->TypeText(s.how);
    s.step(*table);
    EXPECT_FALSE(grid->EditorMode());
    table->Cancel();
    EXPECT_EQ(Column(*table, "NOMBRE"), (Strings{s.how, "Luis", "Eva"}));
  }
}

// A value the field refuses: its message, and the move given up with the
// text kept in the cell.
TEST_F(DBGridTest, ARefusedOpenCellStopsThePostOrMove) {
  grid->SetSelectedField("ABREV");
  grid->TypeText("M1");
  EXPECT_THROW(table->Next(), EAbort);
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_NE(Application->MessageBoxes[0].Text.find("M1"), std::string::npos);
  EXPECT_TRUE(grid->EditorMode());
  EXPECT_EQ(grid->ActiveEditor()->Text(), "M1");
  EXPECT_EQ(table->RecNo(), 1);
  EXPECT_EQ(table->State(), dsEdit);
}

// Program code that gives the row up behind paused controls and edits
// another: the cell's text goes into neither.
TEST_F(DBGridTest, TheOpenCellIsNotWrittenIntoAnotherRow) {
  grid->SetSelectedField("NOMBRE");
  grid->TypeText("Rosa");
  table->DisableControls();
  table->Cancel();
  table->Next();
  table->Edit();
  table->FieldByName("NOMBRE")->SetAsString("Otro");
  table->EnableControls();
  table->Post();
  EXPECT_EQ(Column(*table, "NOMBRE"), (Strings{"Ana", "Otro", "Eva"}));
}

// Between two edits, Ctrl+Tab and Ctrl+Shift+Tab leave the grid, which
// takes Tab from cell to cell, with the cell being typed written into its
// row and no line added; a value the field refuses keeps the cell and the
// focus.
TEST_F(DBGridTest, CtrlTabLeavesTheGridWithTheOpenCellWritten) {
  grid->SetAlign(alNone);
  grid->SetBounds(0, 30, 400, 200);
  auto* before = new TEdit(form.get());
  before->SetParent(form.get());
  before->SetBounds(0, 0, 100, 22);
  before->SetTabOrder(0);
  auto* after = new TEdit(form.get());
  after->SetParent(form.get());
  after->SetBounds(0, 240, 100, 22);
  ShowForInput(*form);
  struct Case {
    const char* field;
    const char* typed;
    TShiftState shift;
    TWinControl* focus;  // null: the cell keeps it
    const char* written;
  } cases[] = {
      {"NOMBRE", "Rosa", ssCtrl, after, "Rosa"},
      {"N", "7", ssCtrl | ssShift, before, "7"},
      {"ABREV", "M1", ssCtrl, nullptr, "LEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    grid->SetFocus();
    table->Last();
    grid->SetSelectedField(c.field);
    RealType(c.typed);
    ASSERT_TRUE(grid->EditorMode());
    const bool refused = c.focus == nullptr;
    RealKey(VK_TAB, c.shift);
    EXPECT_EQ(RealFocusedControl(), refused ? grid->ActiveEditor() : c.focus);
    EXPECT_EQ(grid->EditorMode(), refused);
    EXPECT_EQ(table->FieldByName(c.field)->AsString(), c.written);
    EXPECT_EQ(table->RecordCount(), 3);
    EXPECT_EQ(Application->MessageBoxes.size(), refused ? 1u : 0u);
  }
}

TEST(DockedFormTest, FocusEnteringAndLeavingADockedFormActivatesIt) {
  InitApplication();
  TForm host(nullptr);
  auto* docked = new TForm(&host);
  docked->SetParent(&host);
  auto* inside = new TEdit(docked);
  inside->SetParent(docked);
  auto* outside = new TEdit(&host);
  outside->SetParent(&host);
  std::vector<std::string> events;
  docked->OnActivate = [&](TComponent*) { events.push_back("activate"); };
  docked->OnDeactivate = [&](TComponent*) { events.push_back("deactivate"); };
  host.Show();
  host.SetActiveControl(inside);
  EXPECT_TRUE(docked->Active());
  host.SetActiveControl(outside);
  docked->Activate();
  docked->Activate();
  EXPECT_EQ(events, (Strings{"activate", "deactivate", "activate"}));
}

// A column of row numbers counts the rows as the grid lists them, in the
// table's order and through its filter, and leaves the field as it is.
TEST_F(DBGridTest, ARowNumberColumnCountsTheRowsShownAndIsNotEdited) {
  TDBGridColumn numbers{"N", "N", 3};
  numbers.RowNumber = true;
  grid->SetColumns({numbers, {"ABREV", "", 5}, {"NOMBRE", "", 10}});
  const auto shown = [this] {
    Strings texts;
    for (int r = 0; r < grid->RecordRows(); ++r) texts.push_back(grid->CellText(0, r) + " " + grid->CellText(1, r));
    return texts;
  };
  table->SetIndexName("ABREV");
  EXPECT_EQ(shown(), (Strings{"1 FIS", "2 LEN", "3 MAT"}));
  table->SetFilter("ABREV<>'LEN'");
  table->SetFiltered(true);
  EXPECT_EQ(shown(), (Strings{"1 FIS", "2 MAT"}));
  table->Last();
  grid->SetSelectedField("N");
  grid->TypeText("7");
  EXPECT_FALSE(grid->EditorMode());
  grid->TypeKey(VK_DOWN);  // a new row, counted where it shows
  EXPECT_EQ(grid->CellText(0, 2), "3");
  grid->TypeKey(VK_ESCAPE);
  table->SetFiltered(false);
  EXPECT_EQ(Column(*table, "N"), (Strings{"2", "3", "1"}));
}

}  // namespace
