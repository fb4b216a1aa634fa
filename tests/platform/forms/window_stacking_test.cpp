// A window opened from another opens above it and has the keys, however it
// is opened (shortcut, menu, button, F1): the window system is told which
// window it is kept above. While a window kept on top is up, boxes and
// dialogs open above it, since the window manager keeps all others under it.
#include <functional>
#include <string>

#include "forms_fixture.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/menus.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

struct WindowStackingTest : FormsTest {
  TForm main{nullptr};
  TForm find{nullptr};
  TButton* openFind = nullptr;
  TButton* findHelp = nullptr;
  TMenuItem* findItem = nullptr;

  template <class T>
  static T* Make(TForm& form, const char* caption, int top) {
    auto* c = new T(&form);
    c->SetParent(&form);
    c->SetBounds(10, top, 120, 26);
    c->SetCaption(caption);
    return c;
  }
  void SetUp() override {
    FormsTest::SetUp();
    main.SetCaption("Principal");
    main.SetBounds(0, 0, 500, 300);
    main.HelpContext = 1000;
    auto* menu = new TMainMenu(&main);
    TMenuItem* edit = NewItem(&main, menu->Items(), "MEditar", "&Editar");
    findItem = NewItem(&main, edit, "MBuscar", "B&uscar", [this](TComponent*) { find.Show(); }, ShortCut('U', ssCtrl));
    main.SetMenu(menu);
    openFind = Make<TButton>(main, "Buscar", 40);
    openFind->OnClick = [this](TComponent*) { find.Show(); };
    // As the find dialog: a dialog kept on top.
    find.SetUpDialog("FormBuscar", "Buscar", 1027, 300, 150);
    find.SetFormStyle(fsStayOnTop);
    findHelp = Make<TButton>(find, "Ayuda", 10);
    findHelp->OnClick = [](TComponent*) { Application->HelpCommand(3, 0); };
  }
  void TearDown() override {
    Application->Scripted = true;
    FormsTest::TearDown();
  }
  static TShownWindow Shown(const std::string& title) {
    for (const TShownWindow& window : RealShownWindows())
      if (window.Title == title) return window;
    ADD_FAILURE() << title << " is not on show";
    return {};
  }
};

TEST_F(WindowStackingTest, ADialogOpensAboveTheWindowThatOpenedItHoweverItIsOpened) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"shortcut", [] { RealKey('U', ssCtrl); }},
      {"menu", [this] { findItem->Click(); }},
      {"button", [this] { RealClick(*openFind); }},
  };
  for (const auto& [how, open] : ways) {
    SCOPED_TRACE(how);
    find.Hide();
    ShowForInput(main);
    open();
    ProcessInput();
    const TShownWindow shown = Shown("Buscar");
    EXPECT_EQ(shown.KeptAbove, "Principal");
    EXPECT_TRUE(shown.Active);
  }
}

TEST_F(WindowStackingTest, AModalDialogOpensAboveTheDialogThatOpenedIt) {
  ShowForInput(main);
  RealClick(*openFind);
  TForm confirm(nullptr);
  confirm.SetUpDialog("FormConfirmar", "Confirmar", 0, 200, 100);
  std::string keptAbove;
  Application->OnModalShow = [&](TForm&) { keptAbove = Shown("Confirmar").KeptAbove; };
  findHelp->OnClick = [&](TComponent*) { confirm.ShowModal(); };
  RealClick(*findHelp);
  EXPECT_EQ(keptAbove, "Buscar");
}

TEST_F(WindowStackingTest, HelpOpensAboveTheWindowThatAskedForIt) {
  const struct {
    const char* how;
    TForm& asker;
    std::function<void()> ask;
  } ways[] = {
      {"F1 on the main window", main, [] { RealKey(VK_F1); }},
      {"F1 on the dialog", find, [] { RealKey(VK_F1); }},
      {"the dialog's help button", find, [this] { RealClick(*findHelp); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    if (&way.asker == &main) find.Hide();
    else RealClick(*openFind);
    ShowForInput(way.asker);
    Application->Scripted = false;
    way.ask();
    ProcessInput();
    Application->Scripted = true;
    const TShownWindow help = Shown("Ayuda");
    EXPECT_EQ(help.KeptAbove, way.asker.Caption());
    EXPECT_TRUE(help.Active);
  }
}

// Escape closes the help as it closes a dialog; the window that asked
// stays, with the keys.
TEST_F(WindowStackingTest, EscapeClosesTheHelp) {
  ShowForInput(main);
  Application->Scripted = false;
  RealKey(VK_F1);
  ProcessInput();
  Application->Scripted = true;
  ASSERT_TRUE(Shown("Ayuda").Active);
  RealKey(VK_ESCAPE);
  ProcessInput();
  for (const TShownWindow& window : RealShownWindows()) EXPECT_NE(window.Title, "Ayuda");
  EXPECT_TRUE(main.Visible());
}

// Each opener shows its window, notes what the window is kept above once it
// is up and closes it.
TEST_F(WindowStackingTest, ABoxOrDialogOpensAboveAWindowKeptOnTop) {
  // As the wizards and the floating solution windows: kept on top.
  TForm wizard(nullptr);
  wizard.SetCaption("Asistente");
  wizard.SetBorderStyle(bsNone);
  wizard.SetFormStyle(fsStayOnTop);
  wizard.SetBounds(100, 100, 400, 250);
  TForm floating(nullptr);
  floating.SetCaption("Ventana 2");
  floating.SetFormStyle(fsStayOnTop);
  floating.SetBounds(150, 50, 300, 200);
  TForm report(nullptr);
  report.SetUpDialog("FormInforme", "Informe", 0, 200, 100);
  // As the print preview: a sizeable window, maximized.
  TForm preview(nullptr);
  preview.SetCaption("Vista previa");
  preview.SetWindowState(wsMaximized);
  TOpenDialog fileDialog(nullptr);
  fileDialog.Title = "Archivo XML";
  std::string keptAbove;
  const auto noteThen = [&](const char* title, std::function<void()> close) {
    RealLater([&keptAbove, title, close] {
      keptAbove = Shown(title).KeptAbove;
      close();
    });
  };
  const std::pair<const char*, std::function<void()>> openers[] = {
      {"message box", [&] {
         noteThen("Aviso", [] { RealKey(VK_RETURN); });
         Application->MessageBox("Proceso terminado", "Aviso", MB_OK | MB_ICONINFORMATION);
       }},
      {"dialog form", [&] {
         noteThen("Informe", [&] { report.SetModalResult(mrCancel); });
         report.ShowModal();
       }},
      {"sizeable form", [&] {
         noteThen("Vista previa", [&] { preview.SetModalResult(mrOk); });
         preview.ShowModal();
       }},
      {"file dialog", [&] {
         noteThen("Archivo XML", [] { RealKey(VK_ESCAPE); });
         fileDialog.Execute();
       }},
  };
  for (const auto& [what, open] : openers) {
    SCOPED_TRACE(what);
    ShowForInput(main);
    Application->Scripted = false;
    keptAbove.clear();
    RealLater([&] {  // a wizard that waits for its converter
      open();
      wizard.SetModalResult(mrCancel);
    });
    wizard.ShowModal();
    EXPECT_EQ(keptAbove, "Asistente");

    keptAbove.clear();  // the main window active under a floating window
    floating.Show();
    ShowForInput(main);
    open();
    floating.Hide();
    Application->Scripted = true;
    EXPECT_EQ(keptAbove, "Ventana 2");
  }
}

}  // namespace
