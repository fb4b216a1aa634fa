/*
 * Checks what selecting a session or a free text does to the shared selection state: the
 * description fields, the status line, the panel text and the item waiting to be placed.
 * SelectSession and SelectFreeText fill the same description, and selecting one kind withdraws the
 * other from placing. Selecting nothing empties the description but leaves the item of the same
 * kind waiting. As this state is global, the fixture clears both waiting items after each test.
 */
#include <functional>
#include <string>

#include "generation/search_fixture.h"
#include "platform/text/cp1252.h"
#include "solution/placement_rules.h"
#include "solution/selection.h"

namespace {

class SelectionTest : public OneLessonTest {
 public:
  using OneLessonTest::Slot;
  void TearDown() override {
    SessionToPlace = -1;
    FreeTextToPlace.Slot = -1;
    OneLessonTest::TearDown();
  }
  static std::string Status() { return HeadlessKernelWindow().SelectionText; }
};

// The expected texts are written in UTF-8 and go through SourceText before they are compared.
struct TDescriptionCase {
  const char* name;
  std::function<void(SelectionTest&)> setUp;
  const char* status;  // UTF-8
  const char* panel;
};

const TDescriptionCase descriptionCases[] = {
    {"unplaced", [](SelectionTest&) {},
     "Asig: MAT  Grup: G1  Prof: T1  Aula: R1  Ses: 1  Tipo:  (Sin colocar)",
     "MAT G1 T1 R1  1    \nSin colocar"},
    {"second half of the first hour",
     [](SelectionTest& t) {
       HalfHourMode = 1;
       // One half slot is shown as a length of 0½, and slot 1 as hour 1.5: half of the slot
       // number, plus 1.
       Sessions[t.lesson].Length = 1;
       PlaceChain(t.lesson, 1);
     },
     "Asig: MAT  Grup: G1  Prof: T1  Aula: R1  Ses: 0½  Tipo:  (Día: 1, Hora: 1.5)",
     "MAT G1 T1 R1  0½    \nDía: 1, Hora: 1.5"},
    {"reassigned, typed, three units",
     [](SelectionTest& t) {
       TSessionRec& s = Sessions[t.lesson];
       // A reassigned entity is shown in brackets behind the original one, not in its place.
       s.ReassignedTeacher = t.t2;
       s.ReassignedGroup = t.g2;
       s.ReassignedRoom = t.r2;
       s.Type = 'B';
       s.UnitCount = 3;
       PlaceChain(t.lesson, t.Slot(1, 2));
     },
     "Asig: MAT  Grup: G1(G2)  Prof: T1(T2)  Aula: R1(R2)  Ses: 3  Tipo: B (Día: 2, Hora: 3.0)",
     "MAT G1(G2) T1(T2) R1(R2)  3  B  \nDía: 2, Hora: 3.0"},
    {"chosen teacher and room",
     [](SelectionTest& t) {
       TSessionRec& s = Sessions[t.lesson];
       s.Teacher = s.Room = ChooseId;
       // A teacher or room found by the search is shown without brackets, as if the line had named
       // it.
       s.ChosenTeacher = t.t2;
       s.ChosenRoom = t.r2;
     },
     "Asig: MAT  Grup: G1  Prof: T2  Aula: R2  Ses: 1  Tipo:  (Sin colocar)",
     "MAT G1 T2 R2  1    \nSin colocar"},
};

class SessionDescriptionTest : public SelectionTest, public ::testing::WithParamInterface<TDescriptionCase> {};

// The status line and panel texts say everything the description holds.
TEST_P(SessionDescriptionTest, ASessionIsDescribedByItsEntitiesLengthTypeAndPosition) {
  GetParam().setUp(*this);
  SelectSession(lesson);
  EXPECT_EQ(Status(), SourceText(GetParam().status));
  EXPECT_EQ(SelectionPanelText, SourceText(GetParam().panel));
  EXPECT_EQ(SessionToPlace, lesson);
  EXPECT_EQ(DescStart, Sessions[lesson].Start);
}

INSTANTIATE_TEST_SUITE_P(Sessions, SessionDescriptionTest, ::testing::ValuesIn(descriptionCases));

// With nothing chosen yet, the name stays empty and the list field holds what the search may use:
// "*" for a line without teacher codes, the room codes where there are some.
TEST_F(SelectionTest, TeacherAndRoomToBeChosenAreMarkedForTheSearch) {
  TSessionRec& s = Sessions[lesson];
  s.Teacher = s.Room = ChooseId;
  CopyField(Assignments[line].RoomCodes[0], 5, "LAB");
  SelectSession(lesson);
  EXPECT_STREQ(DescTeacherList, "*");
  EXPECT_STREQ(DescRoomList, "LAB");
  EXPECT_STREQ(DescTeacher, "");
}

TEST_F(SelectionTest, NoLessonEmptiesTheDescriptionButKeepsWhatIsToBePlaced) {
  SelectSession(lesson);
  FreeTextToPlace.Slot = 5;
  Sessions[lesson + 1].Assignment = NoneId;
  // LastSession is moved up so that the placeholder lies within range and is refused for its
  // missing assignment; 5000 is refused for its range.
  LastSession = lesson + 1;
  for (int none : {-1, lesson + 1, 5000}) {
    SCOPED_TRACE(none);
    SelectSession(none);
    EXPECT_EQ(SessionToPlace, lesson);
    EXPECT_STREQ(DescSubject, "");
    EXPECT_STREQ(DescPosition, "");
    EXPECT_EQ(DescStart, -1);
    EXPECT_EQ(FreeTextToPlace.Slot, -1);
    EXPECT_EQ(Status(), "");
  }
}

TEST_F(SelectionTest, AFreeTextIsDescribedByItsEntitiesTextAndPosition) {
  // The text starts in the second half of the third hour, which the position shows as 3.5. It has
  // a group but no teacher or room, so those labels stay without a name.
  FreeTexts[3] = {static_cast<int16_t>(Slot(1, 2) + 1), {}, NoneId, g1, NoneId, {}, {}};
  CopyField(FreeTexts[3].Lines[0], 26, SourceText("Reunión").c_str());
  SessionToPlace = lesson;

  SelectFreeText(3);
  // A free text takes the place of the session that was waiting, so that one click cannot place
  // both.
  EXPECT_EQ(SessionToPlace, -1);
  EXPECT_EQ(FreeTextToPlace.Slot, Slot(1, 2) + 1);
  EXPECT_EQ(Status(), SourceText("Grup: G1  Prof:   Aula:   Texto: Reunión  (Día: 2, Hora: 3.5)"));
  EXPECT_EQ(SelectionPanelText, SourceText("G1   Reunión \nDía: 2, Hora: 3.5"));

  SelectFreeText(-1);
  EXPECT_EQ(DescStart, -1);
  EXPECT_STREQ(DescPosition, "");
  EXPECT_EQ(Status(), "");
  // The waiting free text keeps its slot, just as a waiting session outlives SelectSession(-1).
  EXPECT_EQ(FreeTextToPlace.Slot, Slot(1, 2) + 1);
}

}  // namespace
