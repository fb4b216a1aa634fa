// Every forms test runs scripted: no box, dialog or modal form waits.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    DialogAnswers.clear();
    DialogsShown.clear();
  }
  void TearDown() override {
    Application->ClearScript();  // the hooks name the test's locals
    Application->ProcessMessages();
  }

  static std::string ScreenshotPath(const std::string& formClass) {
    return std::string(MIRTAL_SCREENSHOTS) + "/" + formClass + ".png";
  }
};
