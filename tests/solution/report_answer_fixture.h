// The one-lesson school with the placement report answered by the test:
// the answer, how often the report was shown, and the generator runs the
// commands asked for.
#pragma once

#include <string>
#include <vector>

#include "generation/search_fixture.h"
#include "solution/manual_placement.h"
#include "solution/placement_rules.h"

class ReportAnswerTest : public OneLessonTest {
 public:
  int answer = 1;
  int reportsShown = 0;
  std::vector<std::string> runs;

  void SetUp() override {
    OneLessonTest::SetUp();
    PlacementReportDialog = [this](const TPlacementReport&) { return ++reportsShown, answer; };
  }
  void TearDown() override {
    PlacementReportDialog = nullptr;
    ClearCombinations(1);
    OneLessonTest::TearDown();
  }
  TGenerationRun Run() {
    return [this](const char* mode) { runs.push_back(mode); };
  }
};
