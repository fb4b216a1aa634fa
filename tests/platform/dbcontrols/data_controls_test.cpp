// The data-aware controls on a small table: they show the current row,
// follow the moves, put the row into edit state when the user types and
// hand their value to the post.
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/message_box.h"
#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/dbcontrols/search_dialog.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"
#include "platform/text/cp1252.h"

namespace {

// Checks the data-aware controls against a real table: navigator, edits, memo, label, grid,
// lookups and search dialog. Each control is tied to the table through a shared TDataSource, which
// brings it the table's moves and changes and carries its edits back. Most tests act on one side
// and look at the other. Application is scripted, so message boxes are answered from a prepared
// list and recorded, and modal dialogs are driven by a handler instead of a user.
class DataControlsTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}, {"LEN", 3, "Eva"}});
    table = OpenTable("names", "N");
    source.SetDataSet(table.get());
  }
  // Application outlives the fixture, so answers left over from one test must not reach the next.
  void TearDown() override { Application->ClearScript(); }

  std::unique_ptr<TTable> table;
  // Declared after the table and so destroyed before it: the source does not outlive its data set.
  TDataSource source;
};

TEST_F(DataControlsTest, NavigatorMovesAndEnablesItsButtons) {
  TDBNavigator navigator(nullptr);
  navigator.SetVisibleButtons(NavMoveButtons | NavButton(nbDelete));
  navigator.SetDataSource(&source);
  // A button outside the visible set does not exist at all; it is not merely disabled.
  EXPECT_EQ(navigator.Button(nbInsert), nullptr);
  EXPECT_FALSE(navigator.Button(nbFirst)->Enabled());
  EXPECT_TRUE(navigator.Button(nbNext)->Enabled());
  navigator.BtnClick(nbLast);
  EXPECT_EQ(table->RecNo(), 3);
  EXPECT_FALSE(navigator.Button(nbLast)->Enabled());
  navigator.Button(nbPrior)->Click();
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "FIS");
  // Deleting asks first. The answers must be in place before the click, and IDCANCEL keeps the
  // row.
  Application->MessageBoxAnswers = {IDCANCEL};
  navigator.BtnClick(nbDelete);
  EXPECT_EQ(table->RecordCount(), 3);
  Application->MessageBoxAnswers = {IDOK};
  navigator.BtnClick(nbDelete);
  // The cursor stood on FIS, so N 2 is the row that goes.
  EXPECT_EQ(Column(*table, "N"), (Strings{"1", "3"}));
}

// While a new record is inserted, delete is the one way back from it
// (edit and post may be hidden): it takes the record back, nothing stored
// goes, and the buttons come back.
TEST_F(DataControlsTest, NavigatorDeleteTakesBackANewRecord) {
  TDBNavigator navigator(nullptr);
  navigator.SetVisibleButtons(NavMoveButtons | NavButton(nbInsert) | NavButton(nbDelete));
  navigator.SetDataSource(&source);
  // Moves off the first row, so that coming back to FIS later proves the return to the row before
  // the insert.
  navigator.BtnClick(nbNext);
  navigator.BtnClick(nbInsert);
  ASSERT_EQ(table->State(), dsInsert);
  EXPECT_FALSE(navigator.Button(nbNext)->Enabled());
  EXPECT_TRUE(navigator.Button(nbDelete)->Enabled());
  // The row is now changed, and leaving it would post it; the delete must throw it away instead.
  table->FieldByName("ABREV")->SetAsString("QUI");
  Application->MessageBoxAnswers = {IDOK};
  navigator.Button(nbDelete)->Click();
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "FIS");
  EXPECT_TRUE(navigator.Button(nbNext)->Enabled());
  EXPECT_TRUE(navigator.Button(nbInsert)->Enabled());
  EXPECT_EQ(Column(*table, "N"), (Strings{"1", "2", "3"}));
}

