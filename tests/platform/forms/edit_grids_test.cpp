/*
 * Drives a cell table and a key and value editor with typed keys, cell moves and screenshots, then
 * checks what reached the data behind them. The table's texts live in the test's own records: a
 * handler gives it the address, size and optional count byte of a field, and finished edits are
 * written there. The value editor keeps its rows as "key=value" lines instead. Since edits can be
 * stored by Return, by an arrow key or by a move from code, the order of typing and moving matters
 * in each test.
 */
#include <cctype>
#include <cstring>
#include <set>
#include <utility>
#include <vector>
#include <string>

#include "forms_fixture.h"
#include "platform/forms/cell_table.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"
#include "platform/forms/value_list_editor.h"

namespace {

// A table over two records of the shape the hour labels have: a plain
// text, and a text with its count byte before it.
struct TRecord {
  // Six bytes hold five characters and the terminator, which is why "abcdefgh" ends up as "abcde".
  char Name[6];
  unsigned char TimeLength;
  char Time[6];
};

// Row 0 is the heading and rows 1 to 3 stand for records[0] to records[2], so a limit of 4 rows
// covers them exactly. Tests that raise the limit get rows with no record.
struct CellTableTest : FormsTest {
  TForm form{nullptr};
  TCellTable* table = nullptr;
  TRecord records[3] = {{"ab", 0, ""}, {"cd", 0, ""}, {"ef", 0, ""}};
  void SetUp() override {
    FormsTest::SetUp();
    table = new TCellTable(&form);
    table->SetParent(&form);
    table->SetBounds(0, 0, 300, 200);
    table->SetColCount(3);
    table->SetFixedCols(1);
    table->SetRowLimit(4);
    table->OnGetCellData = [this](TComponent*, int row, int col, TCellData& data) {
      // Leaving data untouched is how a row says that it has no field; the table then shows
      // nothing there and opens no editor.
      if (row < 1 || row > 3) return;
      TRecord& r = records[row - 1];
      if (col == 1) data = {r.Name, sizeof r.Name, nullptr};
      // The third member points to the byte that receives the text's length. Name passes null
      // there because it has no count.
      if (col == 2) data = {r.Time, sizeof r.Time, &r.TimeLength};
    };
  }
};

TEST_F(CellTableTest, EditsLandInTheOwnersFieldsCutTerminatedAndCounted) {
  struct TCase {
    int col, limit;
    std::string typed, stored;
  };
  // A limit of 0 leaves the field's size as the bound. In the last case "930" is cut to two
  // characters, so Time holds "93" and TimeLength is 2.
  const TCase cases[] = {{1, 0, "abcdefgh", "abcde"},  // the field's room
                         {1, 3, "wxyz", "wxy"},        // the column's limit
                         {2, 0, "10:30", "10:30"},
                         {2, 2, "930", "93"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // Filled with 'x' before each case, so a store that left out the terminator would show up as
    // extra characters when the field is read as a string.
    std::memset(records[1].Time, 'x', sizeof records[1].Time);  // no terminator left
    table->SetColMaxLength(c.col, c.limit);
    ASSERT_TRUE(table->SetActiveCell(2, c.col));
    table->TypeText(c.typed);
    table->TypeKey(VK_RETURN);
    EXPECT_FALSE(table->EditorMode());
    const char* field = c.col == 1 ? records[1].Name : records[1].Time;
    EXPECT_EQ(std::string(field), c.stored);
    if (c.col == 2) {
      EXPECT_EQ(records[1].TimeLength, c.stored.size());
    }
    EXPECT_EQ(table->Cells(c.col, 2), c.stored);
  }
  EXPECT_STREQ(records[0].Name, "ab") << "other records untouched";
}

TEST_F(CellTableTest, EscapeKeepsTheTextAndCellsWithoutDataAreNotEdited) {
  table->SetActiveCell(1, 1);
  table->TypeText("zz");
  table->TypeKey(VK_ESCAPE);
  EXPECT_STREQ(records[0].Name, "ab");
  // Rows now run from 0 to 4, and the handler returns early for row 4. The cell can be made
  // active, yet typing in it opens no editor.
  table->SetRowLimit(5);  // row 4 has no data
  ASSERT_TRUE(table->SetActiveCell(4, 1));
  table->TypeText("q");
  EXPECT_FALSE(table->EditorMode());
  EXPECT_EQ(table->Cells(1, 4), "");
}

TEST_F(CellTableTest, HiddenRowsTakeNoRoomAndTheCursorPassesOverThem) {
  table->SetActiveCell(2, 1);
  table->SetRowHidden(2, true);
  // The limit of 4 counts the heading, and one hidden row leaves 3.
  EXPECT_EQ(table->RowCount(), 3) << "grid rows shown";
  EXPECT_EQ(table->ActiveRow(), 3) << "the cursor left the hidden row";
  table->SetActiveCell(1, 1);
  table->TypeKey(VK_DOWN);
  EXPECT_EQ(table->ActiveRow(), 3);
  // Refused with false, so the cursor is still on row 3 for the steps below.
  EXPECT_FALSE(table->SetActiveCell(2, 1));
  table->SetRowHidden(0, true);
  EXPECT_FALSE(table->RowHidden(0)) << "the heading row stays";
  // Row 2 is shown again, so going up from row 3 stops there and does not pass on to row 1.
  table->SetRowHidden(2, false);
  table->TypeKey(VK_UP);
  EXPECT_EQ(table->ActiveRow(), 2);
}

TEST_F(CellTableTest, ACellEditedAndLeftByAnArrowIsStored) {
  table->SetActiveCell(1, 1);
  table->TypeKey(VK_F2);
  ASSERT_TRUE(table->EditorMode());
  // F2 opens the editor on the present text and typing adds to it, giving "abX". Typing without F2
  // replaces the text, as another test shows with "q" over "ef".
  table->TypeText("X");
  table->TypeKey(VK_DOWN);
  EXPECT_STREQ(records[0].Name, "abX");
  EXPECT_EQ(table->ActiveRow(), 2);
}

TEST_F(CellTableTest, TheEditorFollowsItsCellWhenTheTableScrolls) {
  // Thirty rows of 20 pixels make 600, far more than the table's height of 200, so it can scroll.
  table->SetRowLimit(30);
  table->SetDefaultRowHeight(20);
  form.Show();
  table->SetActiveCell(3, 1);
  table->TypeKey(VK_F2);
  ASSERT_NE(table->ActiveEditor(), nullptr);
  table->SetTopRow(2);
  // Pending messages are handled first, so the editor's position is compared after the scroll has
  // taken effect.
  Application->ProcessMessages();
  EXPECT_EQ(table->ActiveEditor()->Top(), table->CellRect(1, 3).Top);
}

TEST_F(CellTableTest, OnlyShownCellsAreAskedAndPaintedInTheirColours) {
  table->SetRowLimit(40);
  table->SetColWidth(1, 0);  // hidden
  std::set<std::pair<int, int>> asked;
  table->OnGetCellAttributes = [&](TComponent*, int row, int col, TColor& back, TColor& text) {
    asked.insert({row, col});
    // back arrives with a colour already in it, and rows other than 1 keep that.
    back = row == 1 ? clRed : back;
    text = clWhite;
  };
  form.Show();
  const std::string path = ScreenshotPath("TCellTableSample");
  ASSERT_TRUE(form.SaveScreenshot(path));
  TBitmap shot;
  ASSERT_TRUE(shot.LoadFromFile(path));
  // CellRect and Cells take the column first, while SetActiveCell, CellAt and the handlers take
  // the row first. This is column 2 of row 1.
  const TRect cell = table->CellRect(2, 1);
  EXPECT_EQ(shot.Pixel(cell.Right - 2, cell.Bottom - 2), clRed);
  // The expected left edge counts one column width and one grid line, so a column of width 0 must
  // not add a line of its own.
  EXPECT_EQ(cell.Left, table->ColWidths(0) + table->GridLineWidth()) << "the hidden column takes no room";
  EXPECT_FALSE(asked.empty());
  for (const auto& [row, col] : asked) {
    // Column 1 is hidden and column 0 is fixed; neither may be asked for colours.
    EXPECT_EQ(col, 2);
    EXPECT_GT(table->CellRect(col, row).Height(), 0) << "row " << row << " is not shown";
  }
  int row = 0, col = 0;
  EXPECT_TRUE(table->CellAt(cell.Left + 1, cell.Top + 1, row, col));
  EXPECT_EQ(std::make_pair(row, col), std::make_pair(1, 2));
  EXPECT_FALSE(table->CellAt(table->ClientWidth() + 5, 1, row, col));
}

TEST_F(CellTableTest, MovesAreAnnouncedOnceAndTextEditsEndInDoneEdit) {
  std::vector<std::pair<int, int>> changed, done;
  table->OnActiveCellChanged = [&](TComponent*, int row, int col) {
    changed.push_back({row, col});
    // A move made inside the handler takes effect, as the active row ends at 3, but does not call
    // the handler again. Otherwise changed would hold a second entry.
    table->SetActiveCell(3, 1);  // not announced again
  };
  table->OnDoneEdit = [&](TComponent*, int row, int col) { done.push_back({row, col}); };
  table->SetActiveCell(2, 2);
  EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{2, 2}}));
  EXPECT_EQ(table->ActiveRow(), 3);
  // Left in place, the handler would send the later move to (1, 1) back to row 3.
  table->OnActiveCellChanged = nullptr;
  table->TypeText("q");
  table->SetActiveCell(1, 1);  // a move from code stores the text first
  EXPECT_STREQ(records[2].Name, "q");
  // The earlier moves ended no text edit, so the one entry is the cell where "q" was typed.
  EXPECT_EQ(done, (std::vector<std::pair<int, int>>{{3, 1}}));
}

