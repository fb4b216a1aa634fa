// A lookup on a record's field beside an edit of the same record, by real
// clicks and keys: a press on its "..." button takes the focus into its
// box (the edit left writes its text first), the value chosen in the list
// goes into the box, and leaving the box writes it into the row. While the
// edit left refuses its text, the press opens no list. Escape takes back
// what was typed or chosen in the box it is pressed in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/typed_texts.h"

namespace {

class RecordLookupTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("lines", {{"MAT", 1, "Ana"}});
    MakeNames("subjects", {{"MMMM", 1, "Mates"}});
    table = OpenTable("lines", "N");
    subjects = NewTable("subjects");
    source.SetDataSet(table.get());
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 300, 100);
    number = new TDBEdit(form.get());
    number->SetParent(form.get());
    number->SetBounds(10, 10, 60, 22);
    number->SetDataSource(&source);
    number->SetDataField("N");
    lookup = new TLookupComboDlg(form.get());
    lookup->SetParent(form.get());
    lookup->SetBounds(90, 10, 120, 22);
    lookup->LookupTable = subjects.get();
    lookup->LookupField = "ABREV";
    lookup->SetDataSource(&source);
    lookup->SetDataField("ABREV");
    ShowForInput(*form);
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    form.reset();
    Application->ClearScript();
  }

  // The number typed over, then "..." and a double click on MMMM.
  void TypeNumberAndChoose(const std::string& typed) {
    RealClick(*number);
    RealKey(VK_HOME);
    RealKey(VK_END, ssShift);
    RealType(typed);
    Application->ModalForms.clear();
    Application->OnModalShow = [](TForm& shown) {
      auto& list = dynamic_cast<TLookupListDialog&>(shown);
      ShowForInput(list);
      RealDblClick(*list.List, 20, 6);
    };
    RealClick(*lookup->DropButton());
    ShowForInput(*form);  // active again once a list is gone, as the window manager makes it
  }

  std::unique_ptr<TTable> table;
  std::unique_ptr<TTable> subjects;
  TDataSource source;
  std::unique_ptr<TForm> form;
  TDBEdit* number = nullptr;
  TLookupComboDlg* lookup = nullptr;
};

TEST_F(RecordLookupTest, TheChoiceGoesIntoTheFocusedBoxWhichWritesItWhenLeft) {
  TypeNumberAndChoose("7");
  ASSERT_EQ(Application->ModalForms, std::vector<std::string>{"LookupListDialog"});
  EXPECT_EQ(RealFocusedControl(), lookup->Edit());
  EXPECT_EQ(lookup->Text(), "MMMM");
  EXPECT_EQ(table->FieldByName("N")->AsString(), "7");

  RealKey(VK_TAB);
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "MMMM");
  ASSERT_TRUE(WriteTypedTexts());
  auto other = OpenTable("lines", "N");
  EXPECT_EQ(other->FieldByName("ABREV")->AsString(), "MMMM");
  EXPECT_EQ(other->FieldByName("N")->AsString(), "7");
}

TEST_F(RecordLookupTest, APressWhileTheEditLeftRefusesItsTextOpensNoList) {
  TypeNumberAndChoose("abc");
  EXPECT_EQ(Application->ModalForms, std::vector<std::string>{});
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_NE(Application->MessageBoxes[0].Text.find("\"abc\""), std::string::npos);
  EXPECT_EQ(RealFocusedControl(), number);
  EXPECT_EQ(number->Text(), "abc");
  EXPECT_EQ(lookup->Text(), "MAT");
}

// Escape in the box gives the field's value back: nothing of what was
// typed or chosen reaches the row, and a refused text lets go.
TEST_F(RecordLookupTest, EscapeTakesBackTheChoiceAndLeavingWritesNothing) {
  TypeNumberAndChoose("7");
  ASSERT_EQ(lookup->Text(), "MMMM");
  RealKey(VK_ESCAPE);
  EXPECT_EQ(lookup->Text(), "MAT");
  RealClick(*number);
  EXPECT_EQ(table->FieldByName("ABREV")->AsString(), "MAT");
  ASSERT_TRUE(WriteTypedTexts());
  auto other = OpenTable("lines", "N");
  EXPECT_EQ(other->FieldByName("ABREV")->AsString(), "MAT");
  EXPECT_EQ(other->FieldByName("N")->AsString(), "7");
}

TEST_F(RecordLookupTest, EscapeAfterARefusalGivesTheFieldBackAndLetsGo) {
  TypeNumberAndChoose("abc");
  ASSERT_EQ(RealFocusedControl(), number);
  RealKey(VK_ESCAPE);
  EXPECT_EQ(number->Text(), "1");
  Application->MessageBoxes.clear();
  RealClick(*lookup->Edit());
  EXPECT_EQ(RealFocusedControl(), lookup->Edit());
  EXPECT_TRUE(Application->MessageBoxes.empty());
  EXPECT_EQ(table->FieldByName("N")->AsString(), "1");
}

}  // namespace