TEST_F(DataControlsTest, MemoShowsTheFieldOfTheCurrentRow) {
  TDBMemo memo(nullptr);
  memo.SetReadOnly(true);
  memo.SetDataSource(&source);
  memo.SetDataField("NOMBRE");
  EXPECT_EQ(memo.Lines()[0], "Ana");
  table->Next();
  EXPECT_EQ(memo.Lines()[0], "Luis");
  table->Close();
  // A closed table leaves the memo with no lines, not with the last text shown.
  EXPECT_EQ(memo.Lines().Count(), 0);
}

// Typing starts the edit; the post takes the typed values; Cancel shows
// the stored ones again.
TEST_F(DataControlsTest, EditsWriteTheirValuesWhenTheRowIsPosted) {
  TDBEdit edit(nullptr);
  edit.SetDataSource(&source);
  edit.SetDataField("NOMBRE");
  TDBSpinEdit spin(nullptr);
  spin.SetMaxValue(100);
  spin.SetDataSource(&source);
  spin.SetDataField("N");
  EXPECT_EQ(spin.IntValue(), 1);
  // Setting the text acts as typing does and puts the row into edit state.
  edit.SetText("Rosa");
  EXPECT_EQ(table->State(), dsEdit);
  spin.SetText("42");
  // The change in the spin edit must not make its neighbour reload the stored name.
  EXPECT_EQ(edit.Text(), "Rosa");
  table->Post();
  EXPECT_EQ(table->FieldByName("NOMBRE")->AsString(), "Rosa");
  EXPECT_EQ(table->FieldByName("N")->AsInteger(), 42);
  // Posting N 42 moved Rosa's row to the end of the N order, so the first row is now Luis.
  table->First();
  edit.SetText("Nadie");
  table->Cancel();
  EXPECT_EQ(edit.Text(), "Luis");
}

TEST_F(DataControlsTest, GridListsTheRowsAndFollowsTheCurrentOne) {
  TDBGrid grid(nullptr);
  grid.SetColumns({{"NOMBRE", "Nombre", 10}});
  grid.SetDataSource(&source);
  ASSERT_EQ(grid.RecordRows(), 3);
  // CellText takes column and record, both from 0, so record 2 is the third row.
  EXPECT_EQ(grid.CellText(0, 2), "Eva");
  table->Last();
  // Row counts the title line as 0, so the third record stands on row 3.
  EXPECT_EQ(grid.Row(), 3);
  // The link works both ways: choosing a grid row moves the table.
  grid.SetRow(1);
  EXPECT_EQ(table->FieldByName("NOMBRE")->AsString(), "Ana");
  table->Append();
  table->FieldByName("NOMBRE")->SetAsString("Teo");
  // N 9 sorts after the others, so the new row appears as record 3, the fourth.
  table->FieldByName("N")->SetAsInteger(9);
  table->Post();
  EXPECT_EQ(grid.RecordRows(), 4);
  EXPECT_EQ(grid.CellText(0, 3), "Teo");
}

// Replaces the parent's SetUp with one that makes 25 rows, enough for paging. N runs from 1 to 25
// in the order of the active index, so RecNo equals N.
class PagedNavigatorTest : public DataControlsTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    std::vector<std::tuple<std::string, int, std::string>> rows;
    for (int n = 1; n <= 25; ++n) rows.emplace_back("P" + std::to_string(n), n, "Prof " + std::to_string(n));
    MakeNames("names", rows);
    table = OpenTable("names", "N");
    source.SetDataSet(table.get());
    navigator.SetVisibleButtons(NavMoveButtons | NavButton(nbPriorPage) | NavButton(nbNextPage) |
                                NavButton(nbSaveBookmark) | NavButton(nbRestoreBookmark) |
                                NavButton(nbSearch));
    navigator.SetDataSource(&source);
  }
  // Belongs to the derived class, so it is destroyed before the source and the table it is tied
  // to.
  TDBNavigator navigator{nullptr};
};

