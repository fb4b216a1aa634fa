/*
 * Checks how an old session record is compared with a new session, and how the records of an old
 * lesson are paired with new sessions. The comparators return a mask in which 1 stands for the
 * subject, 2 for the group, 4 for the teacher and 8 for the room, so 15 is a full fit and 0 a
 * refusal. The matchers search Sessions up to LastSession, take exact fits in pass 1 and partial
 * ones too in pass 2, and write the pairs to two parallel lists. Tests fill Sessions with AddRing,
 * pass old records with their count, and read count and lists back.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"

#include <functional>
#include <vector>

#include "kernel/model.h"
#include "kernel/rings.h"

namespace {

// An unplaced unit of a two-unit lesson outside any connection.
TSessionRec Unit() {
  TSessionRec s{};
  s.Assignment = 1;
  s.Subject = 1;
  s.Group = 2;
  s.Teacher = 3;
  s.Room = 4;
  // Zero is a usable index, so both connection fields need NoneId to mean that there is none.
  s.Connection = s.FlexConnection = static_cast<int16_t>(NoneId);
  s.Start = -1;
  s.Length = 2;
  // Two units of length 2 make a whole lesson of length 4, which the old-format cases below build
  // on.
  s.UnitCount = 2;
  return s;
}

TEST(CompareOldSessionTest, MasksOfTheThreeComparators) {
  using Change = std::function<void(TSessionRec& s, TSessionRec& o)>;
  struct Case {
    const char* name;
    Change change;
    // Expected masks of CompareOldSession, CompareOldSessionSplit and CompareOldSessionOldFormat,
    // in this order.
    int plain, split, oldFormat;
  };
  // A changed room leaves 1 + 2 + 4 = 7; a changed subject and teacher leave 2 + 8 = 10. The plain
  // comparison insists on unit index and length. The split one accepts the old lengths 2, 4 and 6
  // here, while the old-format one takes one unit (2) or the whole lesson (2 x 2 = 4) and refuses
  // 6.
  const Case cases[] = {
      {"equal", [](TSessionRec&, TSessionRec&) {}, 15, 15, 15},
      {"room", [](TSessionRec&, TSessionRec& o) { o.Room = 9; }, 7, 7, 7},
      {"subject and teacher", [](TSessionRec&, TSessionRec& o) { o.Subject = o.Teacher = 9; },
       10, 10, 10},
      {"old matched", [](TSessionRec&, TSessionRec& o) { o.Matched = 1; }, 0, 0, 0},
      {"placeholders", [](TSessionRec& s, TSessionRec& o) { s.Assignment = o.Assignment = NoneId; },
       15, 1, 1},
      {"matched placeholders",
       [](TSessionRec& s, TSessionRec& o) {
         s.Assignment = o.Assignment = NoneId;
         // Being matched already outweighs the placeholder rule: without this line the masks would
         // be 15, 1 and 1.
         o.Matched = 1;
       },
       0, 0, 0},
      {"new placed", [](TSessionRec& s, TSessionRec&) { s.Start = 0; }, 0, 0, 0},
      {"connection", [](TSessionRec&, TSessionRec& o) { o.Connection = 7; }, 0, 0, 0},
      {"flexible connection", [](TSessionRec& s, TSessionRec&) { s.FlexConnection = 7; }, 0, 0, 0},
      {"unit index", [](TSessionRec&, TSessionRec& o) { o.UnitIndex = 1; }, 0, 15, 15},
      {"old whole lesson", [](TSessionRec&, TSessionRec& o) { o.Length = 4; }, 0, 15, 15},
      {"old other length", [](TSessionRec&, TSessionRec& o) { o.Length = 6; }, 0, 15, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSessionRec s = Unit(), o = Unit();
    c.change(s, o);
    EXPECT_EQ(CompareOldSession(&s, &o), c.plain);
    EXPECT_EQ(CompareOldSessionSplit(&s, &o), c.split);
    EXPECT_EQ(CompareOldSessionOldFormat(&s, &o), c.oldFormat);
  }
}

// The two variants that choose among the new sessions themselves.
using Match = int (*)(TSessionRec*, int*, int*, int*, int, TLineScope);
// A function pointer carries no default arguments, so calls through this table must name the
// TLineScope that direct calls may leave out.
const std::pair<const char*, Match> kMatches[] = {
    {"split", [](TSessionRec* old, int* newList, int* oldList, int* count, int pass, TLineScope lines) {
       return MatchOldChainSplit(old, newList, oldList, count, pass, lines);
     }},
    {"old format", MatchOldChainOldFormat}};

class MatchOldChainTest : public ModelFixture {
 protected:

  // New sessions first..first+size-1 as one ring of `unit` records.
  static void AddRing(int first, int size, const TSessionRec& unit) {
    for (int k = 0; k < size; ++k) {
      Sessions[first + k] = unit;
      Sessions[first + k].UnitIndex = static_cast<int16_t>(k);
      Sessions[first + k].UnitCount = static_cast<int16_t>(size);
      // For three sessions from 1 the links run 1 -> 3 -> 2 -> 1; a ring of one links to itself.
      Sessions[first + k].Next = k == 0 ? first + size - 1 : first + k - 1;
    }
    // Set outright, not raised, so rings have to be added in ascending order to stay within the
    // list.
    LastSession = first + size - 1;
  }

  std::vector<int> NewList(int n) const { return {newList_, newList_ + n}; }
  std::vector<int> OldList(int n) const { return {oldList_, oldList_ + n}; }

  // Entries at the same position belong together: this one indexes Sessions, the other the array
  // of old records.
  int newList_[MatchListSize] = {};
  int oldList_[MatchListSize] = {};
};

TEST_F(MatchOldChainTest, SplitLessonPairsConsecutiveSessionsFromTheFirstFit) {
  TSessionRec other = Unit();
  other.Connection = 7;
  AddRing(0, 1, other);
  AddRing(1, 3, Unit());
  TSessionRec old[3] = {Unit(), Unit(), Unit()};
  // The middle pair now compares to 7, which is enough to fail pass 1 for the whole run.
  old[1].Room = 9;
  int count = 3;

  EXPECT_EQ(MatchOldChainSplit(old, newList_, oldList_, &count, 1), 0);
  EXPECT_EQ(MatchOldChainSplit(old, newList_, oldList_, &count, 2), 15);
  EXPECT_EQ(count, 3);
  // Session 0 is refused for its connection, so the run starts at 1. The new list carries -1 after
  // the last pair.
  EXPECT_EQ(NewList(4), (std::vector<int>{1, 2, 3, -1}));
  EXPECT_EQ(OldList(4), (std::vector<int>{0, 1, 2, 3}));

  // Without session 1 the run from 2 would need session 4, past LastSession.
  Sessions[1].Matched = 1;
  EXPECT_EQ(MatchOldChainSplit(old, newList_, oldList_, &count, 2), 0);
}

// The old lesson of line 1, given a teacher since, fits line 0's sessions
// in the partial pass as well as its own: its own line's are taken, though
// line 0's come first.
TEST_F(MatchOldChainTest, EveryMatchTriesTheOldLessonsOwnLineFirst) {
  for (const auto& [name, match] : kMatches) {
    SCOPED_TRACE(name);
    TSessionRec line0 = Unit(), line1 = Unit();
    line0.Assignment = 0;
    line1.Assignment = 1;
    line0.Group = 3;
    AddRing(0, 1, line0);
    AddRing(1, 1, line1);
    TSessionRec old[1] = {line1};
    old[0].Teacher = 5;  // the line has a teacher now
    int count = 1;
    EXPECT_NE(match(old, newList_, oldList_, &count, 2, TLineScope::AnyLine), 0);
    EXPECT_EQ(newList_[0], 1);
  }
}

// Held to its own line, a match takes no other line's sessions, though
// they fit exactly and its own line's fit only partly.
TEST_F(MatchOldChainTest, AMatchHeldToItsOwnLineTakesNoOther) {
  for (const auto& [name, match] : kMatches) {
    SCOPED_TRACE(name);
    TSessionRec line0 = Unit(), line1 = Unit();
    line0.Assignment = 0;
    line1.Assignment = 1;
    line1.Teacher = 5;  // given a teacher since
    AddRing(0, 1, line0);
    AddRing(1, 1, line1);
    TSessionRec old[1] = {Unit()};  // line 1 as it was: line 0's twin
    int count = 1;
    EXPECT_EQ(match(old, newList_, oldList_, &count, 1, TLineScope::OwnLine), 0);
    EXPECT_NE(match(old, newList_, oldList_, &count, 2, TLineScope::OwnLine), 0);
    EXPECT_EQ(newList_[0], 1);
  }
}

TEST_F(MatchOldChainTest, SplitLessonRefusesCountsTheListsCannotHold) {
  AddRing(0, 1, Unit());
  TSessionRec old[1] = {Unit()};
  // A run also fills the entry after its last pair, so MatchListSize pairs are one too many for
  // lists of that size.
  for (int count : {0, MatchListSize}) EXPECT_EQ(MatchOldChainSplit(old, newList_, oldList_, &count, 2), 0);
}

TEST_F(MatchOldChainTest, OldFormatWholeLessonCoversEveryUnit) {
  AddRing(0, 2, Unit());
  TSessionRec old[1] = {Unit()};
  // One record of length 4 stands for both units, so it is paired twice. On entry count is the
  // number of old records, here 1; on return it is the number of pairs, here 2.
  old[0].Length = 4;
  int count = 1;
  EXPECT_EQ(MatchOldChainOldFormat(old, newList_, oldList_, &count, 1), 15);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(NewList(2), (std::vector<int>{0, 1}));
  EXPECT_EQ(OldList(2), (std::vector<int>{0, 0}));
}

TEST_F(MatchOldChainTest, OldFormatUnitRecordsPairOneToOne) {
  AddRing(0, 2, Unit());
  TSessionRec single = Unit();
  single.UnitCount = 1;
  AddRing(2, 1, single);
  TSessionRec old[2] = {Unit(), Unit()};
  int count = 2;
  EXPECT_EQ(MatchOldChainOldFormat(old, newList_, oldList_, &count, 1), 15);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(NewList(2), (std::vector<int>{0, 1}));
  EXPECT_EQ(OldList(2), (std::vector<int>{0, 1}));

  count = 1;  // too short for the two-unit lesson; the one-unit lesson after it takes it
  EXPECT_EQ(MatchOldChainOldFormat(old, newList_, oldList_, &count, 1), 15);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(newList_[0], 2);
}

TEST_F(MatchOldChainTest, OldFormatPartialMatchWaitsForThePartialPass) {
  AddRing(0, 2, Unit());
  TSessionRec old[1] = {Unit()};
  old[0].Length = 4;
  // The differing teacher takes 4 from the mask, 15 - 4 = 11, which pass 1 does not accept.
  old[0].Teacher = 9;
  int count = 1;
  EXPECT_EQ(MatchOldChainOldFormat(old, newList_, oldList_, &count, 1), 0);
  EXPECT_EQ(MatchOldChainOldFormat(old, newList_, oldList_, &count, 2), 11);
  EXPECT_EQ(count, 2);
}

TEST_F(MatchOldChainTest, OldFormatConnectionPairsRealMembersAndPassesPlaceholders) {
  TSessionRec first = Unit(), placeholder = Unit(), second = Unit();
  for (TSessionRec* s : {&first, &placeholder, &second}) {
    s->Connection = 5;
    s->UnitCount = 1;
  }
  placeholder.Assignment = placeholder.Subject = placeholder.Group = NoneId;
  placeholder.Teacher = placeholder.Room = NoneId;
  second.Assignment = 2;
  second.Group = 6;
  AddRing(0, 3, first);
  // Assigning a whole record also overwrites the link set by AddRing, so Next is written again to
  // keep the ring 0 -> 2 -> 1 -> 0.
  Sessions[1] = placeholder;
  Sessions[1].Next = 0;
  Sessions[2] = second;
  Sessions[2].Next = 1;
  TSessionRec old[2] = {first, second};
  int count = 2;
  EXPECT_EQ(MatchOldChainOldFormat(old, newList_, oldList_, &count, 1), 15);
  EXPECT_EQ(count, 2);
  // Two old records meet three ring members; the placeholder at 1 is stepped over and uses up no
  // old record.
  EXPECT_EQ(NewList(2), (std::vector<int>{0, 2}));
  EXPECT_EQ(OldList(2), (std::vector<int>{0, 1}));

  old[1].Length = 4;  // a connection record longer than one unit
  // The matcher writes to count as well, so it is set again before each new call.
  count = 2;
  EXPECT_EQ(MatchOldChainOldFormat(old, newList_, oldList_, &count, 2), 0);
}

}  // namespace
