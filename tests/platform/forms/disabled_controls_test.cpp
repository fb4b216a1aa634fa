// A disabled control, or one in a disabled container, looks disabled and
// takes no real click, double click or key: every kind of control the
// forms use.
#include <functional>
#include <string>
#include <vector>

#include "forms_fixture.h"
#include "platform/forms/check_tree.h"
#include "platform/forms/color_list.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/graphics.h"
#include "platform/forms/grids.h"
#include "platform/forms/page_control.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

// One row of the table that both tests walk. make builds a fresh control on each call, and state
// turns whatever input could alter into text, so one string comparison serves kinds as different
// as a check box and a grid.
struct TKind {
  const char* name;
  // The control in parent, its events counted in events.
  std::function<TControl*(TWinControl* parent, int& events)> make;
  // What input would change.
  std::function<std::string(TControl*)> state;
};

// The box is 160 by 60 at (20, 20), which lies inside the 240 by 140 panel and leaves room for the
// fixed points that Use clicks, such as (60, 8). The parent is also passed as the owner.
template <class T>
T* Make(TWinControl* parent) {
  auto* c = new T(parent);
  c->SetParent(parent);
  c->SetBounds(20, 20, 160, 60);
  return c;
}

// The handlers hold events by reference, so the counter must outlive the control. One real click
// may raise several of these events, which is why the tests compare the count with zero and not
// with an exact number.
template <class T>
TControl* Counted(TWinControl* parent, int& events) {
  T* c = Make<T>(parent);
  c->OnClick = [&events](TComponent*) { ++events; };
  c->OnDblClick = [&events](TComponent*) { ++events; };
  c->OnMouseDown = [&events](TComponent*, TMouseButton, TShiftState, int, int) { ++events; };
  return c;
}

// For kinds that have an OnChange of this signature. The cast back to T is valid because Counted
// has just made a T.
template <class T>
TControl* Changing(TWinControl* parent, int& events) {
  TControl* c = Counted<T>(parent, events);
  static_cast<T*>(c)->OnChange = [&events](TComponent*) { ++events; };
  return c;
}

// For the buttons and the label this is the caption, which Use is not expected to change, so for
// them the event count carries the check.
std::string TextOf(TControl* c) { return c->Text(); }

