// The generation menu reaches the generation through its entries; without
// them the commands do nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/generation_entry.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "platform/forms/application.h"
#include "storage/settings.h"

namespace {

class GenerationCommandsTest : public MainFormTest {
 protected:
  void TearDown() override {
    // The entries are globals holding lambdas that refer to a test's local variables, so they must
    // not survive it.
    GenerationEntry = nullptr;
    ReorganizeEntry = nullptr;
    MainFormTest::TearDown();
  }
};

TEST_F(GenerationCommandsTest, MenuItemsRunTheirModes) {
  form->MPonerTodasClick(form.get());  // no entry yet: nothing
  std::vector<std::string> modes;
  GenerationEntry = [&](const char* mode) { modes.push_back(mode); };
  form->MPonerTodasClick(form.get());
  form->MPonerNoColocadasClick(form.get());
  form->MPonerEditadaClick(form.get());
  form->MMoverNoCondicClick(form.get());
  form->MMoverMarcadasClick(form.get());
  form->MMoverEditadaClick(form.get());
  // One comparison covers both the mode names and their order, and shows that each command ran the
  // entry once.
  EXPECT_EQ(modes, (std::vector<std::string>{"PonerTodas", "PonerNoColocadas", "PonerEditada", "MoverNoCondic",
                                             "MoverMarcadas", "MoverEditada"}));
}

TEST_F(GenerationCommandsTest, ReorganisationRegeneratesWithSessionsOutOfStep) {
  int calls = 0;
  // Starts at 1 so that the 0 seen inside the entry proves the command cleared it before calling.
  SessionsInStep = 1;
  ReorganizeEntry = [&] {
    ++calls;
    EXPECT_EQ(SessionsInStep, 0);
    return 1;
  };
  form->MReorganizarSistemaClick(form.get());
  EXPECT_EQ(calls, 1);
}

// The menu item's mark and the setting follow each other.
TEST_F(GenerationCommandsTest, AutomaticReorganisationToggles) {
  // Remembered because the setting is global; the second click must bring back this value, which
  // also leaves it unchanged for other tests.
  const unsigned char before = AutoReorganize;
  form->MReorganizarAutomat->Click();
  EXPECT_EQ(AutoReorganize, !before);
  EXPECT_EQ(form->MReorganizarAutomat->Checked(), AutoReorganize != 0);
  form->MReorganizarAutomat->Click();
  EXPECT_EQ(AutoReorganize, before);
  EXPECT_EQ(form->MReorganizarAutomat->Checked(), before != 0);
}

}  // namespace
