// The help pages delivered with the program: the contents, the help on
// help and a page for every help context of the main window's dialogs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generation/parameters/form_para_gen.h"
#include "help_contexts.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "mainwindow/state_dialogs.h"
#include "platform/system/help_pages.h"

namespace {

// The help file in the source tree, so the pages checked are those delivered and not whatever
// Application->HelpFile points at during the test.
const std::string DeliveredHelp = std::string(MIRTAL_SOURCE_DIR) + "/data/tesselarp10.chm";

using HelpPagesTest = MainFormTest;

TEST_F(HelpPagesTest, TheHelpMenuFindsItsPages) {
  form->HelpContents(nullptr);
  form->HelpHowToUse(nullptr);
  ASSERT_EQ(Application->HelpCalls.size(), 2u);
  // Each recorded call must name the program's help file, and its command and data must lead to a
  // page in the delivered one.
  for (const THelpCall& call : Application->HelpCalls) {
    EXPECT_EQ(call.File, Application->HelpFile);
    EXPECT_NE(HelpPagePath(DeliveredHelp, call.Command, call.Data), "") << call.Command;
  }
}

TEST_F(HelpPagesTest, EveryHelpContextOfTheDialogsHasItsPage) {
  // The dialogs are built without an owner and never shown; the unique_ptrs free them.
  std::unique_ptr<TForm> dialogs[] = {std::make_unique<TFormParaGen>(nullptr),
                                      std::make_unique<TFormEstados>(nullptr),
                                      std::make_unique<TFormRespaldo>(nullptr)};
  std::set<int> contexts = HelpContexts(*form);
  // Merging into a set drops contexts shared between forms, so each is looked up once.
  for (const auto& dialog : dialogs) contexts.merge(HelpContexts(*dialog));
  for (const int context : contexts) EXPECT_NE(HelpPagePath(DeliveredHelp, 1, context), "") << context;
}

}  // namespace
