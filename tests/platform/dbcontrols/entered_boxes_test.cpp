// Every kind of text box, plain or data-aware, entered by Tab or by the
// underlined letter of its label has its text selected: what is typed
// next replaces it, whatever room the box leaves for more.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/data_source.h"
#include "platform/db/db_fixture.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

// Builds text boxes on a fresh form for each case and checks what real keys do to their text. The
// fixture's table has one record, MAT, 50, Ana, and the data-aware boxes take their starting text
// from it through the shared data source, while the plain ones are given theirs. Templates create,
// place and bind the controls; the tables of cases call them through function pointers, and each
// test loops over its table. The data source outlives the forms, so each round first cancels any
// edit the last one left in the table.
class EnteredBoxesTest : public DbTest {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    MakeNames("names", {{"MAT", 50, "Ana"}});
    table = OpenTable("names", "N");
    source.SetDataSet(table.get());
  }
  void TearDown() override { Application->ClearScript(); }

  std::unique_ptr<TTable> table;
  TDataSource source;
};

// The form is both owner and parent, so the control goes with it at the end of a round; the
// pointer returned must not be kept longer.
template <class T>
T* Put(TForm& form, int top, const char* name = "Box") {
  auto* control = new T(&form);
  control->Name = name;
  control->SetParent(&form);
  control->SetBounds(100, top, 120, 22);
  return control;
}

// Numbers as the weight boxes take them: up to 100, so a figure typed
// after the one shown makes a number the box refuses.
template <class Spin>
Spin* PutSpin(TForm& form, int top) {
  auto* spin = Put<Spin>(form, top);
  spin->SetMaxValue(100);
  return spin;
}

// Hands back the box it was given, with its own type, so that a case can create, bind and return
// it in one expression.
template <class Bound>
Bound* Bind(Bound* box, TDataSource& source, const char* field) {
  box->SetDataSource(&source);
  box->SetDataField(field);
  return box;
}

// A memo's text may end in a line break the user never typed. Only breaks at the end go: "Eva\r\n"
// becomes "Eva", and one between two lines stays.
std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The maker is a plain function pointer, so its lambda can capture nothing: the form, the source
// and the position all come as arguments.
struct TBoxCase {
  const char* kind;
  // Builds the box at that top showing "50" (a number) or "Ana" (a name).
  TWinControl* (*make)(TForm&, TDataSource&, int top);
  // Differs from the text shown, so replacing can be told from adding: 77 typed after 50 would
  // make 5077, past the maximum of 100.
  const char* typed;
};

const TBoxCase BoxCases[] = {
    {"edit", [](TForm& f, TDataSource&, int top) -> TWinControl* {
       auto* box = Put<TEdit>(f, top);
       box->SetText("Ana");
       return box;
     }, "Eva"},
    {"number box", [](TForm& f, TDataSource&, int top) -> TWinControl* {
       auto* box = PutSpin<TSpinEdit>(f, top);
       box->SetValue(50);
       return box;
     }, "77"},
    {"combo box with an edit", [](TForm& f, TDataSource&, int top) -> TWinControl* {
       auto* box = Put<TComboBox>(f, top);
       // The style whose text can be typed, not only picked from the items.
       box->SetStyle(csDropDown);
       box->Items().Add("Ana");
       box->SetText("Ana");
       return box;
     }, "Eva"},
    {"memo", [](TForm& f, TDataSource&, int top) -> TWinControl* {
       auto* box = Put<TMemo>(f, top);
       box->Lines().SetText("Ana");
       return box;
     }, "Eva"},
    {"data-aware edit", [](TForm& f, TDataSource& s, int top) -> TWinControl* {
       return Bind(Put<TDBEdit>(f, top), s, "NOMBRE");
     }, "Eva"},
    {"data-aware number box", [](TForm& f, TDataSource& s, int top) -> TWinControl* {
       return Bind(PutSpin<TDBSpinEdit>(f, top), s, "N");
     }, "77"},
    {"data-aware memo", [](TForm& f, TDataSource& s, int top) -> TWinControl* {
       return Bind(Put<TDBMemo>(f, top), s, "NOMBRE");
     }, "Eva"},
    {"data-aware lookup combo", [](TForm& f, TDataSource& s, int top) -> TWinControl* {
       return Bind(Put<TDBLookupCombo>(f, top), s, "NOMBRE");
     }, "Eva"},
    {"lookup with a list dialog", [](TForm& f, TDataSource& s, int top) -> TWinControl* {
       return Bind(Put<TLookupComboDlg>(f, top), s, "NOMBRE");
     }, "Eva"},
};

