// What a change combination does to the cells of one teacher's, group's or
// room's week, as the combination view paints it.
#include "generation/combination_cells.h"

#include <vector>

#include "generation/combinations.h"
#include "search_fixture.h"

namespace {

constexpr int Unchanged = 0x123456;
constexpr int Lime = 0x00FF00, Aqua = 0xFFFF00, Yellow = 0x00FFFF;

class CombinationCellsTest : public SearchTest {
 protected:
  int t1 = 0, t2 = 0, g1 = 0, g2 = 0, r1 = 0, mat = 0, len = 0;

  void SetUp() override {
    SearchTest::SetUp();
    t1 = AddTeacher("T1");
    t2 = AddTeacher("T2");
    g1 = AddGroup("G1");
    g2 = AddGroup("G2");
    r1 = AddRoom("R1");
    mat = AddSubject("MAT");
    len = AddSubject("LEN");
  }

  static TCombinationRec& Record(const std::vector<TCombinationMove>& moves) {
    TCombinationRec& rec = Combinations[0];
    for (TCombinationMove& m : rec.Moves) m = {-1, -1, -1};
    for (size_t i = 0; i < moves.size(); ++i) rec.Moves[i] = moves[i];
    rec.MoveCount = static_cast<int>(moves.size());
    return rec;
  }
  // A lesson placed at `from` (or left out when from is -1).
  int Placed(int line, int from, int units = 1) {
    const int s = AddLesson(line, units);
    if (from >= 0) PlaceChain(s, from);
    return s;
  }
};

struct TCellCase {
  const char* name;
  const TEntityRec* entities;
  int entity;
  int slot;
  int sessionAt;  // -3: the lesson a, -4: the lesson b
  unsigned change;
  int colour;
};

// Lesson a of T1 moves from Monday 2nd hour to the 4th, whose lesson b
// moves on to Tuesday 1st: T1's 4th hour is left and entered at once.
TEST_F(CombinationCellsTest, OriginDestinationAndBoth) {
  const int a = Placed(AddLine(mat, g1, t1, r1), Slot(0, 1));
  const int b = Placed(AddLine(len, g2, t1, NoneId), Slot(0, 3));
  const int c = Placed(AddLine(len, g2, t2, NoneId), Slot(0, 0));
  const TCombinationRec& rec = Record({{a, Slot(0, 3), Slot(0, 1)}, {b, Slot(1, 0), Slot(0, 3)}});
  const TCellCase cases[] = {
      {"left", Teachers, t1, Slot(0, 1), -2, CellOrigin, Lime},
      {"second half of the hour left", Teachers, t1, Slot(0, 1) + 1, -2, CellOrigin, Lime},
      {"left and entered", Teachers, t1, Slot(0, 3), -3, CellOrigin | CellDestination, Yellow},
      {"entered", Teachers, t1, Slot(1, 0), -4, CellDestination, Aqua},
      {"untouched", Teachers, t1, Slot(0, 2), -1, 0, Unchanged},
      {"the group of a only enters", Groups, g1, Slot(0, 3), -3, CellDestination, Aqua},
      {"the group of b only leaves", Groups, g2, Slot(0, 3), -2, CellOrigin, Lime},
      {"the room of a", Rooms, r1, Slot(0, 1), -2, CellOrigin, Lime},
      {"a teacher no move touches", Teachers, t2, Slot(0, 0), -1, 0, Unchanged},
  };
  for (const TCellCase& k : cases) {
    SCOPED_TRACE(k.name);
    const int expected = k.sessionAt == -3 ? a : k.sessionAt == -4 ? b : k.sessionAt;
    EXPECT_EQ(SessionAtSlot(rec, k.entities, k.entity, k.slot), expected);
    const unsigned change = CellChange(rec, k.entities, k.entity, k.slot);
    EXPECT_EQ(change, k.change);
    EXPECT_EQ(ChangeColour(change, Unchanged), k.colour);
  }
  // After the change: vacated cells are empty, the others keep their lessons.
  EXPECT_EQ(OccupantAfterChange(rec, Teachers, t1, Slot(0, 1)), -1);
  EXPECT_EQ(OccupantAfterChange(rec, Teachers, t1, Slot(0, 3)), a);
  EXPECT_EQ(OccupantAfterChange(rec, Teachers, t1, Slot(1, 0)), b);
  EXPECT_EQ(OccupantAfterChange(rec, Teachers, t2, Slot(0, 0)), c);
  EXPECT_EQ(OccupantAfterChange(rec, Rooms, r1, Slot(0, 3)), a);
}

// Every half slot a moved lesson holds counts, as the ring is placed: a
// lesson of three hours, one long session, and in half-hour mode a
// one-hour lesson; nothing spills over to the next day.
TEST_F(CombinationCellsTest, TheWholeLessonIsCovered) {
  struct TCase {
    const char* name;
    int halfHours, units, length;  // length 0: one unit per session
    int to;
    std::vector<int> entered, untouched;
  };
  const TCase cases[] = {
      {"three one-hour units",
       0,
       3,
       0,
       Slot(0, 3),
       {Slot(0, 3), Slot(0, 4) + 1, Slot(0, 5) + 1},
       {Slot(1, 0)}},
      {"one session of two hours",
       0,
       1,
       4,
       Slot(2, 0),
       {Slot(2, 0), Slot(2, 1), Slot(2, 1) + 1},
       {Slot(2, 2)}},
      {"an hour in half-hour mode", 1, 1, 2, Slot(0, 2), {Slot(0, 2), Slot(0, 2) + 1}, {Slot(0, 3)}},
      {"three half hours", 1, 3, 0, Slot(0, 4), {Slot(0, 4), Slot(0, 4) + 1, Slot(0, 5)}, {Slot(0, 5) + 1}},
      {"three half hours at the end of the day", 1, 3, 0, Slot(0, 5), {Slot(0, 5) + 1}, {Slot(1, 0)}},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.name);
    HalfHourMode = k.halfHours;
    const int line = AddLine(mat, g1, t1, NoneId);
    const int s = k.length ? AddLongLesson(line, k.length) : AddLesson(line, k.units);
    const TCombinationRec& rec = Record({{s, k.to, -1}});
    for (int slot : k.entered) EXPECT_EQ(SessionAtSlot(rec, Groups, g1, slot), s) << slot;
    for (int slot : k.untouched) EXPECT_EQ(SessionAtSlot(rec, Groups, g1, slot), -1) << slot;
  }
}

