// Which free text sits in a cell of an entity's week.
#include "solution/free_text_lookup.h"

#include <gtest/gtest.h>

#include "kernel/model.h"

namespace {

class FreeTextLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AllocateModel(), 1);
    for (TEntityRec* records : {Teachers, Groups, Rooms})
      for (int i = 0; i < 3; ++i) records[i].Id = i;
    Teachers[2].Id = NoneId;  // an emptied record
    // Day 1 (12 half slots a day), third half slot.
    Put(5, 14, 1, 0, NoneId);
    Put(9, 14, 1, 2, 0);
    Put(11, 20, NoneId, NoneId, NoneId);
    Put(12, 14, 1, 0, NoneId);  // a later one in the same cell
  }
  void TearDown() override { FreeModel(); }

  static void Put(int i, int slot, int teacher, int group, int room) {
    FreeTexts[i].Slot = static_cast<int16_t>(slot);
    FreeTexts[i].Teacher = teacher;
    FreeTexts[i].Group = group;
    FreeTexts[i].Room = room;
  }
};

TEST_F(FreeTextLookupTest, FindsTheFirstFreeTextOfTheEntityInTheCell) {
  struct TCase {
    const char* name;
    int day, half;
    const TEntityRec* entities;
    int index;
    int expected;
  };
  const TEntityRec other[3] = {};
  const TCase cases[] = {
      {"teacher", 1, 2, Teachers, 1, 5},
      {"group", 1, 2, Groups, 2, 9},
      {"room", 1, 2, Rooms, 0, 9},
      {"another teacher", 1, 2, Teachers, 0, -1},
      {"another half slot", 1, 3, Teachers, 1, -1},
      {"an emptied record matches no free text without one", 1, 8, Teachers, 2, -1},
      {"an array of no kind", 1, 2, other, 1, -1},
      {"outside the day", 0, 14, Teachers, 1, -1},
      {"a negative day", -1, 0, Teachers, 1, -1},
      {"an index outside the array", 1, 2, Teachers, -1, -1},
  };
  for (const TCase& k : cases)
    EXPECT_EQ(FindFreeText(k.day, k.half, k.entities, k.index), k.expected) << k.name;
}

// A free text taken off the timetable (Slot -1) is found by no cell.
TEST_F(FreeTextLookupTest, UnplacedFreeTextsAreNotFound) {
  for (int i : {5, 9, 12}) FreeTexts[i].Slot = -1;
  EXPECT_EQ(FindFreeText(1, 2, Teachers, 1), -1);
  EXPECT_EQ(FindFreeText(0, -1, Teachers, 1), -1);
}

}  // namespace
