/*
 * Exercises the standard controls without real input: each test builds controls on one form, acts
 * on them through their methods and checks the state and the events that follow. Many of the tests
 * turn on the difference between a change made by code and one made by the user, since the two
 * have separate calls and do not always raise the same events. Events are counted or logged by
 * lambdas that refer to the test's own locals. Time, dialogs and message processing are driven by
 * the test as well, through a settable clock, scripted answers and a hook.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include "forms_fixture.h"
#include "platform/core/clock.h"
#include "platform/forms/button_group.h"
#include "platform/forms/check_tree.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"
#include "platform/forms/timer.h"

namespace {

struct ControlsTest : FormsTest {
  TForm form{nullptr};
  // The form is the owner whatever the parent is, so the tests keep plain pointers and delete
  // nothing. Without a parent given, the control stands on the form itself.
  template <class T>
  T* Make(TWinControl* parent = nullptr) {
    auto* c = new T(&form);
    c->SetParent(parent ? parent : &form);
    return c;
  }
};

// The first SetChecked changes the box and fires, the second changes nothing and is silent, and
// the click fires again: two in all.
TEST_F(ControlsTest, CheckedFromCodeFiresOnClickOnlyOnAChange) {
  auto* box = Make<TCheckBox>();
  int clicks = 0;
  box->OnClick = [&](TComponent*) { ++clicks; };
  box->SetChecked(true);
  box->SetChecked(true);
  box->Click();  // the user unchecks
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(clicks, 2);
}

// Buttons a and b share the form as parent, so choosing b clears a. The group keeps a choice of
// its own beside them, and the two calls that choose entry 2 raise one click between them.
TEST_F(ControlsTest, RadioButtonsOfOneParentExcludeEachOther) {
  auto* a = Make<TRadioButton>();
  auto* b = Make<TRadioButton>();
  auto* group = Make<TRadioGroup>();
  group->Items().Assign({"No", "Si", "Obligatoria"});
  int groupClicks = 0;
  group->OnClick = [&](TComponent*) { ++groupClicks; };
  a->SetChecked(true);
  b->Click();
  group->SetItemIndex(2);
  group->ClickItem(2);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_EQ(groupClicks, 1);
}

TEST_F(ControlsTest, AButtonGroupKeepsOneButtonPressed) {
  auto* group = Make<TButtonGroup>();
  group->SetBounds(0, 0, 200, 44);
  auto* p = group->AddButton(&form, "BProf", "Profes.", 1, 60);
  auto* g = group->AddButton(&form, "BGrup", "Grupos", 2, 60);
  int clicks = 0;
  g->OnClick = [&](TComponent*) { ++clicks; };
  EXPECT_EQ(group->Pressed(), nullptr);
  // Press takes the number given to AddButton, not a position: 1 is p, the first button added.
  group->Press(1);
  EXPECT_EQ(group->Pressed(), p);
  g->Click();
  // A press on the button already down still raises its OnClick, so the count reaches 2 although
  // nothing changes.
  g->Click();  // pressed again: stays down
  EXPECT_EQ(group->Pressed(), g);
  EXPECT_FALSE(p->Down());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(form.FindComponent("BGrup"), g);
  EXPECT_GT(g->Left(), p->Left());
}

// A glyph source runs once, when the glyph is first wanted; a glyph set
// before then replaces it.
TEST_F(ControlsTest, ASpeedButtonMakesItsGlyphWhenFirstWanted) {
  auto* made = Make<TSpeedButton>();
  auto* replaced = Make<TSpeedButton>();
  int calls = 0;
  auto source = [&] {
    ++calls;
    return TBitmap(5, 4);
  };
  made->SetGlyphSource(source);
  replaced->SetGlyphSource(source);
  EXPECT_EQ(calls, 0);
  // The first call of Glyph runs the source and keeps the bitmap, so asking for the height does
  // not run it again.
  EXPECT_EQ(made->Glyph().Width(), 5);
  EXPECT_EQ(made->Glyph().Height(), 4);
  EXPECT_EQ(calls, 1);
  // The glyph set here comes before any request for one, so this button never runs its source and
  // the count stays at 1.
  replaced->SetGlyph(TBitmap(2, 2));
  EXPECT_EQ(replaced->Glyph().Width(), 2);
  EXPECT_EQ(calls, 1);
}

TEST_F(ControlsTest, KeyPressMayRewriteOrSwallowATypedCharacter) {
  auto* edit = Make<TEdit>();
  edit->SetMaxLength(10);
  std::vector<std::string> changes;
  edit->OnChange = [&](TComponent*) { changes.push_back(edit->Text()); };
  // The handler gets the character by reference: what it leaves there is inserted, and 0 inserts
  // nothing. Of "1.5x" the point becomes a comma and the x raises no OnChange, hence three
  // changes.
  edit->OnKeyPress = [](TComponent*, char& key) {
    if (key == '.') key = ',';
    if (key == 'x') key = 0;
  };
  for (char c : std::string("1.5x")) edit->TypeChar(c);
  EXPECT_EQ(edit->Text(), "1,5");
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "1,", "1,5"}));
  edit->SetText("\xBD");
  EXPECT_EQ(edit->Text(), "\xBD");
}

// A value outside the bounds is pulled to the nearest one, both when it is set (150 becomes 100)
// and when a bound moves past it (100 becomes 20). Text that is no number reads as the minimum,
// 10. The three notices are those two changes and the text set.
TEST_F(ControlsTest, SpinEditsKeepTheirValueWithinBoundsSetAtRunTime) {
  auto* spin = Make<TSpinEdit>();
  int changes = 0;
  spin->OnChange = [&](TComponent*) { ++changes; };
  spin->SetMaxValue(100);
  spin->SetValue(150);
  EXPECT_EQ(spin->IntValue(), 100);
  spin->SetMinValue(10);
  spin->SetMaxValue(20);
  EXPECT_EQ(spin->IntValue(), 20);
  spin->SetText("abc");
  EXPECT_EQ(spin->IntValue(), 10);
  auto* real = Make<TSpinEdit>();
  // With one decimal the box takes "2.5" and Value returns the fraction; the counter belongs to
  // the first box only.
  real->SetDecimals(1);
  real->SetText("2.5");
  EXPECT_DOUBLE_EQ(real->Value(), 2.5);
  EXPECT_EQ(real->Text(), "2.5");
  EXPECT_EQ(changes, 3);
}

TEST_F(ControlsTest, CombosAndListsFollowTheirItems) {
  auto* combo = Make<TComboBox>();
  combo->SetStyle(csDropDownList);
  combo->Items().Assign({"A4", "A3"});
  int changes = 0;
  combo->OnChange = [&](TComponent*) { ++changes; };
  // SetItemIndex is the call for code and raises no OnChange; SelectItem stands for the user's
  // choice and does.
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "A3");
  combo->SelectItem(0);
  EXPECT_EQ(combo->Text(), "A4");
  EXPECT_EQ(changes, 1);  // only the user's choice
  // Emptying the items also drops the choice, so the index cannot point at an entry that is gone.
  combo->Items().Clear();
  EXPECT_EQ(combo->ItemIndex(), -1);
  auto* list = Make<TListBox>();
  list->Items().Assign({"uno", "dos"});
  list->ClickItem(1);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_TRUE(list->Selected(1));
}

// The keys choose as clicks do, so a dialog that reads ItemIndex sees them.
TEST_F(ControlsTest, ArrowKeysChooseInAListBox) {
  auto* list = Make<TListBox>();
  list->Items().Assign({"uno", "dos", "tres"});
  int clicks = 0;
  list->OnClick = [&](TComponent*) { ++clicks; };
  // From no selection, Down goes to the first entry. Down on the last entry and Up on the first
  // stay where they are, yet the key still counts as handled. Two of the seven keys do not move,
  // so five clicks are raised.
  const struct {
    int key;
    int index;
  } steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_END, 2}, {VK_DOWN, 2}, {VK_UP, 1}, {VK_HOME, 0}, {VK_UP, 0}};
  for (const auto& step : steps) {
    EXPECT_TRUE(DispatchKey(list, step.key, 0, 0));
    EXPECT_EQ(list->ItemIndex(), step.index) << step.key;
    EXPECT_TRUE(list->Selected(step.index));
  }
  EXPECT_EQ(clicks, 5);  // only the keys that moved
}

TEST_F(ControlsTest, AlignedChildrenShareTheClientAreaAndASplitterResizesItsNeighbour) {
  form.SetBounds(0, 0, 400, 300);
  auto* top = Make<TPanel>();
  top->SetHeight(38);
  top->SetAlign(alTop);
  auto* bottom = Make<TPanel>();
  bottom->SetBounds(0, 200, 100, 100);
  bottom->SetAlign(alBottom);
  auto* splitter = Make<TSplitter>();
  splitter->SetAlign(alBottom);
  // Its top, 190, is above the bottom panel's 200, which places the splitter on the inner side of
  // that panel. With the panel at 200 to 300, the splitter gets 194 to 200, and the client panel
  // what is left from 38 to 194.
  splitter->SetBounds(0, 190, 100, 6);
  auto* client = Make<TPanel>();
  client->SetAlign(alClient);
  EXPECT_EQ(bottom->BoundsRect(), (TRect{0, 200, 400, 300}));
  EXPECT_EQ(splitter->BoundsRect(), (TRect{0, 194, 400, 200}));
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 38, 400, 194}));
  int moves = 0;
  splitter->OnMoved = [&](TComponent*) { ++moves; };
  // The 50 pixels pass from one neighbour to the other: the bottom pane goes from 100 to 150 and
  // the client panel from 156 to 106.
  splitter->DragBy(-50);  // upwards: the bottom pane grows
  EXPECT_EQ(bottom->Height(), 150);
  EXPECT_EQ(client->Height(), 106);
  EXPECT_EQ(moves, 1);
  bottom->Hide();
  // The hidden pane gives up its room: 300 - 38 = 262, less the 6 of the splitter, which stays.
  EXPECT_EQ(client->Height(), 262 - 6);
}

TEST_F(ControlsTest, FocusEntersAndLeavesTheContainersToo) {
  auto* left = Make<TPanel>();
  auto* right = Make<TPanel>();
  auto* a = Make<TEdit>(left);
  auto* b = Make<TEdit>(right);
  std::vector<std::string> log;
  left->OnEnter = [&](TComponent*) { log.push_back("left in"); };
  left->OnExit = [&](TComponent*) { log.push_back("left out"); };
  right->OnEnter = [&](TComponent*) { log.push_back("right in"); };
  a->OnExit = [&](TComponent*) { log.push_back("a out"); };
  b->OnEnter = [&](TComponent*) { log.push_back("b in"); };
  form.Show();
  a->SetFocus();
  b->SetFocus();
  // Leaving goes from the inside out and entering from the outside in: the edit, then its panel;
  // then the other panel and its edit.
  EXPECT_EQ(log, (std::vector<std::string>{"left in", "a out", "left out", "right in", "b in"}));
  EXPECT_TRUE(b->Focused());
}

// A form docked in a panel has no activation of its own: coming back from
// another window, its containers hear an enter at the first input inside
// it (a press on the panel it stands in is none).
TEST_F(ControlsTest, ADockedFormsContainersEnterAtTheFirstInputInsideItAfterItsWindowIsActivatedAgain) {
  auto* site = Make<TPanel>();
  auto* docked = new TForm(&form);
  docked->SetParent(site);
  auto* pages = new TPanel(docked);
  pages->SetParent(docked);
  auto* grid = new TEdit(docked);
  grid->SetParent(pages);
  std::vector<std::string> log;
  pages->OnEnter = [&](TComponent*) { log.push_back("pages in"); };
  grid->OnEnter = [&](TComponent*) { log.push_back("grid in"); };
  site->OnEnter = [&](TComponent*) { log.push_back("site in"); };
  form.Show();
  docked->Show();
  grid->SetFocus();
  // Showing another window takes the activation from the form, and Activate then gives it back,
  // which is the return the docked containers have to notice.
  TForm floating(nullptr);
  floating.Show();
  form.Activate();
  form.UserInput(site);
  // Three entries are those of the first SetFocus: neither the activation nor the press on the
  // panel has added one.
  EXPECT_EQ(log.size(), 3u);
  form.UserInput(grid);
  // The second input in the same place adds nothing; the enters are raised once for each return to
  // the window.
  form.UserInput(grid);
  EXPECT_EQ(log, (std::vector<std::string>{"site in", "pages in", "grid in", "pages in", "grid in"}));
}

// SelectPage is the user's way: it asks OnChanging first, and a refusal ends it there, so the
// first attempt logs only "changing". SetActivePage neither asks nor reports, so going back to the
// first page adds nothing to the log.
TEST_F(ControlsTest, PagesChangeByCodeQuietlyAndByTheUserWithPermission) {
  auto* pages = Make<TPageControl>();
  auto* one = new TTabSheet(&form);
  one->SetPageControl(pages);
  auto* two = new TTabSheet(&form);
  two->SetPageControl(pages);
  std::vector<std::string> log;
  bool allow = false;
  pages->OnChanging = [&](TComponent*, bool& ok) { ok = allow; log.push_back("changing"); };
  pages->OnChange = [&](TComponent*) { log.push_back("change"); };
  two->OnShow = [&](TComponent*) { log.push_back("two shown"); };
  EXPECT_EQ(pages->ActivePage(), one);
  pages->SelectPage(two);
  allow = true;
  pages->SelectPage(two);
  pages->SetActivePage(one);
  EXPECT_EQ(log, (std::vector<std::string>{"changing", "changing", "two shown", "change"}));
  // A page whose tab is hidden cannot be chosen by the user even though OnChanging would now allow
  // it.
  two->SetTabVisible(false);
  pages->SelectPage(two);
  EXPECT_EQ(pages->ActivePage(), one);
}

// The page in view of a page control inside a page shows and hides with it.
TEST_F(ControlsTest, InnerPagesShowAndHideWithTheirPage) {
  auto* outer = Make<TPageControl>();
  auto* plain = new TTabSheet(&form);
  plain->SetPageControl(outer);
  auto* holder = new TTabSheet(&form);
  holder->SetPageControl(outer);
  auto* panel = new TPanel(&form);
  panel->SetParent(holder);
  auto* inner = new TPageControl(&form);
  inner->SetParent(panel);
  auto* first = new TTabSheet(&form);
  first->SetPageControl(inner);
  auto* second = new TTabSheet(&form);
  second->SetPageControl(inner);
  std::vector<std::string> log;
  for (auto [sheet, name] : {std::pair{first, "first"}, {second, "second"}}) {
    // The handler outlives this pass of the loop, so it keeps its own copy of the name.
    sheet->OnShow = [&log, name = std::string(name)](TComponent*) { log.push_back(name + " shown"); };
    sheet->OnHide = [&log, name = std::string(name)](TComponent*) { log.push_back(name + " hidden"); };
  }
  // The inner control already has its first page active, but that page counts as shown only now
  // that the page around it comes into view. Leaving for the plain page at the end likewise hides
  // the second one.
  outer->SelectPage(holder);
  inner->SelectPage(second);
  outer->SelectPage(plain);
  EXPECT_EQ(log, (std::vector<std::string>{"first shown", "first hidden", "second shown", "second hidden"}));
}

TEST_F(ControlsTest, ADisabledPageCannotBeChosenByTheUser) {
  auto* pages = Make<TPageControl>();
  auto* one = new TTabSheet(&form);
  one->SetPageControl(pages);
  auto* two = new TTabSheet(&form);
  two->SetPageControl(pages);
  two->SetEnabled(false);
  pages->SelectPage(two);
  EXPECT_EQ(pages->ActivePage(), one);
  // The disabled state binds SelectPage only; SetActivePage goes past it.
  pages->SetActivePage(two);  // code still may
  EXPECT_EQ(pages->ActivePage(), two);
  pages->SetActivePage(one);
  two->SetEnabled(true);
  pages->SelectPage(two);
  EXPECT_EQ(pages->ActivePage(), two);
}

// The timer is checked only while messages are processed, so moving the clock alone raises
// nothing. At 999 ms it is not due, at 1000 it ticks, and the next 3000 ms give a single tick
// more.
TEST_F(ControlsTest, TimersAndTheElapsedClockRunOnTheSettableClock) {
  SetTestClock();
  TTimer timer(&form);
  timer.SetInterval(1000);
  int ticks = 0;
  timer.OnTimer = [&](TComponent*) { ++ticks; };
  auto* clock = Make<TElapsedClock>();
  clock->Start();
  AdvanceClock(999);
  Application->ProcessMessages();
  EXPECT_EQ(ticks, 0);
  AdvanceClock(1);
  Application->ProcessMessages();
  AdvanceClock(3000);  // overdue ticks come as one
  Application->ProcessMessages();
  EXPECT_EQ(ticks, 2);
  clock->Stop();
  AdvanceClock(5000);
  // The time run up to Stop is 999 + 1 + 3000 ms, or 4 seconds; the 5000 ms after it do not count.
  EXPECT_EQ(clock->ElapsedSeconds(), 4);
  EXPECT_EQ(clock->ElapsedText(), "00:00:04");
  // The clock is shared beyond this test, so the real one is put back. The checks above are all
  // EXPECTs, which do not return early, so this line is reached even when one fails.
  UseRealClock();
}

TEST_F(ControlsTest, AProcessMessagesHookCanPressAButtonInTheMiddleOfLongWork) {
  auto* stop = Make<TButton>();
  bool stopped = false;
  stop->OnClick = [&](TComponent*) { stopped = true; };
  int calls = 0;
  // The third call presses the button from inside ProcessMessages, and the loop sees the flag as
  // soon as that call returns. The limit of 100 steps ends the loop if the hook is never called.
  Application->OnProcessMessages = [&] {
    if (++calls == 3) stop->Click();
  };
  int steps = 0;
  while (!stopped && steps < 100) {
    ++steps;
    Application->ProcessMessages();
  }
  EXPECT_EQ(steps, 3);
}

TEST_F(ControlsTest, ACheckTreeLoadsNodesFindsKeysAndActsAsRadioGroups) {
  const auto path = std::filesystem::temp_directory_path() / "mirtal_tree_test.tvw";
  {
    std::ofstream out(path);
    // Each line holds a key, then optionally a text and an image number, split by bars; a line
    // with only a key has no more. Children are indented, by a tab or by spaces, and the "#" line
    // makes no node. The accented letters are single bytes.
    out << "# conditions\nPonderaci\xF3n|Ponderaci\xF3n|2\n\tNo\n\tSi|S\xED|1\n\tObligatoria\n"
        << "Prohibiciones\n  No\n  Si\n";
  }
  auto* tree = Make<TCheckTree>();
  ASSERT_TRUE(tree->LoadFromFile(path.string()));
  // The tree has read everything by now, so the file can go before the nodes are looked at.
  std::filesystem::remove(path);
  ASSERT_EQ(tree->Count(), 2);
  // Keys match without regard to case, accented letters included: the file has the small \xF3 and
  // the search the capital \xD3.
  TCheckTreeNode* node = tree->FindByKey("PONDERACI\xD3N");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Count(), 3);
  EXPECT_EQ(node->Items(1)->Text(), "S\xED");
  EXPECT_EQ(node->Items(1)->ImageIndex(), 1);
  TCheckTreeNode* toggledParent = nullptr;
  tree->OnToggleCheckbox = [&](TComponent*, TCheckTreeNode* n) { toggledParent = n->Parent(); };
  tree->SetChecked(node->Items(0), true);
  // Children of one node exclude each other, so turning on the third clears the first. With only
  // some of its children checked the parent shows as grayed.
  tree->ToggleNode(node->Items(2));
  EXPECT_FALSE(node->Items(0)->Checked());
  EXPECT_TRUE(node->Items(2)->Checked());
  EXPECT_EQ(node->State(), cbGrayed);
  EXPECT_EQ(toggledParent, node);
  EXPECT_EQ(tree->FindByKey("Contig\xFCidad"), nullptr);
  EXPECT_FALSE(tree->LoadFromFile("no/such/file.tvw"));
}

// Each Execute takes one answer from the queue and fails as a cancelled dialog when none is left.
// Both showings are recorded, whatever the answer was.
TEST_F(ControlsTest, FileDialogsAnswerFromTheScript) {
  TOpenDialog open(&form);
  open.Filter = "Archivos de Mirtal|*.dat";
  TDialogAnswer answer;
  answer.Text = "C:\\HORARIOS\\CENTRO.DAT";
  DialogAnswers.push_back(answer);
  EXPECT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName, "C:\\HORARIOS\\CENTRO.DAT");
  EXPECT_FALSE(open.Execute());  // nothing left: cancelled
  EXPECT_EQ(DialogsShown, (std::vector<std::string>{"TOpenDialog", "TOpenDialog"}));
}

TEST_F(ControlsTest, AFormWithTheCommonControlsLooksRight) {
  form.Name = "FormMuestra";
  form.SetCaption("Muestra");
  form.SetBounds(0, 0, 360, 240);
  auto* panel = Make<TGradientPanel>();
  panel->SetAlign(alTop);
  panel->SetHeight(30);
  panel->SetCaption("Generador de horarios");
  auto* label = Make<TLabel>();
  label->SetBounds(10, 40, 100, 13);
  label->SetCaption("Descripci\xF3n:");
  auto* edit = Make<TEdit>();
  edit->SetBounds(110, 36, 150, 21);
  edit->SetText("Horario \xBD");
  auto* box = Make<TCheckBox>();
  box->SetBounds(10, 66, 200, 17);
  box->SetCaption("Generaci\xF3n avanzada");
  box->SetChecked(true);
  auto* group = Make<TRadioGroup>();
  group->SetBounds(10, 90, 160, 80);
  group->SetCaption("Orientaci\xF3n");
  group->Items().Assign({"Vertical", "Apaisada"});
  group->SetItemIndex(0);
  auto* meter = Make<TPercentMeter>();
  meter->SetBounds(190, 100, 150, 16);
  meter->SetPercent(40);
  auto* ok = Make<TBitBtn>();
  ok->SetKind(bkOK);
  ok->SetBounds(190, 180, 75, 25);
  auto* cancel = Make<TBitBtn>();
  cancel->SetKind(bkCancel);
  cancel->SetBounds(270, 180, 75, 25);
  form.Show();
  // The form has to be laid out and shown before its picture is saved. The two checks after it
  // rest on SetKind, which makes the bkOK button the default one and the bkCancel button the one
  // for cancelling.
  EXPECT_TRUE(form.SaveScreenshot(ScreenshotPath("TFormMuestra")));
  EXPECT_EQ(form.DefaultButton(), ok);
  EXPECT_EQ(form.CancelButton(), cancel);
}

}  // namespace