// The availability alphabet in miniature: '-' becomes '.', a digit is
// refused, Return moves on; DoneEdit comes once the cell is left.
TEST_F(CellTableTest, TheCharacterEditorRewritesValidatesAndStoresOneCharacter) {
  table->EditorKind = ceCharacter;
  std::vector<std::string> log;
  table->OnEditorKeyPress = [&](TComponent*, char& key) {
    // The handler itself moves the cursor on Return, and leaving the cell is what brings the
    // DoneEdit.
    if (key == '\r') table->SetActiveCell(table->ActiveRow() + 1, 1);
    if (key == '-') key = '.';
  };
  table->OnUserValidation = [](TComponent*, const std::string& text, int& error) {
    // A nonzero error refuses the character; the stored text stays as it was.
    if (isdigit(static_cast<unsigned char>(text[0]))) error = 32769;
  };
  // Reads the cell through the table, so "change ." in the log proves that the new text was
  // already stored when the event came.
  table->OnEditorChange = [&](TComponent*) { log.push_back("change " + table->Cells(1, table->ActiveRow())); };
  table->OnDoneEdit = [&](TComponent*, int row, int col) {
    log.push_back("done " + std::to_string(row) + "," + std::to_string(col));
  };
  table->SetActiveCell(1, 1);
  table->TypeText("-");
  EXPECT_STREQ(records[0].Name, ".") << "one character replaces the text";
  table->TypeText("7");
  EXPECT_EQ(Application->Beeps, 1) << "no error handler: a beep";
  EXPECT_STREQ(records[0].Name, ".");
  table->TypeKey(VK_RETURN);
  EXPECT_EQ(table->ActiveRow(), 2);
  EXPECT_FALSE(table->EditorMode()) << "no text editor opens";
  // The refused '7' adds no entry, and DoneEdit names the cell that was left, not the one moved
  // to.
  EXPECT_EQ(log, (std::vector<std::string>{"change .", "done 1,1"}));
  int code = 0;
  table->OnEditorError = [&](TComponent*, int error) { code = error; };
  table->TypeText("5");
  EXPECT_EQ(code, 32769);
  EXPECT_STREQ(records[1].Name, "cd");
}

