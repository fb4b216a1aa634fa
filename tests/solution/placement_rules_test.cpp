/*
 * Checks what CheckPlacement answers when the fixture's lesson is tried at a slot: obstacles come
 * back as flags, lessons to displace as a list. Check resets the list, makes the call and returns
 * flags times 256 plus the number of rings listed. The dialog tests let the line choose among
 * rooms and script the form that the check opens, so one call covers the question, the answer and
 * the room stored in ChosenRoom. AnyRoomChosen carries the answer from one check to the next, so
 * SetUp resets it.
 */
#include <algorithm>
#include <functional>

#include "generation/combinations.h"
#include "generation/search_fixture.h"
#include "platform/forms/application.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/placement_rules.h"
#include "solution/room_choice_dialog.h"

namespace {

class PlacementRulesTest : public OneLessonTest {
 public:
  int list[DisplacedListSize];

  void SetUp() override {
    OneLessonTest::SetUp();
    AnyRoomChosen = -1;
  }
  int Check(int slot) {
    std::fill(list, list + DisplacedListSize, -1);
    return CheckPlacement(lesson, slot, list);
  }
};

struct TCase {
  const char* name;
  std::function<void(PlacementRulesTest&)> setUp;
  int slot;
  int expected;  // flags * 256 + rings listed
};

TEST_F(PlacementRulesTest, Flags) {
  const TCase cases[] = {
      {"nothing in the way", [](PlacementRulesTest&) {}, Slot(0, 0), 0},
      {"the subject already on the day",
       [](PlacementRulesTest& t) { t.Place(AddLine(t.mat, t.g1, t.t2, t.r2), Slot(2, 5)); },
       Slot(2, 0), SameDayFlag * 256},
      {"type B twice a day",
       [](PlacementRulesTest& t) {
         // With type 'B' on both sides, the same pair as in the case above raises no SameDayFlag.
         Sessions[t.lesson].Type = 'B';
         const int other = AddLine(t.mat, t.g1, t.t2, t.r2);
         Assignments[other].Type = 'B';
         t.Place(other, Slot(2, 5));
       },
       Slot(2, 0), 0},
      {"past the end of the day", [](PlacementRulesTest& t) { Sessions[t.lesson].Length = 4; },
       Slot(1, 5), NoFitFlag * 256},
      {"a fixed session of the teacher",
       [](PlacementRulesTest& t) { t.Place(AddLine(t.len, t.g2, t.t1, t.r2), Slot(3, 3), 1); },
       Slot(3, 3), PinnedFlag * 256},
      {"a session of the group to displace",
       [](PlacementRulesTest& t) { t.Place(AddLine(t.len, t.g1, t.t2, t.r2), Slot(3, 3)); },
       Slot(3, 3), 1},
      {"the teacher's daily maximum",
       [](PlacementRulesTest& t) {
         // The LEN lesson and the tried one make two for T1 on that day, over the limit of 1.
         Teachers[t.t1].MaxPerDay = 1;
         t.Place(AddLine(t.len, t.g2, t.t1, t.r2), Slot(4, 0));
       },
       Slot(4, 4), DayMaximumFlag * 256},
      {"across a break",
       [](PlacementRulesTest& t) {
         // Length counts half slots: 4 from Slot(0, 1) fills hours 1 and 2, counted from 0, and
         // the break before hour 2 falls between them.
         Sessions[t.lesson].Length = 4;
         BreakHours[0] = 2;
         BreakHours[1] = 4;
       },
       Slot(0, 1), BreakFlag * 256},
      {"ending at a break",
       [](PlacementRulesTest& t) {
         // Here hours 2 and 3 are filled, so both breaks lie at the edges of the lesson and
         // neither is crossed.
         Sessions[t.lesson].Length = 4;
         BreakHours[0] = 2;
         BreakHours[1] = 4;
       },
       Slot(0, 2), 0},
      {"the teacher comes from another building",
       [](PlacementRulesTest& t) {
         // T1 would be in building B at hour 1 and in A at hour 2, with no hour between.
         Sessions[t.lesson].Building = 'A';
         Sessions[t.Place(AddLine(t.len, t.g2, t.t1, t.r2), Slot(1, 1))].Building = 'B';
       },
       Slot(1, 2), TeacherBuildingFlag * 256},
      {"the group goes to another building",
       [](PlacementRulesTest& t) {
         // The neighbour after the lesson counts as well: G1 would be in A at hour 2 and in B at
         // hour 3.
         Sessions[t.lesson].Building = 'A';
         Sessions[t.Place(AddLine(t.len, t.g1, t.t2, t.r2), Slot(1, 3))].Building = 'B';
       },
       Slot(1, 2), GroupBuildingFlag * 256},
  };
  RunCases(*this, cases);
}

TEST_F(PlacementRulesTest, RoomLayers) {
  // With '3', R1 holds three lessons at a time. The groups and teachers below all differ, so only
  // the room can be in the way.
  for (int slot = 0; slot < SlotsPerWeek; ++slot) Rooms[r1].Availability[slot] = '3';
  const int g3 = AddGroup("G3");
  const int t3 = AddTeacher("T3");
  StartRun();
  const int a = Place(AddLine(len, g2, t2, r1), Slot(0, 0));
  Place(AddLine(len, g3, t3, r1), Slot(0, 0));
  EXPECT_EQ(Check(Slot(0, 0)), 0) << "a third layer is free";
  const int c = Place(AddLine(len, AddGroup("G4"), AddTeacher("T4"), r1), Slot(0, 0));
  EXPECT_EQ(Check(Slot(0, 0)), 1);
  EXPECT_EQ(list[0], a) << "the lowest layer among rings of one member";
  // a + 1 is the lesson placed right after a. Once all three layers are fixed there is nothing to
  // displace, so the flag replaces the listed ring.
  for (int s : {a, a + 1, c}) Sessions[s].Flags = 1;
  EXPECT_EQ(Check(Slot(0, 0)), PinnedFlag * 256);
}

class RoomDialogTest : public PlacementRulesTest {
 protected:
  void SetUp() override {
    PlacementRulesTest::SetUp();
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    // Both the line and its session ask for a choice, and "R*" admits R1 and R2.
    Assignments[line].Room = ChooseId;
    CopyField(Assignments[line].RoomCodes[0], 5, "R*");
    Sessions[lesson].Room = ChooseId;
    StartRun();
  }
  void TearDown() override {
    Application->ClearScript();
    PlacementRulesTest::TearDown();
  }
};

TEST_F(RoomDialogTest, TheTypedRoomIsTaken) {
  Application->OnModalShow = [](TForm& form) {
    auto& d = static_cast<TFormSelecAula&>(form);
    // From AnyRoomChosen -1 the form opens with "any" ticked and the room box hidden; unticking it
    // shows the box.
    EXPECT_TRUE(d.CBCualquiera->Checked());
    EXPECT_FALSE(d.CBAula->Visible());
    d.CBCualquiera->Click();
    EXPECT_TRUE(d.CBAula->Visible());
    EXPECT_EQ(d.CBAula->Items().Count(), 2);
    d.CBAula->SelectItem(1);
    d.BOK->Click();
  };
  EXPECT_EQ(Check(Slot(0, 0)), 0);
  EXPECT_EQ(Sessions[lesson].ChosenRoom, r2);
  EXPECT_EQ(AnyRoomChosen, 0);
  EXPECT_EQ(Application->ModalForms.size(), 1u);
}

TEST_F(RoomDialogTest, AnyRoomStopsTheQuestions) {
  Application->OnModalShow = [](TForm& form) {
    auto& d = static_cast<TFormSelecAula&>(form);
    EXPECT_NE(d.labAulasDisp->Caption().find("siguientes: \nR2, "), std::string::npos)
        << "R1 is taken at that time";
    d.BOK->Click();
  };
  Place(AddLine(len, g2, t2, r1), Slot(0, 0));
  EXPECT_EQ(Check(Slot(0, 0)), 0);
  EXPECT_EQ(Sessions[lesson].ChosenRoom, r2) << "R1 is taken";
  EXPECT_EQ(AnyRoomChosen, 1);
  // Without this the lesson would still hold R2 from the check before, and the choice of the first
  // free room would not be tested.
  Sessions[lesson].ChosenRoom = NoneId;
  EXPECT_EQ(Check(Slot(1, 0)), 0);
  EXPECT_EQ(Sessions[lesson].ChosenRoom, r1);
  EXPECT_EQ(Application->ModalForms.size(), 1u) << "no second dialog";
  Place(AddLine(len, g2, t2, r2), Slot(2, 0));
  Place(AddLine(len, AddGroup("G3"), AddTeacher("T3"), r1), Slot(2, 0));
  Sessions[lesson].ChosenRoom = NoneId;
  EXPECT_EQ(Check(Slot(2, 0)), NoFitFlag * 256) << "no free room for \"any\"";
  EXPECT_EQ(Sessions[lesson].ChosenRoom, NoneId) << "left as it was";
}

TEST_F(RoomDialogTest, CancellingWhileTheChosenRoomIsTakenGivesBitTwoAlone) {
  Sessions[lesson].ChosenRoom = r1;
  Place(AddLine(len, g2, t2, r1), Slot(0, 0));
  Application->OnModalShow = [](TForm& form) {
    auto& d = static_cast<TFormSelecAula&>(form);
    EXPECT_NE(d.labAulaActual->Caption().find("R1"), std::string::npos);
    d.BCancelar->Click();
  };
  EXPECT_EQ(Check(Slot(0, 0)), NoFitFlag * 256 + 1) << "R1's ring listed, bit 2 once";
  EXPECT_EQ(AnyRoomChosen, 0);
}

// The chosen room taken: the question lists the free room where it can
// be read, and a room of the list is chosen with the mouse.
TEST_F(RoomDialogTest, TheTakenRoomsQuestionShowsTheFreeRoomsToChooseFrom) {
  Sessions[lesson].ChosenRoom = r1;
  Place(AddLine(len, g2, t2, r1), Slot(0, 0));
  // At 0 the form opens with the room box already visible, which the handler needs because it does
  // not untick "any".
  AnyRoomChosen = 0;
  Application->OnModalShow = [](TForm& form) {
    auto& d = static_cast<TFormSelecAula&>(form);
    ShowForInput(d);
    EXPECT_NE(d.labAulasDisp->Caption().find("siguientes: \nR2, "), std::string::npos);
    EXPECT_EQ(d.labAulasDisp->Width(), 364);
    EXPECT_EQ(d.labAulasDisp->Height(), 65);
    ASSERT_TRUE(d.CBAula->Visible());
    EXPECT_EQ(d.CBAula->Text(), "R2");
    RealClick(*d.BOK);
  };
  // The shift drops the number of rings listed, so only the flags are compared.
  EXPECT_EQ(Check(Slot(0, 0)) >> 8, 0);
  EXPECT_EQ(Sessions[lesson].ChosenRoom, r2);
}

TEST_F(RoomDialogTest, NoRoomAtThatTimeLeavesOnlyCancel) {
  Place(AddLine(len, g2, t2, r1), Slot(0, 0));
  Place(AddLine(len, AddGroup("G3"), AddTeacher("T3"), r2), Slot(0, 0));
  Application->OnModalShow = [](TForm& form) {
    auto& d = static_cast<TFormSelecAula&>(form);
    EXPECT_FALSE(d.BOK->Visible());
    EXPECT_FALSE(d.CBAula->Visible());
    EXPECT_EQ(d.labAulasDisp->Caption().find("A esa hora, no hay aula disponible"), 0u);
    EXPECT_GT(d.labAulasDisp->Width(), 0) << "the text can be read";
    d.BCancelar->Click();
  };
  // No room was chosen beforehand, so there is no ring to displace and the count stays 0, unlike
  // cancelling with R1 chosen.
  EXPECT_EQ(Check(Slot(0, 0)), NoFitFlag * 256);
}

}  // namespace