TEST_F(PagedNavigatorTest, TenAtATimeAndBackToTheBookmark) {
  struct TStep {
    TNavigateBtn button;
    int recNo;
  };
  // A page is ten rows, cut off at the ends: 1, 11, 21, then 25 rather than 31, and a page back
  // from 1 stays on 1. The bookmark is saved at 25 and still leads there after the moves between.
  const std::vector<TStep> steps = {
      {nbNextPage, 11}, {nbNextPage, 21}, {nbNextPage, 25}, {nbSaveBookmark, 25}, {nbPriorPage, 15},
      {nbFirst, 1},     {nbPriorPage, 1}, {nbRestoreBookmark, 25},
  };
  EXPECT_FALSE(navigator.Button(nbRestoreBookmark)->Enabled());  // nothing saved yet
  EXPECT_FALSE(navigator.Button(nbSearch)->Enabled());           // no dialog
  for (const TStep& step : steps) {
    navigator.BtnClick(step.button);
    EXPECT_EQ(table->RecNo(), step.recNo) << step.button;
  }
}

TEST_F(PagedNavigatorTest, ButtonsStandInTheirOrderWithTheHintsGiven) {
  navigator.SetBounds(0, 0, 240, 25);
  navigator.SetButtonHint(nbPriorPage, "Retroceder 10 aulas");
  EXPECT_EQ(navigator.Button(nbPriorPage)->Hint(), "Retroceder 10 aulas");
  // A button given no hint keeps its default one.
  EXPECT_EQ(navigator.Button(nbNext)->Hint(), "Siguiente");
  // The buttons stand from left to right in a fixed order, whatever the order they were put into
  // the visible set.
  const TNavigateBtn order[] = {nbFirst, nbPriorPage, nbPrior, nbNext, nbNextPage, nbLast,
                                nbSaveBookmark, nbRestoreBookmark, nbSearch};
  for (int i = 1; i < 9; ++i)
    EXPECT_LT(navigator.Button(order[i - 1])->Left(), navigator.Button(order[i])->Left()) << i;
}

TEST_F(PagedNavigatorTest, AHeldButtonRepeatsAfterTheDelay) {
  // From here time passes only through AdvanceClock, and ProcessMessages lets the timers that are
  // due run.
  SetTestClock();
  TSpeedButton* next = navigator.Button(nbNextPage);
  DispatchMouse(next, maDown, 2, 2);
  // The press alone does not move the table, and one millisecond short of the 500 of the first
  // delay nothing has happened yet.
  AdvanceClock(499);
  Application->ProcessMessages();
  EXPECT_EQ(table->RecNo(), 1);
  AdvanceClock(1);
  Application->ProcessMessages();
  EXPECT_EQ(table->RecNo(), 11);
  // After the first delay the repeats come faster, 100 milliseconds apart.
  AdvanceClock(100);
  Application->ProcessMessages();
  EXPECT_EQ(table->RecNo(), 21);
  DispatchMouse(next, maUp, 2, 2);  // the release is a click of its own
  AdvanceClock(1000);
  Application->ProcessMessages();
  // The click moves on from 21 and stops at the last row, 25.
  EXPECT_EQ(table->RecNo(), 25);
  // The clock is shared by the whole program, so later tests need the real one back.
  UseRealClock();
}