// Each row must cast to the same type that its make creates. Rows fill in items, pages or cells
// where the kind needs something to select, since an empty control could ignore input even when
// enabled.
const TKind Kinds[] = {
    {"TEdit", Changing<TEdit>, TextOf},
    {"TMemo", Changing<TMemo>, TextOf},
    {"TSpinEdit", Changing<TSpinEdit>, TextOf},
    {"TComboBox",
     [](TWinControl* p, int& events) {
       TControl* c = Changing<TComboBox>(p, events);
       static_cast<TComboBox*>(c)->Items().Add("uno");
       static_cast<TComboBox*>(c)->Items().Add("dos");
       return c;
     },
     TextOf},
    {"TCheckBox",
     [](TWinControl* p, int& events) {
       TControl* c = Counted<TCheckBox>(p, events);
       c->SetCaption("Marca");
       return c;
     },
     [](TControl* c) { return std::to_string(static_cast<TCheckBox*>(c)->Checked()); }},
    {"TRadioButton",
     [](TWinControl* p, int& events) {
       TControl* c = Counted<TRadioButton>(p, events);
       c->SetCaption("Uno");
       return c;
     },
     [](TControl* c) { return std::to_string(static_cast<TRadioButton*>(c)->Checked()); }},
    {"TRadioGroup",
     [](TWinControl* p, int& events) {
       auto* c = static_cast<TRadioGroup*>(Counted<TRadioGroup>(p, events));
       c->Items().Add("Uno");
       c->Items().Add("Dos");
       return static_cast<TControl*>(c);
     },
     [](TControl* c) { return std::to_string(static_cast<TRadioGroup*>(c)->ItemIndex()); }},
    {"TListBox",
     [](TWinControl* p, int& events) {
       auto* c = static_cast<TListBox*>(Counted<TListBox>(p, events));
       for (const char* item : {"uno", "dos", "tres", "cuatro"}) c->Items().Add(item);
       return static_cast<TControl*>(c);
     },
     [](TControl* c) { return std::to_string(static_cast<TListBox*>(c)->ItemIndex()); }},
    {"TButton",
     [](TWinControl* p, int& events) {
       TControl* c = Counted<TButton>(p, events);
       c->SetCaption("Aceptar");
       return c;
     },
     TextOf},
    {"TSpeedButton",
     [](TWinControl* p, int& events) {
       TControl* c = Counted<TSpeedButton>(p, events);
       c->SetCaption("...");
       return c;
     },
     TextOf},
    {"TShapeButton",
     [](TWinControl* p, int& events) {
       TControl* c = Counted<TShapeButton>(p, events);
       c->SetCaption("&Buscar");
       return c;
     },
     TextOf},
    {"TColorList", Counted<TColorList>,
     [](TControl* c) { return std::to_string(static_cast<TColorList*>(c)->ItemIndex()); }},
    {"TStringGrid",
     [](TWinControl* p, int& events) {
       auto* c = static_cast<TStringGrid*>(Counted<TStringGrid>(p, events));
       c->SetColCount(3);
       c->SetRowCount(4);
       c->SetDefaultColWidth(50);
       c->SetDefaultRowHeight(14);
       c->SetCell(1, 1, "uno");
       // Editing is added to the options already set, so typed text can reach a cell as well as
       // move the cursor.
       c->SetOptions(c->Options() | goEditing);
       return static_cast<TControl*>(c);
     },
     [](TControl* c) {
       auto* g = static_cast<TStringGrid*>(c);
       // Position and text together: with the cursor at column 1, row 1 this gives "1,1uno", so
       // either a move or an edit changes the string.
       return std::to_string(g->Col()) + "," + std::to_string(g->Row()) + g->Cells(g->Col(), g->Row());
     }},
    {"TTrackBar", Changing<TTrackBar>,
     [](TControl* c) { return std::to_string(static_cast<TTrackBar*>(c)->Position()); }},
    {"TPageControl",
     [](TWinControl* p, int& events) {
       auto* c = static_cast<TPageControl*>(Counted<TPageControl>(p, events));
       // Two pages, so that the click at x = 60 in Use has a second tab to land on and
       // ActivePageIndex can change.
       for (const char* caption : {"Uno", "Dos"}) {
         auto* page = new TTabSheet(c);
         page->SetPageControl(c);
         page->SetCaption(caption);
       }
       c->OnChange = [&events](TComponent*) { ++events; };
       return static_cast<TControl*>(c);
     },
     [](TControl* c) { return std::to_string(static_cast<TPageControl*>(c)->ActivePageIndex()); }},
    {"TCheckTree",
     [](TWinControl* p, int& events) {
       auto* c = static_cast<TCheckTree*>(Counted<TCheckTree>(p, events));
       c->Root()->Add("A", "Uno")->Add("B", "Dos");
       c->FullExpand();
       // state reads the check of the first item alone; counting toggles also catches one made on
       // another node.
       c->OnToggleCheckbox = [&events](TComponent*, TCheckTreeNode*) { ++events; };
       return static_cast<TControl*>(c);
     },
     [](TControl* c) { return std::to_string(static_cast<TCheckTree*>(c)->Items(0)->Checked()); }},
    {"TLabel",
     [](TWinControl* p, int& events) {
       TControl* c = Counted<TLabel>(p, events);
       c->SetCaption("Nombre:");
       return c;
     },
     TextOf},
};

// Holds the form, a panel that covers it and the shared event counter. Tests put one control at a
// time in the panel, so disabling the panel affects just that control.
struct DisabledControlsTest : FormsTest {
  TForm form{nullptr};
  TPanel* panel = nullptr;
  int events = 0;

