// The valuation that StoreCombination keeps from one combination to the
// next gives the parts a full valuation gives, after any sequence of moves.
#include <array>
#include <random>
#include <vector>

#include "bench/school_generator.h"
#include "generation/combinations.h"
#include "generation/combinations_values.h"
#include "generation/ring_steps.h"
#include "generation/session_terms.h"
#include "kernel/difficulty_order.h"
#include "kernel/key_resolution.h"
#include "kernel/session_building.h"
#include "search_fixture.h"
#include "small_school.h"

namespace {

using TParts = std::array<float, 7>;

class CombinationValuesTest : public SearchTest {
 protected:
  std::mt19937 random{2024};

  void BuildSmallSchool() {
    BuildSchoolSessions();
    PrepareGenerationRun("PonerTodas");
    for (int t = 0; t < TeacherCount; t += 2)
      CopyField(Teachers[t].Conditions, sizeof Teachers[t].Conditions, "3x06");
    // Some lessons have no group, some neither group nor teacher: their
    // alternation reads the teacher's grid, or the room's.
    for (int m = 0; m <= LastSession; ++m) {
      TSessionRec& r = Sessions[m];
      if (r.Assignment % 13 < 2) r.Group = NoneId;
      if (r.Assignment % 13 == 1) r.Teacher = NoneId;
    }
    PondMin = 1;
    HighWeightPlace = 'A';
    MinSessionsPerTeacher = 1;
  }

  int RandomBelow(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  std::vector<int> RingHeads() {
    std::vector<int> heads;
    for (int s = LastSession; s >= 0; s = SkipToPrevChain(s))
      if (HasRealAssignment(Sessions[ChainHead(s)])) heads.push_back(ChainHead(s));
    return heads;
  }

  // A ring leaves; most of the time it goes to another slot, with another
  // teacher when its teacher is to be chosen.
  void MoveSomeRing(const std::vector<int>& heads) {
    const int head = heads[RandomBelow(static_cast<int>(heads.size()))];
    RemoveChain(head);
    if (RandomBelow(4) == 0) return;
    const int teacher = RandomBelow(TeacherCount);
    ForEachRealMember(head, [&](int m) {
      if (Sessions[m].Teacher == ChooseId) Sessions[m].ChosenTeacher = teacher;
    });
    PlaceChain(head, RandomBelow(WeekSlots()));
  }

  // The parts after each step of a fixed sequence of moves on a school
  // placed at random, valued from scratch or from the previous step.
  std::vector<TParts> PartsAlongMoves(bool fresh) {
    TearDown();
    SetUp();
    random.seed(2024);
    BuildSmallSchool();
    const std::vector<int> heads = RingHeads();
    for (int head : heads) PlaceChain(head, RandomBelow(WeekSlots()));
    std::vector<TParts> parts;
    for (int step = 0; step < 150; ++step) {
      for (int k = RandomBelow(4); k >= 0; --k) MoveSomeRing(heads);
      TCombinationRec r{};
      AddValuationParts(r, fresh || step == 0);
      parts.push_back({r.GapsPart, r.PreferencePart, r.ProhibitedPart, r.ConditionPart,
                       r.MinSessionsPart, r.PonderationPart, r.AlternationPart});
    }
    return parts;
  }
};

TEST_F(CombinationValuesTest, KeptPartsEqualAFullValuationAfterEveryMove) {
  const std::vector<TParts> kept = PartsAlongMoves(false);
  const std::vector<TParts> full = PartsAlongMoves(true);
  ASSERT_EQ(kept.size(), full.size());
  for (size_t step = 0; step < full.size(); ++step) EXPECT_EQ(kept[step], full[step]) << "step " << step;
  // The school must make every part count somewhere, or the test shows little.
  for (size_t part = 0; part < 7; ++part) {
    bool varies = false;
    for (const TParts& p : full) varies = varies || p[part] != full[0][part];
    EXPECT_TRUE(varies) << "part " << part;
  }
}

}  // namespace