struct ValueListEditorTest : FormsTest {
  TForm form{nullptr};
  TValueListEditor* editor = nullptr;
  void SetUp() override {
    FormsTest::SetUp();
    editor = new TValueListEditor(&form);
    editor->SetParent(&form);
    editor->SetBounds(0, 0, 400, 200);
  }
};

TEST_F(ValueListEditorTest, KeysStayFixedAndValuesAreEditedInPlace) {
  // The heading counts as a row, so an empty list gives 2 and three lines give 4.
  EXPECT_EQ(editor->RowCount(), 2) << "one empty row with no line";
  EXPECT_EQ(editor->Keys(1), "");
  editor->Strings().Assign({"MSalir=Sal&ir", "Vacio=", "Igual=a=b"});
  EXPECT_EQ(editor->RowCount(), 4);
  // A line is split at its first '=', so the value may contain more of them.
  EXPECT_EQ(editor->Values(3), "a=b");
  EXPECT_EQ(editor->Values(2), "");
  editor->MoveTo(1, 1);
  editor->TypeText("Terminar");
  editor->TypeKey(VK_RETURN);
  EXPECT_EQ(editor->Strings()[0], "MSalir=Terminar");
  // MoveTo takes the column first: asking for column 0 of row 2 puts the cursor in column 1.
  editor->MoveTo(0, 2);
  EXPECT_EQ(editor->Col(), 1) << "the key column is fixed";
  editor->SetValue(3, "c");
  EXPECT_EQ(editor->Strings()[2], "Igual=c");
  editor->Strings().Clear();
  EXPECT_EQ(editor->RowCount(), 2);
  editor->MoveTo(1, 1);
  editor->TypeText("x");
  // The empty row shown for an empty list has no line behind it, so typing there opens nothing.
  EXPECT_FALSE(editor->EditorMode()) << "no line to edit";
}

TEST_F(ValueListEditorTest, ScreenshotShowsTitlesKeysAndValues) {
  editor->SetTitleCaptions("Elemento", "Texto");
  editor->SetColWidth(0, 160);
  // The two widths add up to 390, which fits the editor's 400, so both columns appear in the
  // picture.
  editor->SetColWidth(1, 230);
  editor->Strings().Assign({"MArchivos=&Archivos", "MSalir=Sal&ir"});
  form.SetBounds(0, 0, 420, 220);
  form.Show();
  EXPECT_EQ(editor->TitleCaptions(1), "Texto");
  EXPECT_TRUE(form.SaveScreenshot(ScreenshotPath("TValueListEditor")));
}

}  // namespace
