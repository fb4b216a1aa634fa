// Points the drive root (MIRTAL_DRIVE) at a temporary folder for one test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/system/scoped_temp_folder.h"

class DriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("MIRTAL_DRIVE")) saved_ = old;
    setenv("MIRTAL_DRIVE", drive.Path().c_str(), 1);
  }
  void TearDown() override {
    if (saved_)
      setenv("MIRTAL_DRIVE", saved_->c_str(), 1);
    else
      unsetenv("MIRTAL_DRIVE");
  }

  TScopedTempFolder drive;

 private:
  std::optional<std::string> saved_;
};
