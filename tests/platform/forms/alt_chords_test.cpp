// Alt with a key that nothing underlines types nothing, in whatever control
// has the focus: an Alt chord is never text. What AltGr types comes with
// Ctrl held too, and is typed.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "forms_fixture.h"
#include "notes_grid.h"
#include "platform/forms/cell_table.h"
#include "platform/forms/edit_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

struct AltChordsTest : FormsTest {
  TForm form{nullptr};
  TButton* ok = nullptr;
  char cells[2][4] = {"a", "b"};  // one code per row, as the preference grid keeps them

  void SetUp() override {
    FormsTest::SetUp();
    form.SetBounds(0, 0, 400, 300);
    ok = Put<TButton>(300, 260, 80, 26);
    ok->SetCaption("&Aceptar");
  }
  template <class T>
  T* Put(int left, int top, int width, int height) {
    auto* control = new T(&form);
    control->SetParent(&form);
    control->SetBounds(left, top, width, height);
    return control;
  }
  // A click on the control, on the first cell of a grid.
  static void Focus(TWinControl& control) {
    if (auto* grid = dynamic_cast<TDrawGrid*>(&control))
      ASSERT_TRUE(RealClickCell(*grid, 1, 1));
    else
      RealClick(control);
    ASSERT_EQ(RealFocusedControl(), &control);
  }
  TCellTable* CodeTable() {
    auto* table = Put<TCellTable>(10, 10, 200, 80);
    table->EditorKind = ceCharacter;
    table->SetColCount(2);
    table->SetRowLimit(3);
    table->OnGetCellData = [this](TComponent*, int row, int col, TCellData& data) {
      if (row < 1 || col < 1) return;
      data.Text = cells[row - 1];
      data.Size = 1;
    };
    return table;
  }
};

// Each control, focused by a click, gets Alt+Q, Alt+2 and Alt+X, then a
// key that would store an open cell; then AltGr+2 ("@").
TEST_F(AltChordsTest, AnAltChordTypesNothingAndAltGrTypes) {
  struct Case {
    const char* name;
    std::function<TWinControl*()> make;
    std::function<std::string()> typed;  // what the control holds
  };
  TWinControl* control = nullptr;
  TNotes* notes = nullptr;
  const std::vector<Case> cases = {
      {"edit", [&] { return Put<TEdit>(10, 10, 150, 22); }, [&] { return control->Text(); }},
      {"memo", [&] { return Put<TMemo>(10, 10, 150, 80); }, [&] { return control->Text(); }},
      {"combo box", [&] { return Put<TComboBox>(10, 10, 150, 22); }, [&] { return control->Text(); }},
      {"grid with a cell editor",
       [&] {
         notes = Put<TNotes>(10, 10, 200, 80);
         notes->SetColCount(2);
         notes->SetRowCount(3);
         return notes;
       },
       [&] { return notes->text; }},
      {"table of codes", [&] { return CodeTable(); }, [&] { return std::string(cells[0]) + cells[1]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::strcpy(cells[0], "a");
    std::strcpy(cells[1], "b");
    control = c.make();
    ShowForInput(form);
    Focus(*control);
    const std::string before = c.typed();
    int pressed = 0;
    ok->OnClick = [&](TComponent*) { ++pressed; };
    for (int key : {'Q', '2', 'X'}) RealKey(key, ssAlt);
    RealKey(VK_DOWN);
    EXPECT_EQ(c.typed(), before);
    RealKey('A', ssAlt);
    EXPECT_EQ(pressed, 1) << "an underlined letter still presses its button";
    EXPECT_EQ(c.typed(), before);

    Focus(*control);
    RealAltGrType("@");
    RealKey(VK_DOWN);
    EXPECT_NE(c.typed().find('@'), std::string::npos) << c.typed();
    delete control;
  }
}

}  // namespace
