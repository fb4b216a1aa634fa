// A small school in the model, stored as the current file version, whose
// sessions the tests build from its lines and rebuild themselves: the
// automatic rebuild is off.
#pragma once

#include "kernel/difficulty_order.h"
#include "kernel/session_building.h"
#include "storage/project_file.h"
#include "storage/settings.h"
#include "tests/kernel/school_fixture.h"

class RebuildTest : public SchoolTest {
 protected:
  void SetUp() override {
    SchoolTest::SetUp();
    FileVersion = 'M';
    AutoReorganize = 0;
  }
  void TearDown() override {
    AutoReorganize = 1;
    FileVersion = 0;
    SchoolTest::TearDown();
  }

  static void Build() {
    ResetSessions(0);
    KeysDirty = 1;
    ASSERT_EQ(OrderByDifficulty(), 1);
    ASSERT_EQ(BuildSessions(), 1);
  }
  // The first session of the line's lesson number `lesson` (0-based).
  static int SessionOf(int line, int lesson = 0) {
    int seen = 0;
    for (int i = 0; i <= LastSession; i = Sessions[i].Next + 1)
      if (Sessions[i].Assignment == line && seen++ == lesson) return i;
    ADD_FAILURE() << "line " << line << " has no lesson " << lesson;
    return 0;
  }
};
