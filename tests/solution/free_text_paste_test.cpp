#include <cstring>
#include <string>

#include "generation/search_fixture.h"
#include "solution/free_text_lookup.h"
#include "solution/manual_placement.h"
#include "solution/placement_rules.h"
#include "solution/selection.h"

namespace {

// A free text of a teacher's timetable, copied and put into another row's
// timetable: it belongs to that row only, and an empty one is not kept.
class FreeTextPasteTest : public OneLessonTest {
 public:
  void SetUp() override {
    OneLessonTest::SetUp();
    PlacementReportDialog = [](const TPlacementReport&) { return 1; };
    TFreeTextRec& f = FreeTexts[0];
    f = {static_cast<int16_t>(Slot(0, 0)), {}, t1, g1, NoneId, {}, {}};
  }
  void TearDown() override {
    PlacementReportDialog = nullptr;
    FreeTextToPlace.Slot = -1;
    OneLessonTest::TearDown();
  }
};

struct TPasteCase {
  const char* name;
  int lines;  // filled from the first
  char kind;  // the target row's: T, G or R
  bool kept;
};

class FreeTextPasteCaseTest : public FreeTextPasteTest, public ::testing::WithParamInterface<TPasteCase> {};

TEST_P(FreeTextPasteCaseTest, ThePastedTextBelongsToTheTargetRowAlone) {
  const TPasteCase& c = GetParam();
  for (int k = 0; k < c.lines; ++k) std::strcpy(FreeTexts[0].Lines[k], "Guardia");
  SelectFreeText(0);
  const TEntityRec* rows = c.kind == 'T' ? Teachers : c.kind == 'G' ? Groups : Rooms;
  const int row = rows == Teachers ? t2 : rows == Groups ? g2 : r2;
  EXPECT_EQ(PlaceCurrentSession(2, 4, rows, row), 0);
  const int text = FindFreeText(2, 4, rows, row);
  EXPECT_EQ(text >= 0, c.kept);
  if (text < 0) return;
  const TFreeTextRec& f = FreeTexts[text];
  EXPECT_EQ(f.Teacher, rows == Teachers ? t2 : NoneId);
  EXPECT_EQ(f.Group, rows == Groups ? g2 : NoneId);
  EXPECT_EQ(f.Room, rows == Rooms ? r2 : NoneId);
  EXPECT_EQ(std::string(f.Lines[c.lines - 1]), "Guardia");
  EXPECT_EQ(FreeTexts[0].Slot, Slot(0, 0));  // the copied one stays
}

INSTANTIATE_TEST_SUITE_P(Pastes, FreeTextPasteCaseTest,
                         ::testing::Values(TPasteCase{"RoomRowOnly", 1, 'R', true},
                                           TPasteCase{"GroupRowOnly", 1, 'G', true},
                                           TPasteCase{"FiveFilledLines", 5, 'T', true},
                                           TPasteCase{"FiveEmptyLines", 0, 'R', false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
