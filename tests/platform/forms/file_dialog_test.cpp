// The window system's file dialog over a form takes its own keys: a name
// that does not exist is refused there with one message and the dialog
// stays the only one, and Return never reaches the form's default button.
#include <string>

#include "../system/scoped_temp_folder.h"
#include "forms_fixture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

struct FileDialogTest : FormsTest {
  TForm form{nullptr};
  TOpenDialog dialog{&form};
  TScopedTempFolder folder;
  int presses = 0;
  int refusals = 0;
  int shownWithRefusal = 0;
  int shownAfterRefusal = 0;

  void SetUp() override {
    FormsTest::SetUp();
    form.SetBounds(0, 0, 300, 200);
    auto* ok = new TButton(&form);
    ok->SetParent(&form);
    ok->SetDefault(true);
    ok->OnClick = [this](TComponent*) { ++presses; };
    dialog.Title = "Archivo XML";
    dialog.Filter = "*.xml|*.xml";
    dialog.DefaultExt = "xml";
    dialog.InitialDir = folder.Path();
    folder.Write("escuela.xml", "<SERVICIO/>");
  }
  void TearDown() override {
    Application->Scripted = true;
    FormsTest::TearDown();
  }
  static int Shown(const std::string& title) {
    int count = 0;
    for (const TShownWindow& window : RealShownWindows()) count += window.Title == title;
    return count;
  }
};

TEST_F(FileDialogTest, ANameThatDoesNotExistIsRefusedOnceAndTheDialogStaysOne) {
  ShowForInput(form);
  Application->Scripted = false;
  RealLater([this] {
    RealType("falta.xml");
    RealLater([this] {  // the refusal, once it is up
      ++refusals;
      shownWithRefusal = Shown("Archivo XML");
      RealKey(VK_RETURN);
    });
    RealKey(VK_RETURN);
    shownAfterRefusal = Shown("Archivo XML");
    RealKey('A', ssCtrl);
    RealType("escuela.xml\n");
  });
  const bool chosen = dialog.Execute();
  Application->Scripted = true;
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(shownWithRefusal, 2);  // the dialog and its message
  EXPECT_EQ(shownAfterRefusal, 1);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(dialog.FileName, folder / "escuela.xml");
}

}  // namespace
