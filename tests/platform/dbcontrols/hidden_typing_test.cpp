// Typing left in a grid cell or a data-aware edit whose page was hidden
// while another window had the focus (so the control heard of no exit):
// the walk before a command still writes it and posts its row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"
#include "platform/forms/typed_texts.h"

namespace {

// Fixture with two windows: a form whose page panel fills it, and a tool form with a button that
// hides that page. Pressing the button puts the input into the tool window first, so the page goes
// while its control still holds what was typed.
class HiddenTypingTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    // The values are ABREV, N and NOMBRE. Opened on N, the table starts at Ana, so typing Rosa
    // over the first row must give Rosa, Luis.
    MakeNames("names", {{"MAT", 1, "Ana"}, {"FIS", 2, "Luis"}});
    table = OpenTable("names", "N");
    source.SetDataSet(table.get());
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
    page = new TPanel(form.get());
    page->SetParent(form.get());
    page->SetAlign(alClient);
    tool = std::make_unique<TForm>(nullptr);
    tool->SetBounds(420, 0, 120, 60);
    auto* hide = new TButton(tool.get());
    hide->SetParent(tool.get());
    hide->SetBounds(5, 5, 100, 25);
    hide->OnClick = [this](TComponent*) { page->Hide(); };
    hideButton = hide;
  }
  void TearDown() override {
    // Both forms go while source and table still exist, because the controls on the page are bound
    // to source.
    tool.reset();
    form.reset();
    Application->ClearScript();
  }

  std::unique_ptr<TTable> table;
  TDataSource source;
  std::unique_ptr<TForm> form;
  std::unique_ptr<TForm> tool;
  TPanel* page = nullptr;
  TButton* hideButton = nullptr;
};

// One way to leave typing pending. The plain function pointer takes only lambdas without captures,
// so whatever a case needs comes in as arguments.
struct TTypingCase {
  const char* where;
  // Builds the control on the page and types "Rosa" as the first row's name.
  void (*type)(HiddenTypingTest&, TPanel& page, TDataSource& source);
};

// GoogleTest calls this to print the parameter, so a failure names the control and not the bytes
// of the struct.
void PrintTo(const TTypingCase& c, std::ostream* os) { *os << c.where; }

class HiddenTypingCaseTest : public HiddenTypingTest, public ::testing::WithParamInterface<TTypingCase> {};

TEST_P(HiddenTypingCaseTest, TheWalkWritesItAndPostsTheRow) {
  ShowForInput(*form);
  // An ASSERT that fails inside the case's function returns from that function only, so the test
  // body goes on to its own checks.
  GetParam().type(*this, *page, source);
  tool->Show();
  RealClick(*hideButton);
  // Preconditions of the walk: the page is hidden and the row is still unposted. Without them the
  // checks below would pass with nothing left to write.
  ASSERT_FALSE(page->Visible());
  ASSERT_NE(table->State(), dsBrowse);
  EXPECT_TRUE(WriteTypedTexts());
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(Column(*table, "NOMBRE"), (Strings{"Rosa", "Luis"}));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HiddenTypingCaseTest,
    ::testing::Values(TTypingCase{"a grid's open cell",
                                  [](HiddenTypingTest&, TPanel& page, TDataSource& source) {
                                    auto* grid = new TDBGrid(&page);
                                    grid->SetParent(&page);
                                    grid->SetAlign(alClient);
                                    grid->ReadOnly = false;
                                    // ABREV becomes grid column 1 and NOMBRE column 2, hence the
                                    // click on cell (2, 1) for the first row's name.
                                    grid->SetColumns({{"ABREV", "Abrev", 5}, {"NOMBRE", "Nombre", 10}});
                                    grid->SetDataSource(&source);
                                    ProcessInput();
                                    ASSERT_TRUE(RealClickCell(*grid, 2, 1));
                                    RealType("Rosa");
                                    // The cell editor must still be open here, since it is what
                                    // holds the text not yet written.
                                    ASSERT_TRUE(grid->EditorMode());
                                  }},
                      TTypingCase{"a record's edit",
                                  [](HiddenTypingTest&, TPanel& page, TDataSource& source) {
                                    auto* edit = new TDBEdit(&page);
                                    edit->SetParent(&page);
                                    edit->SetBounds(10, 10, 120, 22);
                                    edit->SetDataSource(&source);
                                    edit->SetDataField("NOMBRE");
                                    ProcessInput();
                                    RealClick(*edit);
                                    // Home and then Shift+End select the whole text, so Rosa
                                    // replaces Ana and is not added to it.
                                    RealKey(VK_HOME);
                                    RealKey(VK_END, ssShift);
                                    RealType("Rosa");
                                  }}));

}  // namespace
