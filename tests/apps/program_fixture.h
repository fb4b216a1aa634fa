// The program's start folder and drive root, each a fresh folder, and a
// scripted application: nothing waits for a person.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/forms/application.h"
#include "platform/system/scoped_temp_folder.h"

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("MIRTAL_DRIVE")) savedDrive_ = old;
    setenv("MIRTAL_DRIVE", drive.Path().c_str(), 1);
    savedFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(start.Path());
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
  }
  void TearDown() override {
    Application->ClearScript();
    std::filesystem::current_path(savedFolder_);
    if (savedDrive_)
      setenv("MIRTAL_DRIVE", savedDrive_->c_str(), 1);
    else
      unsetenv("MIRTAL_DRIVE");
  }

  TScopedTempFolder start;
  TScopedTempFolder drive;

 private:
  std::filesystem::path savedFolder_;
  std::optional<std::string> savedDrive_;
};
