// The one grid font: the font dialog and the tool bar's boxes change it,
// it reaches the listed grids and the comment memo by name, and the
// configuration file keeps it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/forms/dialogs.h"
#include "platform/system/paths.h"
#include "storage/config_file.h"
#include "storage/settings.h"

namespace {

// Creates a component that its owner can find by name, which is how the font reaches its targets.
// It is handed to the owner at construction, and nothing here deletes it.
template <class T>
T* Named(TComponent* owner, const char* name) {
  auto* c = new T(owner);
  c->Name = name;
  return c;
}

// Windows with some of the grids the font goes to, and one it does not.
struct TGridDataWindow : TDataWindow {
  explicit TGridDataWindow(TComponent* owner) : TDataWindow(owner) {
    Named<TDBGrid>(this, "DBGridAsig");
    Named<TDBGrid>(this, "DBGridProfesDepart");
    Named<TDBGrid>(this, "DBGridOtra");
    Named<TMemo>(this, "MemoComent");
  }
};

struct TGridSolutionWindow : TSolutionWindow {
  explicit TGridSolutionWindow(TComponent* owner) : TSolutionWindow(owner) {
    Named<TDBGrid>(this, "DBGridSinColocar");
    // Frees the window's slot in the main form when it closes, with Tag as the index.
    OnClose = [this](TComponent*, TCloseAction&) { MainForm->SolutionSlotInUse[Tag] = 0; };
  }
};

class FontCommandsTest : public MainFormTest {
 protected:
  void SetUp() override {
    DataWindowFactory = [](TComponent* owner) { return new TGridDataWindow(owner); };
    SolutionWindowFactory = [](TComponent* owner) { return new TGridSolutionWindow(owner); };
    MainFormTest::SetUp();
    // The queue of dialog answers is global; an answer left over from another test would be taken
    // by the next dialog.
    DialogAnswers.clear();
    OpenSolutionWindow();
  }
  void TearDown() override {
    MainFormTest::TearDown();
    DialogAnswers.clear();
    DataWindowFactory = nullptr;
    SolutionWindowFactory = nullptr;
  }
  int Size(TForm* window, const char* name) {
    // The name must belong to a control in that window, since the cast result is used unchecked.
    return dynamic_cast<TControl*>(window->FindComponent(name))->Font().Size();
  }
  void TypeSize(const std::string& text) {
    form->OvcComboSizeFontBox->SetText(text);
    // Calls the handler directly with the box as sender, so the change is handled whether or not
    // SetText reports it.
    form->OvcComboSizeFontBox->OnChange(form->OvcComboSizeFontBox);
  }
};

TEST_F(FontCommandsTest, TheSizeBoxTakesLeadingDigitsAboveZeroAndAlwaysReapplies) {
  // "0" and "abc" give no usable size, so the font keeps 12 from the first case but is still put
  // on the grids again. "14pt" is read up to the first non-digit and gives 14.
  const struct {
    const char* typed;
    int size;
  } cases[] = {{"12", 12}, {"0", 12}, {"abc", 12}, {"14pt", 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A grid changed by hand shows that the font was put on it again.
    dynamic_cast<TControl*>(MarcoDatos->FindComponent("DBGridAsig"))->Font().SetSize(30);
    TypeSize(c.typed);
    EXPECT_EQ(GridFont->Size(), c.size);
    EXPECT_EQ(Size(MarcoDatos, "DBGridAsig"), c.size);
  }
  auto* grid = dynamic_cast<TDBGrid*>(MarcoSoluc->FindComponent("DBGridSinColocar"));
  EXPECT_EQ(grid->Font().Size(), 14);
  // Column titles have a font of their own, which has to follow as well.
  EXPECT_EQ(grid->TitleFont.Size(), 14);
  EXPECT_EQ(Size(MarcoDatos, "DBGridProfesDepart"), 14);
  EXPECT_EQ(Size(MarcoDatos, "MemoComent"), 14);
  EXPECT_NE(Size(MarcoDatos, "DBGridOtra"), 14);
}

TEST_F(FontCommandsTest, TheFontDialogChangesTheFontOnlyWhenConfirmed) {
  GridFont->SetName("Arial");
  GridFont->SetSize(9);
  DialogAnswers.push_back({});
  // Stands for a cancelled dialog: the name chosen in it must be dropped. The second answer leaves
  // Ok at its default, which counts as confirmed.
  DialogAnswers.back().Ok = false;
  DialogAnswers.back().Font.SetName("Courier New");
  form->MFuenteClick(nullptr);
  EXPECT_EQ(GridFont->Name(), "Arial");
  EXPECT_EQ(GridFont->Size(), 9);

  DialogAnswers.push_back({});
  DialogAnswers.back().Font.SetName("Courier New");
  DialogAnswers.back().Font.SetSize(16);
  form->MFuenteClick(nullptr);
  EXPECT_EQ(GridFont->Name(), "Courier New");
  EXPECT_EQ(GridFont->Size(), 16);
  // The tool bar's boxes must show the new font too, not just the grids.
  EXPECT_EQ(form->OvcFontComboBox->FontName(), "Courier New");
  EXPECT_EQ(form->OvcComboSizeFontBox->Size(), 16);
  EXPECT_EQ(Size(MarcoDatos, "DBGridAsig"), 16);
}

TEST_F(FontCommandsTest, TheChosenFontIsWrittenToTheProgramSettings) {
  TFontNameCombo& names = *form->OvcFontComboBox;
  // A made-up name keeps the test independent of the fonts installed. Its index is looked up
  // instead of assumed, since the list already has its own contents and order.
  names.Items().Add("Letra De Prueba");
  names.SelectItem(names.Items().IndexOf("Letra De Prueba"));
  TypeSize("13");
  EXPECT_EQ(GridFont->Name(), "Letra De Prueba");
  WriteConfig(1);
  std::ifstream file(ResolvePath(ConfigPath(1)), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  const std::size_t name = bytes.find("Letra De Prueba");
  ASSERT_NE(name, std::string::npos);
  // The stored record: colour, 100 characters of name, then the size.
  int32_t size = 0;
  // The name field takes 100 bytes and the size 4, so 104 bytes must remain from the start of the
  // name before the copy.
  ASSERT_LE(name + 104, bytes.size());
  // Copying the bytes avoids reading an integer at an address that may not be aligned for it.
  std::memcpy(&size, bytes.data() + name + 100, sizeof size);
  EXPECT_EQ(size, 13);
}

}  // namespace
