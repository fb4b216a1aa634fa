/*
 * Runs modal forms with no person at the screen and checks how they close, activate and report
 * errors. A test puts its script in Application->OnModalShow; ShowModal calls it with the form
 * being shown, the script clicks buttons or sends keys, and ShowModal then returns a result.
 * Message boxes are answered from a list and recorded in Application->MessageBoxes. The tests of
 * modeless forms, handlers, creation order and docking do without that script.
 */
#include <memory>
#include <vector>

#include "forms_fixture.h"
#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/std_controls.h"

namespace {

// A dialog with OK and Cancel buttons, as the windows build them.
struct TDialog : TForm {
  TButton* ok;
  TButton* cancel;
  explicit TDialog(TComponent* owner = nullptr) : TForm(owner) {
    // The name under which ShowModal's record in Application->ModalForms lists the form.
    Name = "FormDialogo";
    ok = new TButton(this);
    ok->Name = "BOK";
    ok->SetParent(this);
    ok->ModalResult = mrOk;
    // Return presses the default button, and the Cancel flag below does the same for Escape; the
    // results come from each button's ModalResult.
    ok->SetDefault(true);
    cancel = new TButton(this);
    cancel->Name = "BCancelar";
    cancel->SetParent(this);
    cancel->Cancel = true;
    cancel->ModalResult = mrCancel;
  }
};

using ModalTest = FormsTest;

TEST_F(ModalTest, ButtonResultIsSetBeforeItsHandlerWhichMayKeepTheDialogOpen) {
  TDialog dialog;
  int seenInHandler = -1;
  bool refuse = true;
  dialog.ok->OnClick = [&](TComponent*) {
    seenInHandler = dialog.ModalResult();
    // The button has already put mrOk in the form; setting mrNone takes it back, and the dialog
    // stays open.
    if (refuse) dialog.SetModalResult(mrNone);
  };
  Application->OnModalShow = [&](TForm& form) {
    dialog.ok->Click();
    EXPECT_EQ(form.ModalResult(), mrNone);  // refused: still open
    refuse = false;
    // With refuse now false the handler leaves mrOk alone, and this second click ends the dialog.
    dialog.ok->Click();
  };
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(seenInHandler, mrOk);
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(ModalTest, KeysAndCloseBoxGiveTheirResults) {
  struct TCase {
    const char* what;
    std::function<void(TDialog&)> act;
    int result;
  };
  const std::vector<TCase> cases = {
      {"Return presses the default button", [](TDialog& d) { DispatchKey(&d, VK_RETURN, 0, 0); }, mrOk},
      {"Escape presses the cancel button", [](TDialog& d) { DispatchKey(&d, VK_ESCAPE, 0, 0); }, mrCancel},
      {"the close box", [](TDialog& d) { d.Close(); }, mrCancel},
      {"Alt+F4", [](TDialog& d) { DispatchKey(d.ok, VK_F4, ssAlt, 0); }, mrCancel},
      {"a script that leaves it open", [](TDialog&) {}, mrCancel},
  };
  for (const TCase& c : cases) {
    // Each case gets a fresh dialog, so no result carries over. The last case shows that a script
    // giving no answer doesn't hang ShowModal: it returns mrCancel.
    TDialog dialog;
    Application->OnModalShow = [&](TForm&) { c.act(dialog); };
    EXPECT_EQ(dialog.ShowModal(), c.result) << c.what;
  }
}

TEST_F(ModalTest, EscapeWithACancelButtonWithoutResultStillGivesCancel) {
  TDialog dialog;
  // The button has no result to give, so mrCancel must come from the Escape key itself; the
  // button's handler still runs once.
  dialog.cancel->ModalResult = mrNone;
  int clicks = 0;
  dialog.cancel->OnClick = [&](TComponent*) { ++clicks; };
  Application->OnModalShow = [&](TForm& f) { DispatchKey(&f, VK_ESCAPE, 0, 0); };
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ModalTest, CloseQueryAndCaNoneKeepAModalFormOpen) {
  TDialog dialog;
  bool allow = false;
  dialog.OnCloseQuery = [&](TComponent*, bool& can) { can = allow; };
  Application->OnModalShow = [&](TForm&) { dialog.ok->Click(); };
  // An answer that was refused gives mrNone, unlike a script that gives no answer at all, which
  // gives mrCancel.
  EXPECT_EQ(dialog.ShowModal(), mrNone);  // the query refused the only answer
  allow = true;
  // The query now allows closing, so this time it is caNone from OnClose that keeps the form open.
  dialog.OnClose = [](TComponent*, TCloseAction& action) { action = caNone; };
  EXPECT_EQ(dialog.ShowModal(), mrNone);
}

TEST_F(ModalTest, NestedModalFormsReactivateTheFormBelow) {
  TDialog outer;
  // Both dialogs are built with the same name; this one is renamed so that the record of modal
  // forms tells them apart.
  outer.Name = "FormFuera";
  std::vector<std::string> events;
  outer.OnActivate = [&](TComponent*) { events.push_back("outer activated"); };
  outer.OnDeactivate = [&](TComponent*) { events.push_back("outer deactivated"); };
  Application->OnModalShow = [&](TForm& form) {
    // The one script serves both dialogs: showing the inner form from within it calls it again,
    // now with the inner form, which is answered at once. Without this branch the script would
    // open dialogs without end.
    if (&form != &outer) {
      events.push_back("inner shown");
      static_cast<TDialog&>(form).ok->Click();
      return;
    }
    TDialog inner(&outer);
    EXPECT_EQ(inner.ShowModal(), mrOk);
    events.push_back("inner closed");
    outer.Hide();  // hiding keeps the modal loop
    outer.ok->Click();
  };
  EXPECT_EQ(outer.ShowModal(), mrOk);
  // The outer form loses activation before the inner script runs and has it back before the inner
  // ShowModal returns. Hiding and then closing the outer form gives a single deactivation.
  const std::vector<std::string> expected = {"outer activated", "outer deactivated", "inner shown",
                                             "outer activated", "inner closed", "outer deactivated"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(Application->ModalForms, (std::vector<std::string>{"FormFuera", "FormDialogo"}));
}

TEST_F(ModalTest, CloseActionsOfAModelessForm) {
  std::unique_ptr<TForm> main;
  // If the application has no main form, another form is made before the one under test and kept
  // to the end, so the form being closed isn't the first one made.
  if (!Application->MainForm()) main = std::make_unique<TForm>(nullptr);
  // Has no owner and no smart pointer: closing it with caFree is what frees it, so the pointer
  // must not be used after the messages are processed below.
  auto* form = new TForm(nullptr);
  TCloseAction action = caHide;
  // Reads the action anew at each Close, so one handler serves the three cases.
  form->OnClose = [&](TComponent*, TCloseAction& a) { a = action; };
  bool destroyed = false;
  form->OnDestroy = [&](TComponent*) { destroyed = true; };
  form->Show();
  action = caNone;
  form->Close();
  EXPECT_TRUE(form->Visible());
  action = caHide;
  form->Close();
  EXPECT_FALSE(form->Visible());
  form->Show();
  action = caFree;
  form->Close();
  EXPECT_FALSE(destroyed);  // freed once the handler is over
  Application->ProcessMessages();
  EXPECT_TRUE(destroyed);
}

// Alt+F4 on a control of a window asks the window to close, as its close
// box does: OnClose decides; Ctrl+Alt+F4 and Shift+Alt+F4 are no such key.
TEST_F(ModalTest, AltF4AsksTheWindowToCloseAsItsCloseBoxDoes) {
  std::unique_ptr<TForm> main;
  if (!Application->MainForm()) main = std::make_unique<TForm>(nullptr);
  // Lives on the stack, so the handler may only answer caNone or caHide here; caFree would delete
  // it.
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  int asked = 0;
  TCloseAction action = caNone;
  form.OnClose = [&](TComponent*, TCloseAction& a) {
    ++asked;
    a = action;
  };
  ShowForInput(form);
  RealClick(*edit);
  // Either extra modifier next to Alt makes it another key, and OnClose isn't even asked.
  for (TShiftState other : {ssCtrl, ssShift}) RealKey(VK_F4, ssAlt | other);
  EXPECT_EQ(asked, 0);
  RealKey(VK_F4, ssAlt);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(form.Visible());
  action = caHide;
  RealKey(VK_F4, ssAlt);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(form.Visible());
}

// The exception doesn't get out of Click: its text ends up in a recorded message box with the stop
// icon.
TEST_F(ModalTest, AnExceptionLeavingAHandlerIsShownAndTheProgramGoesOn) {
  TDialog dialog;
  dialog.ok->OnClick = [](TComponent*) { throw std::runtime_error("Fallo de prueba"); };
  dialog.ok->Click();
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(Application->MessageBoxes[0].Text, "Fallo de prueba");
  EXPECT_EQ(Application->MessageBoxes[0].Icon(), MB_ICONSTOP);
}

// Abort leaves the handler at once, so the line after it never runs, and unlike other exceptions
// it shows no box.
TEST_F(ModalTest, AnAbortLeavingAHandlerCancelsSilently) {
  TDialog dialog;
  bool after = false;
  dialog.ok->OnClick = [&](TComponent*) {
    Abort();
    after = true;
  };
  dialog.ok->Click();
  EXPECT_FALSE(after);
  EXPECT_TRUE(Application->MessageBoxes.empty());
}

TEST_F(ModalTest, MessageBoxesAnswerFromTheScriptAndAreRecorded) {
  // Used up in order by the first two boxes. The later ones find the list empty and get IDYES for
  // Yes/No and IDOK for a lone OK.
  Application->MessageBoxAnswers = {IDNO, IDCANCEL};
  EXPECT_EQ(Application->MessageBox("\xBFSalvar?", "Advertencia", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(Application->MessageBox("Otra", "T", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(Application->MessageBox("Sin guion", "T", MB_YESNO | MB_ICONEXCLAMATION), IDYES);
  EXPECT_EQ(Application->MessageBox("Aviso", "T", MB_OK | MB_ICONINFORMATION), IDOK);
  ASSERT_EQ(Application->MessageBoxes.size(), 4u);
  EXPECT_EQ(Application->MessageBoxes[0].Text, "\xBFSalvar?");
  EXPECT_EQ(Application->MessageBoxes[0].Caption, "Advertencia");
  EXPECT_EQ(Application->MessageBoxes[0].Buttons(), MB_YESNOCANCEL);
  EXPECT_EQ(Application->MessageBoxes[0].Icon(), MB_ICONQUESTION);
  EXPECT_EQ(Application->MessageBoxes[2].Icon(), MB_ICONEXCLAMATION);
}

TEST_F(ModalTest, BothCreationOrdersRunTheCreateHandlerWhereTheFormSays) {
  struct TOld : TForm {
    std::vector<std::string>& log;
    explicit TOld(std::vector<std::string>& l) : TForm(nullptr), log(l) {
      // The handler must be in place before DoCreate, which calls it; the place of DoCreate in the
      // constructor decides whether it runs before or after the body.
      OnCreate = [this](TComponent*) { log.push_back("create"); };
      DoCreate();
      log.push_back("body");
    }
  };
  struct TNew : TForm {
    std::vector<std::string>& log;
    explicit TNew(std::vector<std::string>& l) : TForm(nullptr), log(l) {
      OnCreate = [this](TComponent*) { log.push_back("create"); };
      log.push_back("body");
      DoCreate();
    }
  };
  std::vector<std::string> oldLog, newLog;
  { TOld f(oldLog); }
  { TNew f(newLog); }
  EXPECT_EQ(oldLog, (std::vector<std::string>{"create", "body"}));
  EXPECT_EQ(newLog, (std::vector<std::string>{"body", "create"}));
}

TEST_F(ModalTest, ADockedFormLivesInsideItsPanel) {
  TForm host(nullptr);
  host.SetBounds(0, 0, 500, 400);
  auto* panel = new TPanel(&host);
  panel->SetParent(&host);
  panel->SetAlign(alClient);
  // Owned by the host but placed in the panel: the parent makes it a part of the host's window, so
  // the host remains the active form.
  auto* docked = new TForm(&host);
  docked->SetBorderStyle(bsNone);
  docked->SetParent(panel);
  docked->SetAlign(alClient);
  docked->Show();
  host.Show();
  EXPECT_TRUE(docked->Showing());
  EXPECT_EQ(docked->Width(), panel->Width() - 2);  // inside the panel's bevel
  EXPECT_EQ(Screen->ActiveForm(), &host);
  auto* edit = new TEdit(docked);
  edit->SetParent(docked);
  edit->SetFocus();
  // The edit belongs to the docked form, yet the host counts it as its own active control.
  EXPECT_EQ(host.ActiveControl(), edit);
}

}  // namespace
