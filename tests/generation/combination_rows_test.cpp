// The lines of the combination review: one per lesson a combination moves.
#include "generation/combination_rows.h"

#include <cstring>
#include <vector>

#include "generation/combinations.h"
#include "search_fixture.h"
#include "storage/settings.h"

namespace {

class CombinationRowsTest : public SearchTest {
 protected:
  int mat = 0, g1 = 0, t1 = 0, r1 = 0;
  char savedDays[2][21] = {};

  void SetUp() override {
    SearchTest::SetUp();
    std::memcpy(savedDays, DayNames, sizeof savedDays);
    CopyField(DayNames[0], sizeof DayNames[0], "Lunes");
    CopyField(DayNames[1], sizeof DayNames[1], "Martes");
    mat = AddSubject("MAT");
    g1 = AddGroup("G1");
    t1 = AddTeacher("T1");
    r1 = AddRoom("R1");
  }
  void TearDown() override {
    std::memcpy(DayNames, savedDays, sizeof savedDays);
    SearchTest::TearDown();
  }
  static TCombinationRec& Record(const std::vector<TCombinationMove>& moves) {
    TCombinationRec& rec = Combinations[0];
    for (TCombinationMove& m : rec.Moves) m = {-1, -1, -1};
    for (size_t i = 0; i < moves.size(); ++i) rec.Moves[i] = moves[i];
    rec.MoveCount = static_cast<int>(moves.size());
    return rec;
  }
};

TEST_F(CombinationRowsTest, SlotText) {
  EXPECT_EQ(SlotText(0), "Lunes(1.0)");
  EXPECT_EQ(SlotText(3), "Lunes(2.5)");
  EXPECT_EQ(SlotText(Slot(1, 0)), "Martes(1.0)");
  EXPECT_EQ(SlotText(Slot(1, 5) + 1), "Martes(6.5)");
  EXPECT_EQ(SlotText(Slot(7, 0)), "(1.0)") << "no eighth day name";
  EXPECT_EQ(SlotText(-1), "");
}

// A connection of four lessons moved as one ring lists four rows, each
// with its own lesson and the ring's origin and destination.
TEST_F(CombinationRowsTest, AConnectionRingListsEveryLesson) {
  std::vector<int> ring;
  for (int i = 0; i < 4; ++i) {
    const int line = AddLine(AddSubject(("S" + std::to_string(i)).c_str()),
                             AddGroup(("G" + std::to_string(i + 2)).c_str()), t1, r1);
    Assignments[line].Connection = 12;
    ring.push_back(AddLesson(line));
  }
  for (int i = 0; i < 4; ++i) Sessions[ring[i]].Next = ring[(i + 1) % 4];
  Sessions[ring[0]].Type = 'L';
  const auto rows = CombinationRows(Record({{ring[0], Slot(1, 0), 3}}));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0],
            (TCombinationRow{"  1", "S0", "G2", "T1", "R1", "1.0", "L", "12", "Lunes(2.5)", "Martes(1.0)"}));
  EXPECT_EQ(rows[3][0], "  4");
  EXPECT_EQ(rows[3][1], "S3");
  EXPECT_EQ(rows[3][2], "G5");
  EXPECT_EQ(rows[3][6], "");
  EXPECT_EQ(rows[3][8], "Lunes(2.5)");
}

// Column "Ses": the hours of the lesson; the units after the first give
// no row of their own.
TEST_F(CombinationRowsTest, HoursOfALesson) {
  struct TCase {
    const char* name;
    int halfHours, units, length;  // length 0: one unit per session
    const char* hours;
  };
  const TCase cases[] = {
      {"three one-hour units", 0, 3, 0, "3.0"},
      {"three half-hour units", 1, 3, 0, "1.5"},
      {"one session of two hours", 0, 1, 4, "2.0"},
      {"one hour", 0, 1, 0, "1.0"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.name);
    HalfHourMode = k.halfHours;
    const int line = AddLine(mat, g1, t1, r1);
    const int s = k.length ? AddLongLesson(line, k.length) : AddLesson(line, k.units);
    const auto rows = CombinationRows(Record({{s, 0, -1}}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][5], k.hours);
    EXPECT_EQ(rows[0][8], "") << "a lesson that was not placed has no origin";
    EXPECT_EQ(rows[0][9], "Lunes(1.0)");
  }
}

// The entity columns name what the lesson occupies: a reassigned entity
// first, then its own, then the chosen one; empty when none is real.
TEST_F(CombinationRowsTest, EntityColumns) {
  const int t2 = AddTeacher("T2");
  const int r2 = AddRoom("R2");
  const int s = AddLesson(AddLine(mat, g1, ChooseId, ChooseId));
  Sessions[s].ChosenTeacher = t2;
  Sessions[s].ChosenRoom = r2;
  auto row = [&] { return CombinationRows(Record({{s, 0, -1}}))[0]; };
  EXPECT_EQ(row()[3], "T2");
  EXPECT_EQ(row()[4], "R2");
  Sessions[s].ReassignedTeacher = t1;
  Sessions[s].ReassignedGroup = NoneId;
  EXPECT_EQ(row()[3], "T1");
  Sessions[s].Group = NoneId;
  Sessions[s].ChosenRoom = NoneId;
  EXPECT_EQ(row()[2], "");
  EXPECT_EQ(row()[4], "");
  EXPECT_EQ(row()[7], "") << "no connection";
}

}  // namespace
