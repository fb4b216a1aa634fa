// The generation menu reaches the generation through its entries; without
// them the commands do nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/generation_entry.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"

namespace fs = std::filesystem;

namespace {

class GenerationCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    previous = fs::current_path();
    folder = fs::temp_directory_path() / ("mirtal_gencmd_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::current_path(folder);
    form = std::make_unique<TMainForm>(nullptr);
  }
  void TearDown() override {
    form.reset();
    GenerationEntry = nullptr;
    ReorganizeEntry = nullptr;
    fs::current_path(previous);
    fs::remove_all(folder);
  }
  fs::path folder;
  fs::path previous;
  std::unique_ptr<TMainForm> form;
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
  EXPECT_EQ(modes, (std::vector<std::string>{"PonerTodas", "PonerNoColocadas", "PonerEditada", "MoverNoCondic",
                                             "MoverMarcadas", "MoverEditada"}));
}

TEST_F(GenerationCommandsTest, ReorganisationRegeneratesWithSessionsOutOfStep) {
  int calls = 0;
  SessionsInStep = 1;
  ReorganizeEntry = [&] {
    ++calls;
    EXPECT_EQ(SessionsInStep, 0);
    return 1;
  };
  form->MReorganizarSistemaClick(form.get());
  EXPECT_EQ(calls, 1);
}

}  // namespace
