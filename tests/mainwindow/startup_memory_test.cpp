// A main window whose model cannot be allocated says so and ends the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "kernel/handles.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"

namespace fs = std::filesystem;

namespace {

TEST(MainWindowStartupTest, AModelThatCannotBeAllocatedIsReportedAndEndsTheProgram) {
  InitApplication();
  Application->Scripted = true;
  Application->ClearScript();
  const fs::path previous = fs::current_path();
  const fs::path folder =
      fs::temp_directory_path() / ("mirtal_start_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);

  const int blocks = LiveModelBlocks();
  FailModelAllocAt(1);
  auto form = std::make_unique<TMainForm>(nullptr);
  FailModelAllocAt(0);
  EXPECT_FALSE(form->ModelReady);
  EXPECT_TRUE(Application->Terminated());
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(Application->MessageBoxes[0].Text.rfind("MEMORIA INSUFICIENTE", 0), 0u);
  form.reset();  // nothing was allocated, nothing is freed twice
  EXPECT_EQ(LiveModelBlocks(), blocks);

  fs::current_path(previous);
  fs::remove_all(folder);
}

}  // namespace