TEST_F(EnteredBoxesTest, TextTypedIntoABoxEnteredByAKeyReplacesItsText) {
  const struct {
    const char* how;
    void (*enter)();
  } ways[] = {{"Tab", [] { RealKey(VK_TAB); }}, {"the label's letter", [] { RealKey('C', ssAlt); }}};
  for (const TBoxCase& c : BoxCases)
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(c.kind) + " entered by " + way.how);
      table->Cancel();
      TForm form(nullptr);
      form.SetBounds(0, 0, 300, 120);
      // Created before the box, so that Tab pressed here goes on to the box; the label between
      // them takes no focus.
      auto* before = Put<TEdit>(form, 10, "Before");
      auto* label = Put<TLabel>(form, 44, "Label");
      label->SetBounds(10, 44, 80, 16);
      // The "&" makes C the label's letter, and Alt+C passes the focus to the label's
      // FocusControl, the box.
      label->SetCaption("&Caja:");
      TWinControl* box = c.make(form, source, 40);
      label->FocusControl = box;
      ShowForInput(form);
      // The focus starts outside the box, so that the key under test is what enters it.
      before->SetFocus();
      way.enter();
      RealType(c.typed);
      // Read while the box still has the focus, before anything is written to the record.
      EXPECT_EQ(WithoutLineEnd(box->Text()), c.typed);
    }
}

// A key a box drops, its text at its length or a figure past its maximum,
// is told by a beep; one it takes is not.
TEST_F(EnteredBoxesTest, AKeyTheBoxDropsBeeps) {
  const struct {
    const char* kind;
    TWinControl* (*make)(TForm&, TDataSource&, int top);
    char key;
    const char* text;  // after the key
    int beeps;
  } cases[] = {
      {"full edit", [](TForm& f, TDataSource&, int top) -> TWinControl* {
         auto* box = Put<TEdit>(f, top);
         // As long as "Ana" itself, so there is no room for a fourth letter.
         box->SetMaxLength(3);
         box->SetText("Ana");
         return box;
       }, 'X', "Ana", 1},
      {"edit with room", [](TForm& f, TDataSource&, int top) -> TWinControl* {
         auto* box = Put<TEdit>(f, top);
         // One place is left, and the X key without Shift types a small x: "Anax".
         box->SetMaxLength(4);
         box->SetText("Ana");
         return box;
       }, 'X', "Anax", 0},
      {"number box", [](TForm& f, TDataSource&, int top) -> TWinControl* {
         auto* box = PutSpin<TSpinEdit>(f, top);
         box->SetValue(50);
         return box;
       }, '7', "50", 1},
      {"data-aware number box", [](TForm& f, TDataSource& s, int top) -> TWinControl* {
         return Bind(PutSpin<TDBSpinEdit>(f, top), s, "N");
       }, '7', "50", 1},
      {"number box with room", [](TForm& f, TDataSource&, int top) -> TWinControl* {
         auto* box = PutSpin<TSpinEdit>(f, top);
         // A 7 after 5 makes 57, within the maximum of 100; after 50 it would make 507, which is
         // refused.
         box->SetValue(5);
         return box;
       }, '7', "57", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    table->Cancel();
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 120);
    TWinControl* box = c.make(form, source, 40);
    ShowForInput(form);
    RealClick(*box, 4, 10);
    // The caret goes behind the text with nothing selected. With the text selected, the key would
    // replace it, and a full box would have room for it.
    RealKey(VK_END);
    // Reset only now, so that a beep from showing, clicking or moving the caret is not counted.
    Application->Beeps = 0;
    RealKey(c.key);
    EXPECT_EQ(Application->Beeps, c.beeps);
    // Pressed after the beeps are compared, so this key cannot change the count; the text is then
    // compared as it stands after Tab.
    RealKey(VK_TAB);
    EXPECT_EQ(box->Text(), c.text);
  }
}

}  // namespace