// The dialog lists the shadow table's rows by the chosen field; the table
// itself moves only on OK.
TEST_F(PagedNavigatorTest, TheSearchDialogFindsByTheChosenFieldAndPositionsTheTable) {
  // A cursor of its own for the dialog, so that looking through the list does not disturb the
  // table on show.
  auto shadow = OpenTable("names", "N");
  TSearchDialog dialog(nullptr);
  dialog.Caption = "Lista de profesores";
  dialog.ShadowTable = shadow.get();
  dialog.DataSource = &source;
  dialog.SearchFields = {"ABREV", "NOMBRE"};
  navigator.SearchDialog = &dialog;
  navigator.BtnClick(nbFirst);  // enables the search button
  struct TCase {
    int field;
    const char* typed;
    int result;
    int recNo;
  };
  // Case is ignored and the start of the value is enough: "p2" finds P2 ahead of P20. Cancel after
  // "p9" leaves the table on 17, and so does OK with no row chosen after "zz".
  const std::vector<TCase> cases = {
      {0, "p2", mrOk, 2}, {1, "prof 17", mrOk, 17}, {0, "p9", mrCancel, 17}, {1, "zz", mrOk, 17}};
  for (const TCase& c : cases) {
    int height = 0;
    std::string firstLine;
    // Stands in for the user: it runs as the dialog is shown, fills in its controls by name and
    // ends it with the result of the case. What it reads is kept in locals, to be checked after
    // the click.
    Application->OnModalShow = [&](TForm& form) {
      height = form.Height();
      auto* field = static_cast<TComboBox*>(form.FindComponent("CBCampo"));
      auto* list = static_cast<TListBox*>(form.FindComponent("LBFilas"));
      // The field is chosen before the text is set, so the search already runs on that field.
      field->SelectItem(c.field);
      static_cast<TEdit*>(form.FindComponent("EBuscar"))->SetText(c.typed);
      // Takes the selection away, to have an OK with nothing chosen.
      if (std::string(c.typed) == "zz") list->SetItemIndex(-1);
      firstLine = list->Items()[0];
      form.SetModalResult(c.result);
    };
    Application->MessageBoxes.clear();
    navigator.BtnClick(nbSearch);
    EXPECT_EQ(table->RecNo(), c.recNo) << c.typed;
    // OK with no row chosen says so; Cancel says nothing.
    EXPECT_EQ(Application->MessageBoxes.size(), std::string(c.typed) == "zz" ? 1u : 0u) << c.typed;
    EXPECT_LE(height, 400);
    // The chosen field leads each line and the other follows it.
    EXPECT_EQ(firstLine, c.field == 0 ? "P1   Prof 1" : "Prof 1   P1");
  }
  // The searches leave the dialog's own cursor on its first row.
  EXPECT_EQ(shadow->RecNo(), 1);
}

TEST_F(DataControlsTest, ADoubleClickOnARowOfTheSearchDialogChoosesItAsAceptarDoes) {
  auto shadow = OpenTable("names", "N");
  TSearchDialog dialog(nullptr);
  dialog.Caption = "Lista de profesores";
  dialog.ShadowTable = shadow.get();
  dialog.DataSource = &source;
  dialog.SearchFields = {"ABREV", "NOMBRE"};
  Application->OnModalShow = [](TForm& form) {
    ShowForInput(form);
    // The list is in ABREV order, FIS, LEN, MAT, so a point near its top falls on FIS, which is
    // the second row of the table by N.
    RealDblClick(*static_cast<TListBox*>(form.FindComponent("LBFilas")), 20, 6);  // "FIS   Luis"
  };
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(table->RecNo(), 2);
  EXPECT_TRUE(Application->MessageBoxes.empty());
}

// The list opens with its search box focused: what is typed at once
// finds the row, and Return takes it.
TEST_F(DataControlsTest, TheSearchDialogTakesTypingAtOnceAndReturnChoosesTheRowFound) {
  auto shadow = OpenTable("names", "N");
  TSearchDialog dialog(nullptr);
  dialog.Caption = "Lista de profesores";
  dialog.ShadowTable = shadow.get();
  dialog.DataSource = &source;
  dialog.SearchFields = {"ABREV", "NOMBRE"};
  Application->OnModalShow = [](TForm& form) {
    ShowForInput(form);
    // No control is clicked or focused first: the keys must reach the search box by themselves.
    // "LE" is enough to find LEN.
    RealType("LE");
    RealKey(VK_RETURN);
  };
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "LEN");
  EXPECT_TRUE(Application->MessageBoxes.empty());
}

TEST_F(DataControlsTest, ADataAwareLabelShowsItsFieldOfTheCurrentRow) {
  TDBText label(nullptr);
  label.SetDataSource(&source);
  label.SetDataField("NOMBRE");
  EXPECT_EQ(label.Caption(), "Ana");
  table->Last();
  EXPECT_EQ(label.Caption(), "Eva");
  table->Close();
  EXPECT_EQ(label.Caption(), "");
}