  void SetUp() override {
    FormsTest::SetUp();
    form.SetBounds(0, 0, 240, 140);
    panel = new TPanel(&form);
    panel->SetParent(&form);
    // The panel starts at the form's origin, so a control's Left and Top within the panel are also
    // its position in the form's picture. Look depends on this.
    panel->SetBounds(0, 0, 240, 140);
    panel->SetBevelOuter(bvNone);
  }
  // The pixels of the control as the form shows it.
  std::vector<TColor> Look(const TControl& c, const std::string& shot) {
    // The picture goes through a file and is read back, row by row. If it cannot be loaded the
    // result is empty, which a caller must check before comparing.
    const std::string path = ScreenshotPath("DisabledControls_" + shot);
    form.SaveScreenshot(path);
    TBitmap bitmap;
    std::vector<TColor> pixels;
    if (!bitmap.LoadFromFile(path)) return pixels;
    for (int y = c.Top(); y < c.Top() + c.Height(); ++y)
      for (int x = c.Left(); x < c.Left() + c.Width(); ++x) pixels.push_back(bitmap.Pixel(x, y));
    return pixels;
  }
  // A person's clicks and keys on it.
  void Use(TControl& c) {
    RealClick(c);
    // Four pixels from the right edge, x = 156 for a width of 160, where a drop-down or spin
    // button usually stands.
    RealClick(c, c.Width() - 4, c.Height() / 2);
    RealDblClick(c, 8, c.Height() / 2);
    RealClick(c, 60, 8);  // a second tab, where there are tabs
    // The keys name no control: they go wherever the clicks have left the focus. The text has a
    // digit and a letter, so that numeric fields get something they can accept.
    RealType("7x");
    RealKey(VK_DOWN);
    RealKey(VK_SPACE);
    RealKey(VK_RETURN);
  }
};

// Disabled itself, or standing in a disabled panel.
TEST_F(DisabledControlsTest, EveryKindLooksDisabledAndTakesNoInput) {
  for (const bool itself : {true, false}) {
    for (const TKind& kind : Kinds) {
      SCOPED_TRACE(std::string(kind.name) + (itself ? " disabled" : " in a disabled panel"));
      TControl* c = kind.make(panel, events);
      // The previous turn of the second pass left the panel disabled, and the reference picture
      // has to show an enabled control.
      panel->SetEnabled(true);
      ShowForInput(form);
      const std::vector<TColor> enabled = Look(*c, std::string(kind.name) + "_enabled");
      if (itself)
        c->SetEnabled(false);
      else
        panel->SetEnabled(false);
      // Lets the change of state be handled before input and the second picture.
      ProcessInput();
      // Read after disabling, so a change made by disabling itself would not be taken for an
      // effect of input.
      const std::string before = kind.state(c);
      // Building and showing the control may already have raised events; from here the count
      // covers Use alone.
      events = 0;
      Use(*c);
      EXPECT_EQ(events, 0);
      EXPECT_EQ(kind.state(c), before);
      EXPECT_NE(RealFocusedControl(), c);
      const std::vector<TColor> disabled = Look(*c, std::string(kind.name) + (itself ? "_disabled" : "_inside"));
      // An empty reference would differ from a real picture and let the next check pass without
      // proving a change of look.
      ASSERT_FALSE(enabled.empty());
      EXPECT_NE(disabled, enabled);
      // Removed before the next kind is made, because that one takes the same place in the panel.
      delete c;
    }
  }
}

// The same control enabled again takes the same input (the check above
// is not blind).
TEST_F(DisabledControlsTest, EnabledAgainTheControlsTakeInput) {
  for (const TKind& kind : Kinds) {
    if (std::string(kind.name) == "TLabel") continue;  // a label takes no keys
    SCOPED_TRACE(kind.name);
    TControl* c = kind.make(panel, events);
    // Off and on again, so the test also covers a control that has to recover from its container
    // being disabled.
    panel->SetEnabled(false);
    panel->SetEnabled(true);
    ShowForInput(form);
    const std::string before = kind.state(c);
    events = 0;
    Use(*c);
    // Either sign is enough: some kinds show input in their state, others just raise events.
    EXPECT_TRUE(events > 0 || kind.state(c) != before);
    delete c;
  }
}

}  // namespace
