// The main window in a folder of its own, with a scripted application: no
// box or modal form waits for a person.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/settings.h"

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    form = std::make_unique<TMainForm>(nullptr);
  }
  void TearDown() override {
    form.reset();
    Application->ClearScript();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    std::filesystem::current_path(saved_);
  }

  TScopedTempFolder folder;
  std::unique_ptr<TMainForm> form;

 private:
  std::filesystem::path saved_;
};