TEST_F(DataControlsTest, NamedNavigatorButtonsBelongToTheFormAndClicksAreReported) {
  TComponent form(nullptr);
  auto* navigator = new TDBNavigator(&form);
  // A button given a name passes to the navigator's owner, so the form can find it like a control
  // of its own.
  navigator->SetButtonName(nbInsert, "wwNavButton7");
  navigator->SetDataSource(&source);
  std::vector<TNavigateBtn> clicks;
  navigator->OnNavClick = [&](TComponent*, TNavigateBtn b) {
    clicks.push_back(b);
    if (b == nbInsert) {
      EXPECT_EQ(table->State(), dsInsert);  // after the button's own action
    }
  };
  ASSERT_EQ(form.FindComponent("wwNavButton7"), navigator->Button(nbInsert));
  navigator->BtnClick(nbInsert);
  EXPECT_EQ(clicks, std::vector<TNavigateBtn>{nbInsert});
  // Ends the insert, so that the delete below meets a stored row and asks its question.
  table->Cancel();
  clicks.clear();
  Application->MessageBoxAnswers = {IDCANCEL};
  navigator->BtnClick(nbDelete);
  // The text is not plain ASCII, so the literal goes through SourceText before it is compared.
  EXPECT_EQ(Application->MessageBoxes.back().Text, SourceText("¿Borrar registro actual?"));
}

// As a form builds it: named after it is made, buttons hidden, some named
// for the form, then more shown.
TEST_F(DataControlsTest, NavigatorButtonsKeepTheirNamesAndOwnersAsTheyAreShownAndHidden) {
  TComponent form(nullptr);
  auto* navigator = new TDBNavigator(&form);
  navigator->Name = "nav";
  navigator->SetVisibleButtons(NavMoveButtons | NavButton(nbInsert) | NavButton(nbDelete));
  navigator->SetButtonName(nbInsert, "btnAlta");
  navigator->SetButtonName(nbDelete, "btnBaja");
  // Widening the set afterwards must not disturb the buttons already shown or the names they were
  // given.
  navigator->SetVisibleButtons(navigator->VisibleButtons() | NavButton(nbSearch));
  navigator->SetDataSource(&source);
  // Buttons without a name of their own are called after the navigator, even though its Name was
  // set after it was made.
  EXPECT_EQ(navigator->Button(nbFirst)->Name, "navFirst");
  EXPECT_EQ(navigator->Button(nbSearch)->Name, "navSearch");
  EXPECT_EQ(navigator->Button(nbFirst)->Owner(), navigator);
  EXPECT_EQ(form.FindComponent("btnAlta"), navigator->Button(nbInsert));
  EXPECT_EQ(form.FindComponent("btnBaja"), navigator->Button(nbDelete));
  EXPECT_EQ(navigator->Button(nbEdit), nullptr);
  // An empty name undoes the naming: the form no longer finds the button, and its default name
  // returns.
  navigator->SetButtonName(nbDelete, "");
  EXPECT_EQ(form.FindComponent("btnBaja"), nullptr);
  EXPECT_EQ(navigator->Button(nbDelete)->Name, "navDelete");
  // Hiding takes the button away from the form too, but the navigator remembers its name and gives
  // it back when the button is shown again.
  navigator->SetVisibleButtons(NavMoveButtons);
  EXPECT_EQ(form.FindComponent("btnAlta"), nullptr);
  EXPECT_EQ(navigator->Button(nbInsert), nullptr);
  navigator->SetVisibleButtons(NavMoveButtons | NavButton(nbInsert));
  EXPECT_EQ(form.FindComponent("btnAlta"), navigator->Button(nbInsert));
  navigator->Button(nbInsert)->Click();
  EXPECT_EQ(table->State(), dsInsert);
}

