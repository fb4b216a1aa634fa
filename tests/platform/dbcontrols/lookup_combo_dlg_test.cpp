// The lookup with a list dialog: the dialog lists the table's field in the
// table's order, the row chosen there becomes the text, and the table is
// left as it was found.
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/application.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

// Fixture for a lookup over a table that NewTable leaves closed, so the tests can tell whether the
// lookup puts it back as it was. The dialog is modal: PlayDialog must set up the user's part
// before anything opens it.
class LookupComboDlgTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    // By ABREV the rows run "", FIS, LEN, MAT. The row with the empty abbreviation (Nadie) never
    // appears in the list, so FIS is item 0.
    MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}, {"", 3, "Nadie"}, {"LEN", 4, "Eva"}});
    table = NewTable("names");
    table->SetIndexName("ABREV");
    lookup.LookupTable = table.get();
    lookup.LookupField = "ABREV";
    lookup.SearchDialogCaption = "Lista de prueba";
    lookup.OnChange = [this](TComponent*) { ++changes; };
  }
  void TearDown() override { Application->ClearScript(); }

  // The user's part in the list dialog; records what it showed.
  void PlayDialog(const std::function<void(TLookupListDialog&)>& play) {
    // The hook runs when a modal form shows. It holds its own copy of play, as it outlives this
    // call, and it records the list before play runs, since play may move the selection. Any other
    // kind of form makes the reference cast throw.
    Application->OnModalShow = [this, play](TForm& form) {
      auto& dialog = dynamic_cast<TLookupListDialog&>(form);
      shownCaption = dialog.Caption();
      shownItems = dialog.List->Items().Lines();
      shownIndex = dialog.List->ItemIndex();
      play(dialog);
    };
  }

  std::unique_ptr<TTable> table;
  TLookupComboDlg lookup{nullptr};
  int changes = 0;
  std::string shownCaption;
  Strings shownItems;
  // Neither a row nor -1 (no row chosen), so a dialog that never showed can be told from one that
  // opened without a selection.
  int shownIndex = -2;
};

TEST_F(LookupComboDlgTest, ChoosingARowPutsItsValueIntoTheText) {
  struct Case {
    const char* how;
    std::function<void(TLookupListDialog&)> play;
    bool chosen;
    const char* text;
  };
  // Each case starts from LEN, item 1 of FIS, LEN, MAT. Item 2 therefore gives MAT, and the point
  // (20, 6) of the double click falls on item 0, FIS. Cancel, or OK without a row, must leave LEN.
  const Case cases[] = {
      {"row and OK", [](TLookupListDialog& d) { d.List->ClickItem(2); d.BOK->Click(); }, true, "MAT"},
      {"double click on the first row", [](TLookupListDialog& d) { ShowForInput(d); RealDblClick(*d.List, 20, 6); }, true, "FIS"},
      {"Cancel", [](TLookupListDialog& d) { d.List->ClickItem(0); d.BCancelar->Click(); }, false, "LEN"},
      {"OK with no row", [](TLookupListDialog& d) { d.List->SetItemIndex(-1); d.BOK->Click(); }, false, "LEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The text is set before the counter is cleared, so only a change made by the dialog is
    // counted.
    lookup.SetText("LEN");
    changes = 0;
    PlayDialog(c.play);
    EXPECT_EQ(lookup.ShowDialog(), c.chosen);
    EXPECT_EQ(shownCaption, "Lista de prueba");
    EXPECT_EQ(shownItems, (Strings{"FIS  Luis", "LEN  Eva", "MAT  Ana"}));  // with the names
    EXPECT_EQ(shownIndex, 1);
    EXPECT_EQ(lookup.Text(), c.text);
    EXPECT_EQ(changes, c.chosen ? 1 : 0);
  }
}

TEST_F(LookupComboDlgTest, TheButtonOpensTheDialogAndTheTableKeepsItsState) {
  PlayDialog([](TLookupListDialog& d) { d.List->ClickItem(0); d.BOK->Click(); });
  lookup.DropButton()->Click();
  EXPECT_EQ(lookup.Text(), "FIS");
  // The text was empty when the dialog opened, so no row was chosen beforehand.
  EXPECT_EQ(shownIndex, -1);
  // The lookup had to open the table to list it, and has closed it again.
  EXPECT_FALSE(table->Active());
  table->Open();
  table->First();
  // The row with the empty abbreviation comes first in the index, so two steps on from it is LEN.
  // The second dialog chooses FIS, yet the cursor must still stand on LEN.
  table->MoveBy(2);
  lookup.DropButton()->Click();
  EXPECT_TRUE(table->Active());
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "LEN");
  EXPECT_EQ(Application->ModalForms, (Strings{"LookupListDialog", "LookupListDialog"}));
}

// The lookup field leads each line even when Columns leaves it out, and the columns asked for
// follow in their order, as in "FIS  2  Luis".
TEST_F(LookupComboDlgTest, TheDialogShowsTheColumnsAskedFor) {
  lookup.Columns = {"N", "NOMBRE"};
  PlayDialog([](TLookupListDialog& d) { d.BCancelar->Click(); });
  lookup.ShowDialog();
  EXPECT_EQ(shownItems, (Strings{"FIS  2  Luis", "LEN  4  Eva", "MAT  1  Ana"}));
}

TEST_F(LookupComboDlgTest, TheUserMayTypeAValueOfHisOwn) {
  lookup.Edit()->TypeChar('*');
  EXPECT_EQ(lookup.Text(), "*");
  EXPECT_EQ(changes, 1);
}

TEST_F(LookupComboDlgTest, NoTableOrNoSuchFieldListsNothing) {
  lookup.LookupField = "NOFIELD";
  EXPECT_TRUE(lookup.Values().empty());
  EXPECT_FALSE(table->Active());
  // With no table the dialog still opens, with an empty list, and its OK has no row to take, so
  // ShowDialog answers false.
  lookup.LookupTable = nullptr;
  PlayDialog([](TLookupListDialog& d) { d.BOK->Click(); });
  EXPECT_FALSE(lookup.ShowDialog());
  EXPECT_TRUE(shownItems.empty());
}

}  // namespace
