/*
 * Tests the general parameters dialog from opening to closing. A scripted Application hands the
 * shown dialog to the test, which fills in fields and presses a button; the modal result, the
 * global settings, the model and the recorded message boxes are then compared. Result 1 means
 * accepted, 2 a refused half-hour change or a cancelled resize, and 3 breaks that are not packed
 * to the left. A refused dialog leaves the settings alone, though the rooms and ticks it has
 * already derived remain.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "generation/parameters/form_para_gen.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/real_input/real_input.h"
#include "week_fixture.h"

namespace {

class FormParaGenTest : public WeekTest {
 protected:
  int g1 = 0, t1 = 0, a1 = 0, line = 0;

  void SetUp() override {
    WeekTest::SetUp();
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    g1 = AddGroup("G1");
    t1 = AddTeacher("T1");
    a1 = AddRoom("A1");
    AddRoom("LAB1");
    AddRoom("LAB2");
    line = AddLine(g1, t1, a1);
    // OK derives Room from the codes; without this one it would turn the line's room A1 into none.
    CopyField(Assignments[line].RoomCodes[0], 5, "A1");
  }
  void TearDown() override {
    // The script may hold references to the dialog and locals of the finished test, so it must not
    // outlast it.
    Application->ClearScript();
    WeekTest::TearDown();
  }

  // Shows the dialog once; `user` fills it in before OK is pressed.
  static int ShowAndAccept(TFormParaGen& dialog, const std::function<void(TFormParaGen&)>& user) {
    // Captures by reference: the handler stays installed after this function returns, so another
    // ShowModal needs a handler of its own.
    Application->OnModalShow = [&](TForm&) {
      user(dialog);
      dialog.BOK->Click();
    };
    return dialog.ShowModal();
  }
  static const std::vector<TRecordedBox>& Boxes() { return HeadlessKernelWindow().Boxes; }
};

// One row of the breaks test: the hours typed in, and the day blocks expected after OK, with
// starts counted in half hours.
struct TBreaksCase {
  std::array<int, 6> breaks;
  bool accepted;
  int blockCount;
  int secondStart;
};

// A refused set of breaks stores nothing of what the dialog holds, so the
// model never keeps breaks that cut the day wrongly.
TEST_F(FormParaGenTest, BreaksArePackedToTheLeftOrTheDialogIsShownAgain) {
  // Breaks are hours, block starts half hours: {2, 4} cuts a six-hour day into three blocks, the
  // second starting at 2 * 2 = 4. In {1, 2, 3, 4, 5, 6} the last break is the end of the day and
  // adds no block, so there are six. Without breaks entry 1 is the day's end, 6 * 2 = 12. The last
  // two rows expect that as well, since a zero before a later break gets them refused.
  const TBreaksCase cases[] = {
      {{3, 0, 0, 0, 0, 0}, true, 2, 6},  {{0, 0, 0, 0, 0, 0}, true, 1, 12},
      {{2, 4, 0, 0, 0, 0}, true, 3, 4},  {{1, 2, 3, 4, 5, 6}, true, 6, 2},
      {{0, 3, 0, 0, 0, 0}, false, 1, 12}, {{2, 0, 4, 0, 0, 0}, false, 1, 12},
  };
  for (const TBreaksCase& c : cases) {
    std::fill(std::begin(BreakHours), std::end(BreakHours), 0);
    DeriveDayBlocks();
    DefaultMaxPerDay = 5;
    UsePreferenceMacros = 0;
    DataModified = 0;
    HeadlessKernelWindow().Clear();
    TFormParaGen dialog(nullptr);
    const int result = ShowAndAccept(dialog, [&](TFormParaGen& d) {
      for (int k = 0; k < 6; ++k) d.EdCorte[k]->SetValue(c.breaks[k]);
      d.EdMaxHoras->SetValue(7);
      d.CBMacrosPref->SetChecked(true);
    });
    SCOPED_TRACE(::testing::PrintToString(c.breaks));
    EXPECT_EQ(result, c.accepted ? 1 : 3);
    EXPECT_EQ(DayBlockCount, c.blockCount);
    EXPECT_EQ(DayBlockStarts[0], 0);
    EXPECT_EQ(DayBlockStarts[1], c.secondStart);
    EXPECT_EQ(BreakHours[1], c.accepted ? c.breaks[1] : 0);
    EXPECT_EQ(DefaultMaxPerDay, c.accepted ? 7 : 5);
    EXPECT_EQ(UsePreferenceMacros, c.accepted ? 1 : 0);
    EXPECT_EQ(DataModified, c.accepted ? 1 : 0);
    ASSERT_EQ(Boxes().size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      EXPECT_EQ(Boxes()[0].Text, "Los cortes deben estar acumulados a la izquierda");
    }
  }
}

// Switching the half-hour mode off is refused while the data use half
// hours; the mode stays on and nothing else is stored.
TEST_F(FormParaGenTest, HalfHourModeStaysOnWhileTheDataUseHalfHours) {
  struct TCase {
    const char* what;
    std::function<void()> make;
    const char* message;
  };
  // The first three rows each put one kind of half hour into the data: an assignment of two and a
  // half hours, a lesson at slot 3 and a free text at slot 5. Odd slots are the second halves of
  // hours.
  const TCase cases[] = {
      {"assignment", [&] { CopyField(Assignments[line].Hours, 4, "2\xBD"); },
       "Se ha encontrado alguna asignatura que utiliza medias horas.\n No se puede cambiar esta opci\xF3n."},
      {"session", [&] { AddLesson(line, 3, 1, 1); },
       "Se han encontrado sesiones puestas en medias horas.\n No se puede cambiar esta opci\xF3n."},
      {"free text", [&] { AddFreeText(t1, 5); },
       "Se ha encontrado textos libres puestos en medias horas.\n No se puede cambiar esta opci\xF3n."},
      {"nothing", [] {}, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Wipes what the previous row left; otherwise the last row, which expects acceptance, would be
    // refused for old data.
    CopyField(Assignments[line].Hours, 4, "2");
    ResetSessions(1);
    LastSession = -1;
    HalfHourMode = 1;
    DefaultMinPerDay = 2;
    HeadlessKernelWindow().Clear();
    c.make();
    TFormParaGen dialog(nullptr);
    const int result = ShowAndAccept(dialog, [](TFormParaGen& d) {
      d.CBMediasHoras->SetChecked(false);
      d.EdMinHoras->SetValue(4);
    });
    EXPECT_EQ(result, c.message ? 2 : 1);
    EXPECT_EQ(HalfHourMode, c.message ? 1 : 0);
    EXPECT_EQ(DefaultMinPerDay, c.message ? 2 : 4);
    ASSERT_EQ(Boxes().size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(Boxes()[0].Text, c.message);
    }
  }
}

// With the mode already off there is nothing to refuse.
TEST_F(FormParaGenTest, HalfHourDataDoNotBlockADialogThatKeepsTheModeOff) {
  // The line uses half hours, yet only a change of the mode from on to off is checked.
  CopyField(Assignments[line].Hours, 4, "2\xBD");
  TFormParaGen dialog(nullptr);
  EXPECT_EQ(ShowAndAccept(dialog, [](TFormParaGen& d) { d.EdMaxHoras->SetValue(9); }), 1);
  EXPECT_EQ(DefaultMaxPerDay, 9);
  EXPECT_TRUE(Boxes().empty());
}

// Each assignment's Room follows its room codes; the boxes of the options
// that some assignment needs are ticked even when the user cleared them,
// and that stays when the dialog is refused.
TEST_F(FormParaGenTest, RoomsAreDerivedFromTheRoomCodesAndTickTheOptions) {
  struct TRoomCase {
    std::array<const char*, 2> codes;
    int room;
  };
  // One exact code gives that room's index, A1 being 0. A pattern or a second code leaves a
  // choice, hence ChooseId; no code, or a code that no room has, gives NoneId.
  const TRoomCase cases[] = {
      {{"A1", ""}, 0}, {{"LAB*", ""}, ChooseId}, {{"A1", "LAB1"}, ChooseId},
      {{"", ""}, NoneId}, {{"B9", ""}, NoneId},
  };
  for (const TRoomCase& c : cases) {
    // Room 7 is a wrong start value, so a right result must come from the codes.
    const int a = AddLine(g1, t1, 7);
    CopyField(Assignments[a].RoomCodes[0], 5, c.codes[0]);
    CopyField(Assignments[a].RoomCodes[1], 5, c.codes[1]);
  }
  Assignments[line].Teacher = ChooseId;
  Assignments[line].FlexConnection = 3;
  TFormParaGen dialog(nullptr);
  const int result = ShowAndAccept(dialog, [](TFormParaGen& d) {
    d.CBAulaIndet->SetChecked(false);
    d.CBProfIndet->SetChecked(false);
    d.CBConexFlex->SetChecked(false);
    d.EdCorte[1]->SetValue(4);  // refused: break 1 is 0
  });
  EXPECT_EQ(result, 3);
  // Rooms are derived even though the breaks are refused with result 3; the settings checked below
  // wait for an accepted dialog.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Assignments[line + 1 + i].Room, cases[i].room) << i;
  EXPECT_TRUE(dialog.CBAulaIndet->Checked());
  EXPECT_TRUE(dialog.CBProfIndet->Checked());
  EXPECT_TRUE(dialog.CBConexFlex->Checked());
  EXPECT_EQ(HasRoomLists, 0);

  // Shown again, as its callers do, with the breaks put right.
  dialog.EdCorte[1]->SetValue(0);
  // The earlier handler would clear the ticks and set break 1 to 4 again; this one only presses
  // OK.
  Application->OnModalShow = [&](TForm&) { dialog.BOK->Click(); };
  EXPECT_EQ(dialog.ShowModal(), 1);
  EXPECT_EQ(HasRoomLists, 1);
  EXPECT_EQ(HasUndeterminedTeachers, 1);
  EXPECT_EQ(HasFlexibleConnections, 1);
}

// The fields open on the model's values and OK stores every one of them.
TEST_F(FormParaGenTest, FieldsOpenOnTheModelAndOkStoresThem) {
  BreakHours[0] = 3;
  DefaultMaxPerDay = 6;
  LockNames = 1;
  TFormParaGen dialog(nullptr);
  EXPECT_EQ(dialog.Caption(), "Par\xE1metros generales");
  EXPECT_EQ(dialog.EdDias->IntValue(), 5);
  EXPECT_EQ(dialog.EdHoras->IntValue(), 6);
  EXPECT_EQ(dialog.EdCorte[0]->IntValue(), 3);
  EXPECT_EQ(dialog.EdMaxHoras->IntValue(), 6);
  EXPECT_EQ(dialog.EdMinHoras->IntValue(), 2);
  EXPECT_TRUE(dialog.CBNoNuevosNomasgProfGrupAula->Checked());
  EXPECT_FALSE(dialog.CBPrGrAs->Checked());
  std::filesystem::create_directories(MIRTAL_SCREENSHOTS);
  EXPECT_TRUE(dialog.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormParaGen.png"));

  const int result = ShowAndAccept(dialog, [](TFormParaGen& d) {
    // Break 0 opened at 3 and stays; with 5 added the six hours split into 3 + 2 + 1, three
    // blocks.
    d.EdCorte[1]->SetValue(5);
    d.EdMinHoras->SetValue(1);
    d.CBMediasHoras->SetChecked(true);
    d.CBPrGrAs->SetChecked(true);
    d.CBMacrosPref->SetChecked(true);
    d.CBNoNuevosNomasgProfGrupAula->SetChecked(false);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(BreakHours[0], 3);
  EXPECT_EQ(BreakHours[1], 5);
  EXPECT_EQ(DefaultMaxPerDay, 6);
  EXPECT_EQ(DefaultMinPerDay, 1);
  EXPECT_EQ(HalfHourMode, 1);
  EXPECT_EQ(UsePrGrAsView, 1);
  EXPECT_EQ(UsePreferenceMacros, 1);
  EXPECT_EQ(LockNames, 0);
  EXPECT_EQ(DayBlockCount, 3);
  EXPECT_EQ(DataModified, 1);
}

// The same shape and the same options: no question, no resize, nothing
// marked as modified.
TEST_F(FormParaGenTest, AnUnchangedDialogChangesNothing) {
  // A lesson in the last hour of the week would be lost if the dialog shrank the week by mistake.
  const int s = AddLesson(line, Slot(4, 5));
  TFormParaGen dialog(nullptr);
  EXPECT_EQ(ShowAndAccept(dialog, [](TFormParaGen&) {}), 1);
  EXPECT_EQ(Sessions[s].Start, Slot(4, 5));
  EXPECT_EQ(DataModified, 0);
  EXPECT_TRUE(Boxes().empty());
  ExpectConsistentTimetable();
}

// Fewer hours over a placed session ask first: OK resizes, Cancel keeps
// the shape and the timetable as they were.
class FewerHoursTest : public FormParaGenTest, public ::testing::WithParamInterface<int> {};

TEST_P(FewerHoursTest, AskBeforeSessionsAreLost) {
  // The parameter is both the button the message box gets and the choice of expected values.
  const bool ok = GetParam() == IDOK;
  HeadlessKernelWindow().Answers = {GetParam()};
  CellLayouts[2].LastHour = 6;
  const int first = AddLesson(line, Slot(1, 0));
  // The fifth hour falls outside a day of four, while the first lesson must survive either answer.
  const int fifth = AddLesson(line, Slot(1, 4));
  TFormParaGen dialog(nullptr);
  const int result = ShowAndAccept(dialog, [](TFormParaGen& d) {
    d.EdHoras->SetValue(4);
    d.EdMaxHoras->SetValue(8);
  });
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "Se han quitar\xE1n algunas sesiones.");
  EXPECT_EQ(Boxes()[0].Flags, MB_OKCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(result, ok ? 1 : 2);
  EXPECT_EQ(HourCount, ok ? 4 : 6);
  EXPECT_EQ(DefaultMaxPerDay, ok ? 8 : 5);
  EXPECT_EQ(DataModified, ok ? 1 : 0);
  EXPECT_EQ(Sessions[first].Start, Slot(1, 0));
  EXPECT_EQ(Sessions[fifth].Start, ok ? -1 : Slot(1, 4));
  EXPECT_EQ(CellLayouts[2].LastHour, ok ? 4 : 6);
  // With no breaks the first block is the whole day: 2 * 4 = 8 after OK, 2 * 6 = 12 after Cancel.
  EXPECT_EQ(DayBlockStarts[1], 2 * HourCount);
  ExpectConsistentTimetable();
}

INSTANTIATE_TEST_SUITE_P(Answers, FewerHoursTest, ::testing::Values(IDOK, IDCANCEL));

// Growing needs no question; new days start free.
TEST_F(FormParaGenTest, MoreDaysAreAppliedWithoutAQuestion) {
  const int s = AddLesson(line, Slot(4, 5));
  TFormParaGen dialog(nullptr);
  EXPECT_EQ(ShowAndAccept(dialog, [](TFormParaGen& d) { d.EdDias->SetValue(7); }), 1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(DayCount, 7);
  EXPECT_EQ(Sessions[s].Start, Slot(4, 5));
  // Only the days grow, so the hours of a layout stay 1 to 6.
  EXPECT_EQ(CellLayouts[0].FirstHour, 1);
  EXPECT_EQ(CellLayouts[0].LastHour, 6);
  EXPECT_EQ(DataModified, 1);
  ExpectConsistentTimetable();
}

// Alt and a label's underlined letter puts the cursor in the field the
// label names.
TEST_F(FormParaGenTest, AltAndALabelsLetterGoesToItsField) {
  TFormParaGen dialog(nullptr);
  const struct {
    char letter;
    TWinControl* field;
  } cases[] = {{'D', dialog.EdDias},     {'H', dialog.EdHoras},    {'R', dialog.EdCorte[0]},
               {'M', dialog.EdMaxHoras}, {'N', dialog.EdMinHoras}};
  Application->OnModalShow = [&](TForm&) {
    ShowForInput(dialog);
    for (const auto& c : cases) {
      RealKey(c.letter, ssAlt);
      EXPECT_EQ(RealFocusedControl(), c.field) << c.letter;
    }
    // Cancel closes the dialog so that ShowModal can return; the test has no values to store.
    dialog.BCancelar->Click();
  };
  dialog.ShowModal();
}

}  // namespace