TEST_F(DataControlsTest, BoundLookupsShowTheFieldAndWriteItOnPost) {
  auto list = OpenTable("names", "ABREV");
  // Leaves FIS out, so the list offers two values while the edited table still has three rows.
  list->SetFilter("N<>2");
  list->SetFiltered(true);
  TLookupComboDlg dialog(nullptr);
  dialog.LookupTable = list.get();
  dialog.LookupField = "ABREV";
  dialog.SetDataSource(&source);
  dialog.SetDataField("ABREV");
  EXPECT_EQ(dialog.Text(), "MAT");
  EXPECT_EQ(dialog.Values(), (Strings{"LEN", "MAT"}));  // the lookup table's filter holds
  // Three backspaces clear "MAT" and "L*" takes its place. The asterisk is an ordinary character
  // here and is stored as typed.
  for (char c : std::string("\b\b\bL*")) dialog.Edit()->TypeChar(c);
  EXPECT_EQ(table->State(), dsEdit);
  table->Post();
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "L*");

  TDBLookupCombo combo(nullptr);
  combo.LookupTable = list.get();
  combo.LookupField = "NOMBRE";
  combo.SetDataSource(&source);
  combo.SetDataField("NOMBRE");
  combo.FillItems();
  EXPECT_EQ(combo.Items().Count(), 2);
  EXPECT_EQ(combo.Text(), "Ana");
  combo.SelectItem(1);  // "L*" (Ana) sorts before LEN (Eva)
  table->Post();
  EXPECT_EQ(table->FieldByName("NOMBRE")->AsString(), "Eva");

  // Columns of the lookup table shown beside the values in the list.
  combo.Columns = {"ABREV", "N"};
  combo.FillItems();
  // One entry for each value, in the same order, holding the ABREV and N of its row.
  EXPECT_EQ(combo.ItemColumns(), (std::vector<Strings>{{"L*", "1"}, {"LEN", "3"}}));

  // The text chosen makes its row the lookup table's current one.
  list->First();
  EXPECT_TRUE(combo.SelectRow());
  EXPECT_EQ(list->FieldByName("NOMBRE")->AsString(), "Eva");
  combo.SetText("Nadie");
  // A text that matches no row leaves the lookup table where it was.
  EXPECT_FALSE(combo.SelectRow());
  EXPECT_EQ(list->FieldByName("NOMBRE")->AsString(), "Eva");
}

// Unbound, as a line of free text: opening the list runs OnDropDown first,
// and the list then holds what the handler added to the table.
TEST_F(DataControlsTest, AnUnboundLookupComboListsTheTableAfterItsDropDownHandler) {
  TForm form(nullptr);
  auto* combo = new TDBLookupCombo(&form);
  combo->SetParent(&form);
  auto* other = new TEdit(&form);
  other->SetParent(&form);
  // No data source is set, so the text belongs to the combo alone; the table only supplies the
  // list.
  combo->LookupTable = table.get();
  combo->LookupField = "ABREV";
  std::vector<std::string> log;
  // Stores the typed text as a new row. The list is filled afterwards, so QUI is already in it.
  combo->OnDropDown = [&](TComponent*) {
    log.push_back("drop down");
    table->Append();
    table->FieldByName("ABREV")->SetAsString(combo->Text());
    table->Post();
  };
  combo->OnExit = [&](TComponent*) { log.push_back("exit " + combo->Text()); };
  form.Show();
  combo->SetFocus();
  combo->SetText("QUI");
  combo->DropDown();
  EXPECT_EQ(combo->Items().Lines(), (Strings{"QUI", "MAT", "FIS", "LEN"}));  // the new row has N 0
  // Filling the list again must not lose the text typed.
  EXPECT_EQ(combo->Text(), "QUI");
  // Item 2 of QUI, MAT, FIS, LEN is FIS, the text the exit handler must see once the focus moves
  // on.
  combo->SelectItem(2);
  other->SetFocus();
  EXPECT_EQ(log, (Strings{"drop down", "exit FIS"}));
}

}  // namespace
