// What is typed into a control and not yet written by its exit handler:
// the walk before a command writes it, in every window, docked ones too,
// once; a handler that refuses stops the walk and keeps it typed.
#include <string>
#include <vector>

#include "forms_fixture.h"
#include "platform/core/abort.h"
#include "platform/forms/form.h"
#include "platform/forms/page_control.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"
#include "platform/forms/typed_texts.h"

namespace {

struct TypedTextsTest : FormsTest {
  TForm main{nullptr};
  TForm docked{nullptr};
  TPanel* dock = nullptr;
  TEdit* first = nullptr;
  TEdit* second = nullptr;
  TEdit* untouched = nullptr;
  std::vector<std::string> written;
  bool refuse = false;

  TEdit* MakeEdit(TWinControl* parent, const char* name, int top) {
    auto* edit = new TEdit(parent);
    edit->Name = name;
    edit->SetParent(parent);
    edit->SetBounds(10, top, 100, 22);
    edit->OnExit = [this](TComponent* sender) {
      auto* e = static_cast<TEdit*>(sender);
      if (refuse && e->Text() == "no") Abort();
      written.push_back(e->Name + "=" + e->Text());
    };
    return edit;
  }
  void SetUp() override {
    FormsTest::SetUp();
    main.SetBounds(0, 0, 400, 300);
    dock = new TPanel(&main);
    dock->SetParent(&main);
    dock->SetBounds(200, 0, 200, 300);
    first = MakeEdit(&main, "first", 10);
    untouched = MakeEdit(&main, "untouched", 40);
    docked.SetBorderStyle(bsNone);
    docked.SetParent(dock);
    docked.SetBounds(0, 0, 200, 300);
    second = MakeEdit(&docked, "second", 10);
    docked.Show();
    ShowForInput(main);
  }
  static void TypeInto(TEdit& edit, const char* text) {
    RealClick(edit);
    RealType(text);
  }
};

TEST_F(TypedTextsTest, TheWalkWritesEachTypedControlOnceWhereverItStands) {
  TypeInto(*first, "uno");
  TypeInto(*second, "dos");  // first left: written by its exit
  ASSERT_EQ(written, (std::vector<std::string>{"first=uno"}));
  written.clear();
  EXPECT_TRUE(WriteTypedTexts());
  EXPECT_EQ(written, (std::vector<std::string>{"second=dos"}));
  EXPECT_EQ(RealFocusedControl(), second) << "the focus stays where it was";
  EXPECT_TRUE(WriteTypedTexts());
  EXPECT_EQ(written.size(), 1u) << "written once";
}

TEST_F(TypedTextsTest, ARefusedTextStopsTheWalkAndStaysTyped) {
  refuse = true;
  TypeInto(*second, "no");
  written.clear();  // the exit of the control focused first
  EXPECT_FALSE(WriteTypedTexts());
  EXPECT_TRUE(written.empty());
  EXPECT_TRUE(second->Typed());
  RealKey(VK_BACK);
  RealKey(VK_BACK);
  RealType("si");
  EXPECT_TRUE(WriteTypedTexts());
  EXPECT_EQ(written, (std::vector<std::string>{"second=si"}));
}

}  // namespace

// A page hidden by code while another window is active, its edit holding
// typing: the edit hears of no exit, and the walk writes it, hidden as it is.
TEST_F(TypedTextsTest, TypingOnAPageHiddenSinceIsWrittenByTheWalk) {
  auto* pages = new TPageControl(&main);
  pages->SetParent(&main);
  pages->SetBounds(0, 80, 190, 200);
  auto* hidden = new TTabSheet(&main);
  hidden->SetPageControl(pages);
  auto* other = new TTabSheet(&main);
  other->SetPageControl(pages);
  TEdit* onPage = MakeEdit(hidden, "onPage", 10);
  MakeEdit(hidden, "idle", 40);
  pages->SetActivePage(hidden);
  ProcessInput();
  TypeInto(*onPage, "tres");
  TForm tool{nullptr};
  tool.SetBounds(420, 0, 100, 60);
  auto* button = new TButton(&tool);
  button->SetParent(&tool);
  button->SetBounds(5, 5, 80, 25);
  button->OnClick = [&](TComponent*) {
    hidden->SetTabVisible(false);
    pages->SetActivePage(other);
  };
  tool.Show();
  written.clear();
  RealClick(*button);
  ASSERT_FALSE(hidden->Visible());
  ASSERT_TRUE(written.empty());
  EXPECT_TRUE(WriteTypedTexts());
  EXPECT_EQ(written, (std::vector<std::string>{"onPage=tres"}));
}
