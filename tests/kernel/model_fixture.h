// A freshly allocated model with an empty timetable on the default week,
// freed after each test. Globals that AllocateModel leaves alone are put
// back to their start values here, so tests cannot leak them to others.
#pragma once

#include <gtest/gtest.h>

#include "kernel/model.h"

class ModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AllocateModel(), 1);
    ResetSessions(1);
    HalfHourMode = 0;
    DataLoaded = SolutionExists = SolutionModified = DataModified = KeysDirty = 0;
  }
  void TearDown() override {
    FreeModel();
    HalfHourMode = 0;
    SolutionExists = 0;
  }
};
