// The underlined letter of a label in the filter and search dialogs takes
// the focus to the box the label names, and what is typed next lands there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/filter_dialog.h"
#include "platform/dbcontrols/search_dialog.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

// Drives each dialog from inside its own modal run: the test stores a callback in
// Application->OnModalShow, Execute shows the form and the callback clicks, presses and types
// there. The callback only records what it saw, and the test compares it once Execute has
// returned.
class DialogLettersTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("names", {{"MAT", 1, "Ana"}, {"VAL", 2, "Luis"}});
    table = OpenTable("names", "N");
    shadow = OpenTable("names", "N");
    source.SetDataSet(table.get());
  }
  void TearDown() override {
    // The callback holds references to locals of the test body, which are gone by now, so it must
    // not stay installed.
    Application->OnModalShow = nullptr;
    Application->ClearScript();
  }

  std::unique_ptr<TTable> table;
  std::unique_ptr<TTable> shadow;
  TDataSource source;
};

TEST_F(DialogLettersTest, ALabelsLetterFocusesItsBox) {
  struct TCase {
    const char* dialog;
    const char* from;   // clicked first
    char letter;
    const char* box;    // focused after Alt+letter
    const char* typed;  // then typed, when not empty
  };
  const TCase cases[] = {
      {"filter", "LBCampos", 'V', "EValor", "va"},
      {"search", "LBFilas", 'B', "EBuscar", "va"},
      {"search", "EBuscar", 'P', "CBCampo", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " Alt+" + c.letter);
    std::string focused, text;
    Application->OnModalShow = [&](TForm& form) {
      ShowForInput(form);
      // Focus starts on another control, so the letter has to move it: in the first case from
      // LBCampos to EValor.
      RealClick(*static_cast<TControl*>(form.FindComponent(c.from)));
      RealKey(c.letter, ssAlt);
      TWinControl* now = RealFocusedControl();
      focused = now ? now->Name : "";
      RealType(c.typed);
      // Read from the box by name, not from the focused control, so text that landed elsewhere
      // shows up as a mismatch.
      text = static_cast<TWinControl*>(form.FindComponent(c.box))->Text();
      form.SetModalResult(mrCancel);
    };
    if (std::string(c.dialog) == "filter") {
      TFilterDialog dialog;
      dialog.DataSource = &source;
      dialog.DefaultField = "NOMBRE";
      dialog.Execute();
    } else {
      TSearchDialog dialog(nullptr);
      dialog.ShadowTable = shadow.get();
      dialog.DataSource = &source;
      dialog.SearchFields = {"ABREV", "NOMBRE"};
      dialog.Execute();
    }
    EXPECT_EQ(focused, c.box);
    // The CBCampo case types nothing, so only its focus is checked.
    if (*c.typed) {
      EXPECT_EQ(text, c.typed);
    }
  }
}

}  // namespace