// In half-hour mode the view labels an hour once when one lesson runs
// through both its halves after the change, whether it was moved there or
// stays; two lessons, moved or not, are two.
TEST_F(CombinationCellsTest, OneLessonInBothHalvesOfAnHour) {
  HalfHourMode = 1;
  const int line = AddLine(mat, g1, t1, NoneId);
  const int other = AddLine(len, g1, t1, NoneId);
  const int movedHour = AddLongLesson(line, 2);
  const int movedFirst = AddLesson(line);
  const int movedSecond = AddLesson(other);
  const int stayingHour = AddLongLesson(line, 2);
  PlaceChain(stayingHour, Slot(1, 0));
  const int stayingUnits = Placed(line, Slot(1, 1), 2);
  const int stayingFirst = Placed(line, Slot(1, 2));
  Placed(other, Slot(1, 2) + 1);
  Placed(other, Slot(1, 3) + 1);
  const TCombinationRec& rec = Record({{movedHour, Slot(0, 0), -1},
                                       {movedFirst, Slot(0, 1), -1},
                                       {movedSecond, Slot(0, 1) + 1, -1},
                                       {stayingFirst, Slot(1, 3), Slot(1, 2)}});
  ASSERT_EQ(Sessions[stayingUnits].UnitCount, 2);
  const struct {
    const char* name;
    int slot;
    bool one;
  } cases[] = {
      {"one lesson moved into the hour", Slot(0, 0), true},
      {"two lessons moved into the two halves", Slot(0, 1), false},
      {"one long session that stays", Slot(1, 0), true},
      {"two units of one lesson that stay", Slot(1, 1), true},
      {"the first half vacated", Slot(1, 2), false},
      {"a lesson moved beside one that stays", Slot(1, 3), false},
      {"an empty hour", Slot(2, 0), false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(OneLessonInBothHalves(rec, Teachers, t1, k.slot), k.one);
  }
}

// A ring is drawn where it is placed: a lesson given to another teacher
// belongs to that teacher's week, not to the one of its line.
TEST_F(CombinationCellsTest, AReassignedLessonBelongsToItsNewTeacher) {
  const int s = Placed(AddLine(mat, g1, t1, NoneId), -1);
  Sessions[s].ReassignedTeacher = t2;
  const TCombinationRec& rec = Record({{s, Slot(0, 0), -1}});
  EXPECT_EQ(TouchedEntities(rec).Teachers, std::vector<int>{t2});
  EXPECT_EQ(CellChange(rec, Teachers, t2, Slot(0, 0)), CellDestination);
  EXPECT_EQ(CellChange(rec, Teachers, t1, Slot(0, 0)), 0u);
  EXPECT_EQ(SessionAtSlot(rec, Teachers, t2, Slot(0, 0)), s);
}

// The entities of every member of every moved ring, ascending and once;
// free-text moves are skipped and the list ends at the first empty move.
TEST_F(CombinationCellsTest, TouchedEntities) {
  const int a = AddLesson(AddLine(mat, g2, t2, r1));
  const int b = AddLesson(AddLine(len, g1, t1, NoneId));
  Sessions[a].Next = b;  // one connection of two lessons
  Sessions[b].Next = a;
  const int t3 = AddTeacher("T3");
  const int c = AddLesson(AddLine(mat, g1, t3, NoneId));
  const int d = AddLesson(AddLine(mat, g1, AddTeacher("T4"), NoneId));
  const TTouchedEntities touched =
      TouchedEntities(Record({{FreeTextMove, 3, -1}, {a, 0, -1}, {c, 2, 4}, {-1, -1, -1}, {d, 6, -1}}));
  EXPECT_EQ(touched.Teachers, (std::vector<int>{t1, t2, t3}));
  EXPECT_EQ(touched.Groups, (std::vector<int>{g1, g2}));
  EXPECT_EQ(touched.Rooms, std::vector<int>{r1});
}

// No cap on the entities of one kind.
TEST_F(CombinationCellsTest, ManyTeachersAreAllListed) {
  std::vector<TCombinationMove> moves;
  for (int i = 0; i < 150; ++i) {
    const int t = AddTeacher(("P" + std::to_string(i)).c_str());
    moves.push_back({AddLesson(AddLine(mat, g1, t, NoneId)), Slot(i % 5, 0), -1});
  }
  EXPECT_EQ(TouchedEntities(Record(moves)).Teachers.size(), 150u);
}

// The label of a cell: the subject of the ring's member that the entity
// holds, the occupant's own when none is, nothing for a placeholder.
TEST_F(CombinationCellsTest, OccupantSubject) {
  const int a = AddLesson(AddLine(mat, g1, t1, NoneId));
  const int b = AddLesson(AddLine(len, g2, t2, NoneId));
  Sessions[a].Next = b;
  Sessions[b].Next = a;
  const int t3 = AddTeacher("T3");
  EXPECT_EQ(OccupantSubject(a, Teachers, t1), "MAT");
  EXPECT_EQ(OccupantSubject(a, Teachers, t2), "LEN");
  EXPECT_EQ(OccupantSubject(a, Teachers, t3), "MAT");
  EXPECT_EQ(OccupantSubject(-1, Teachers, t1), "");
  Sessions[a].Assignment = NoneId;
  EXPECT_EQ(OccupantSubject(a, Teachers, t1), "");
}

}  // namespace
