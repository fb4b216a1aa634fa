// The session panel after the teacher's week is turned with the
// navigator: its "Texto libre" page names the teacher now shown, and a text
// typed there and put goes to that teacher's cell at the hour chosen, in
// the model and in the file saved; the previous teacher keeps nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "kernel/field_text.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/text/cp1252.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/shown_hours.h"
#include "solution/window/form_info_sesion.h"
#include "storage/project_file.h"
#include "solution_window_fixture.h"

namespace {

const std::string Line1 = Utf8ToCp1252("Reunión");
const std::string Line2 = "Dpto. Lengua";
const std::string Typed = "Claustro";

struct TTurnCase {
  const char* name;
  bool back;    // "<" from the second teacher instead of ">" from the first
  bool stored;  // a text of the third teacher's copied before
};

class PanelFollowsRowTest : public SolutionWindowTest, public ::testing::WithParamInterface<TTurnCase> {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    window = &OpenSampleForClicks();
    main->PanelInfo->SetWidth(240);  // the navigator's ">" in sight
    ShowForInput(*main);
    for (int i = 0; i < 3; ++i) {
      if (i > 0) Next();
      teachers[i] = window->CurrentRow;
    }
    Prior();
    Prior();
    ASSERT_EQ(window->CurrentRow, teachers[0]);
    FindHourEmptyForAll();
  }

  void Next() {
    RealClick(*window->wwDBNavigatorProf->Button(nbNext));
    ProcessInput();
  }
  void Prior() {
    RealClick(*window->wwDBNavigatorProf->Button(nbPrior));
    ProcessInput();
  }

  // A shown hour at which the three teachers have no lesson.
  void FindHourEmptyForAll() {
    const TShownHours shown = ShownHours(*window->Layout);
    for (int d = 0; d < DayCount && day < 0; ++d)
      for (int h = shown.First - 1; h < shown.Last && day < 0; ++h)
        if (std::all_of(std::begin(teachers), std::end(teachers),
                        [&](int t) { return GridOf(Teachers[t])[d * HourCount * 2 + h * 2] < 0; })) {
          day = d;
          hour = h;
        }
    ASSERT_GE(day, 0);
  }

  void PutText(int teacher) {
    const int text = NewFreeText();
    FreeTexts[text] = {static_cast<int16_t>(day * HourCount * 2 + hour * 2), {}, teacher, NoneId, NoneId, {}, {}};
    std::strcpy(FreeTexts[text].Lines[0], Line1.c_str());
    std::strcpy(FreeTexts[text].Lines[1], Line2.c_str());
  }

  void ClickCell() {
    const int row = hour - ShownHours(*window->Layout).First + 2;
    window->ActiveGrid->SetTopRow(row);
    window->ActiveGrid->SetLeftCol(1);
    ProcessInput();
    ASSERT_TRUE(RealClickCell(*window->ActiveGrid, day + 1, row));
  }

  // The typed line alone at the teacher's cell; the other teacher's cell
  // without a text.
  void ExpectTypedAt(int teacher, int other) {
    const int text = FindFreeText(day, hour * 2, Teachers, teacher);
    ASSERT_GE(text, 0);
    EXPECT_EQ(std::string(FieldText(FreeTexts[text].Lines[0]).c_str()), Typed);
    EXPECT_TRUE(FieldText(FreeTexts[text].Lines[1]).empty());
    EXPECT_LT(FindFreeText(day, hour * 2, Teachers, other), 0);
  }

  TMarcoSoluc* window = nullptr;
  int teachers[3] = {-1, -1, -1};
  int day = -1;
  int hour = -1;
};

TEST_P(PanelFollowsRowTest, ATextTypedAfterTheTurnGoesToTheRowShown) {
  const TTurnCase& c = GetParam();
  const int from = c.back ? teachers[1] : teachers[0];
  const int to = c.back ? teachers[0] : teachers[1];
  if (c.back) Next();
  TFormInfoSesion& panel = *SessionPanel();
  if (c.stored) {
    PutText(teachers[2]);
    Next();
    if (!c.back) Next();
    ClickCell();
    ASSERT_TRUE(RealClickTab(*panel.PageControl, *panel.TabTextoLibre));
    RealClick(*panel.BCopiarTexto);
    ASSERT_GE(SelectedFreeText, 0);
    Prior();
    if (!c.back) Prior();
    ASSERT_EQ(window->CurrentRow, from);
  }
  ClickCell();
  ASSERT_TRUE(RealClickTab(*panel.PageControl, *panel.TabTextoLibre));
  c.back ? Prior() : Next();
  ASSERT_EQ(window->CurrentRow, to);
  ASSERT_TRUE(RealClickTab(*panel.PageControl, *panel.TabTextoLibre));
  EXPECT_EQ(panel.wwDBLookupComboDlgProfesTexto->Text(), std::string(Teachers[to].Abbrev));
  RealClick(*panel.DBLookupComboDlgTexto[0]);
  RealType(Typed);
  RealClick(*panel.BPonerTexto);

  ExpectTypedAt(to, from);
  main->MSalvarDatosClick(nullptr);
  ASSERT_EQ(ReadDataFile(CurrentDataPath.c_str(), false), 1);
  ExpectTypedAt(to, from);
}

INSTANTIATE_TEST_SUITE_P(Turns, PanelFollowsRowTest,
                         ::testing::Values(TTurnCase{"Next", false, false}, TTurnCase{"Prior", true, false},
                                           TTurnCase{"NextWithAStoredText", false, true},
                                           TTurnCase{"PriorWithAStoredText", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
