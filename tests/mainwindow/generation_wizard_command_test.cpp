// The generation wizard as the main window opens it: the mode the sender
// asks for, the flag the generation reads while the wizard is shown, and
// the wizard freed afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mainwindow/generation_entry.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "platform/forms/application.h"

namespace {

// Tells when the main window frees it.
class TFakeWizard : public TForm {
 public:
  TFakeWizard(TComponent* owner, bool& freed) : TForm(owner), freed_(freed) { Name = "FormAsistenteGenerar"; }
  ~TFakeWizard() override { freed_ = true; }

 private:
  bool& freed_;
};

class GenerationWizardCommandTest : public MainFormTest {
 protected:
  void TearDown() override {
    GenerationWizardFactory = nullptr;
    MainFormTest::TearDown();
  }
};

TEST_F(GenerationWizardCommandTest, SenderChoosesTheWizardsModeAndTheFlagHoldsWhileShown) {
  form->MAsistenteGenerarClick(form.get());  // no wizard yet: nothing
  EXPECT_TRUE(Application->ModalForms.empty());

  struct Case {
    const char* sender;  // null: no sender
    int tag;
  };
  const Case cases[] = {{"MAsistenteGenerar", 1},        {"MAsistentePonerGenerar", 2},
                        {"MAsistenteMoverGenerar", 3},   {"MAsistenteMoverGenerar2", 3},
                        {"MAsistenteMoverGenerar3", 1},  {nullptr, 1}};
  bool freed = false;
  GenerationWizardFactory = [&](TComponent* owner) -> std::unique_ptr<TForm> {
    EXPECT_EQ(owner, form.get());
    return std::make_unique<TFakeWizard>(owner, freed);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sender ? c.sender : "no sender");
    freed = false;
    int shownTag = 0, flagWhileShown = 0;
    Application->OnModalShow = [&](TForm& wizard) {
      shownTag = wizard.Tag;
      flagWhileShown = form->FromGenerationWizard;
    };
    TComponent sender(nullptr);
    if (c.sender) sender.Name = c.sender;
    form->MAsistenteGenerarClick(c.sender ? &sender : nullptr);
    EXPECT_EQ(shownTag, c.tag);
    EXPECT_EQ(flagWhileShown, 1);
    EXPECT_EQ(form->FromGenerationWizard, 0);
    EXPECT_TRUE(freed);
  }
}

}  // namespace
