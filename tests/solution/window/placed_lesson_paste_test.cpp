// A placed lesson copied and put onto another cell places its unplaced
// twin and stays where it is, however it is put (Ctrl+V, the panel's
// "Poner"), in the docked window and in a floating one, whatever the room
// question inside the placement is answered; a drag moves the lesson
// itself. The dialogs' closing gives the activation back to the window,
// which selects nothing then. Without an unplaced twin nothing moves.
// No grid keeps a lesson where it is not placed; the file saved and read
// again holds what the model does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "generation/session_terms.h"
#include "generation/window/form_informe.h"
#include "kernel/field_text.h"
#include "kernel/rings.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/free_text_lookup.h"
#include "solution/placement_rules.h"
#include "solution/room_choice_dialog.h"
#include "solution/shown_hours.h"
#include "solution/window/form_info_sesion.h"
#include "storage/project_file.h"
#include "solution_window_fixture.h"
#include "tests/generation/timetable_check.h"

namespace {

enum class TWay { Paste, Drop, Panel };

struct TPutCase {
  std::string name;
  TWay way;
  bool floating;
  bool roomChosen;  // the room question answered OK, else Cancelar
  bool twinPlaced;  // every lesson like the copied one is placed
};

class PlacedLessonPasteTest : public SolutionWindowTest, public ::testing::WithParamInterface<TPutCase> {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    OpenSampleForClicks();
    ShowForInput(*main);
    window = Window(0);
    if (GetParam().floating) {
      main->MMarcoSolucionesClick(main.get());
      window = Window(1);
      ASSERT_NE(window, nullptr);
      window->SetBounds(0, 90, 460, 480);  // clear of the session panel
      Application->Scripted = false;
      ShowForInput(*window);
      Application->Scripted = true;
    }
    Application->OnModalShow = [this](TForm& form) { Answer(form); };
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    SolutionWindowTest::TearDown();
  }

  void Answer(TForm& form) {
    if (auto* rooms = dynamic_cast<TFormSelecAula*>(&form)) {
      ++roomQuestions;
      RealClick(GetParam().roomChosen ? *rooms->BOK : *rooms->BCancelar);
    } else if (auto* report = dynamic_cast<TFormInforme*>(&form)) {
      ++reports;
      RealClick(report->BPoner->Enabled() ? *report->BPoner : *report->BNoPoner);
    }
  }

  static int Day(int slot) { return slot / (HourCount * 2); }

  TRect CellOf(int slot) const {
    const int row = slot % (HourCount * 2) / 2 - ShownHours(*window->Layout).First + 2;
    return window->ActiveGrid->CellRect(Day(slot) + 1, row);
  }
  bool OnShow(int slot) const {
    if (slot % 2 != 0) return false;
    const int hour = slot % (HourCount * 2) / 2;
    const TShownHours hours = ShownHours(*window->Layout);
    if (hour < hours.First - 1 || hour > hours.Last - 1) return false;
    const TRect r = CellOf(slot);
    const TDrawGrid& grid = *window->ActiveGrid;
    return r.Right > r.Left && r.Right <= grid.ClientWidth() && r.Bottom <= grid.ClientHeight();
  }
  TPoint Centre(int slot) const {
    const TRect cell = CellOf(slot);
    return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
  }
  void Click(int slot) {
    const TPoint p = Centre(slot);
    RealClick(*window->ActiveGrid, p.X, p.Y);
  }

  // A one-hour lesson of the teacher alone in its ring, with no
  // connection, every lesson of its assignment placed; with a room to
  // choose unless any will do.
  bool Simple(int s, int teacher, bool roomToChoose) const {
    const TSessionRec& r = Sessions[s];
    if (!HasRealAssignment(r) || r.Start < 0 || r.Teacher != teacher || r.UnitCount != 1 ||
        r.Connection != NoneId || ChainHead(s) != s || !OnShow(r.Start))
      return false;
    if (roomToChoose && (r.Room != ChooseId || !IsRealRoom(r.ChosenRoom))) return false;
    int members = 0;
    ForEachRingMember(s, [&](int) { return ++members, true; });
    if (members != 1) return false;
    for (int i = 0; i <= LastSession; ++i)
      if (Sessions[i].Assignment == r.Assignment && HasRealAssignment(Sessions[i]) && Sessions[i].Start < 0)
        return false;
    return true;
  }

  bool TeacherFree(int teacher, int slot, int length) const {
    const int* grid = GridOf(Teachers[teacher]);
    for (int q = slot; q < slot + length; ++q)
      if (q >= SlotsPerWeek || grid[q] >= 0) return false;
    return Day(slot) == Day(slot + length - 1) && FindFreeText(Day(slot), slot % (HourCount * 2), Teachers, teacher) < 0;
  }

  // The session's room is taken at the slot and another would do: the
  // placement asks which.
  static bool AsksRoom(int s, int slot) {
    const TSessionRec& r = Sessions[s];
    if (RoomGrid(r.ChosenRoom)[slot] < 0) return false;
    std::vector<int> list(CandidateRoomSlots, -1);
    CandidateRooms(s, slot, r.Length, list.data());
    return std::any_of(list.begin(), list.end(), [](int room) { return room >= 0; });
  }

  // copied, twin (none when every twin is to stay placed) and the target
  // cell, all in one teacher's week on show.
  bool Choose() {
    const bool twinPlaced = GetParam().twinPlaced;
    for (int t = 0; t < TeacherCount; ++t) {
      if (FieldIs(Teachers[t].Abbrev, "*") || !GridOf(Teachers[t])) continue;
      for (int c = 0; c <= LastSession; ++c) {
        if (!Simple(c, t, !twinPlaced)) continue;
        for (int d = 0; d <= LastSession && !twinPlaced; ++d) {
          if (d == c || Sessions[d].Assignment != Sessions[c].Assignment || !Simple(d, t, true)) continue;
          for (int slot = 0; slot < SlotsPerWeek; ++slot)
            if (OnShow(slot) && TeacherFree(t, slot, Sessions[c].Length) && AsksRoom(c, slot) && AsksRoom(d, slot))
              return Chosen(t, c, d, slot);
        }
        for (int slot = 0; slot < SlotsPerWeek && twinPlaced; ++slot)
          if (OnShow(slot) && TeacherFree(t, slot, Sessions[c].Length)) return Chosen(t, c, -1, slot);
      }
    }
    return false;
  }
  bool Chosen(int t, int c, int d, int slot) {
    teacher = t;
    copied = c;
    copiedStart = Sessions[c].Start;
    twin = d;
    target = slot;
    return true;
  }

  std::vector<int> Starts() const {
    std::vector<int> starts;
    for (int i = 0; i <= LastSession; ++i) starts.push_back(Sessions[i].Start);
    return starts;
  }

  // (assignment, start) of every lesson, in order.
  static std::vector<std::pair<int, int>> Lessons() {
    std::vector<std::pair<int, int>> lessons;
    for (int i = 0; i <= LastSession; ++i)
      if (HasRealAssignment(Sessions[i])) lessons.emplace_back(Sessions[i].Assignment, Sessions[i].Start);
    std::sort(lessons.begin(), lessons.end());
    return lessons;
  }

  // Every cell of every teacher, group and room (each layer) names a
  // placed session that covers it, of that teacher or group.
  static void ExpectGridsHoldPlacedLessons() {
    ExpectGridsHoldPlacedSessions(Teachers, TeacherCount, 'T');
    ExpectGridsHoldPlacedSessions(Groups, GroupCount, 'G');
    for (int room = 0; room < RoomCount; ++room)
      for (int layer = 0; layer < RoomLayers && RoomGrid(room); ++layer)
        for (int slot = 0; slot < SlotsPerWeek; ++slot) {
          const int s = RoomGrid(room)[layer * SlotsPerWeek + slot];
          if (s < 0) continue;
          const TSessionRec* r = SessionAt(s);
          ASSERT_NE(r, nullptr);
          EXPECT_TRUE(r->Start >= 0 && r->Start <= slot && slot < r->Start + r->Length)
              << "room " << room << " at " << slot << " holds session " << s;
        }
  }

  void Put() {
    switch (GetParam().way) {
      case TWay::Paste:
        Click(target);
        RealKey('V', ssCtrl);
        break;
      case TWay::Drop: {
        const TPoint p = Centre(copiedStart), q = Centre(target);
        RealDrag(*window->ActiveGrid, p.X, p.Y, q.X, q.Y);
        break;
      }
      case TWay::Panel:
        Click(target);
        RealClick(*SessionPanel()->BPoner);
        break;
    }
  }

  // What moves: the twin to the target when pasted, the lesson itself when
  // dropped; nothing when the room question is cancelled or there is no
  // twin. Other lessons stay, or leave the timetable when displaced.
  void ExpectPutAsItShould(const std::vector<int>& before) {
    const TPutCase& c = GetParam();
    const std::vector<int> after = Starts();
    ASSERT_EQ(after.size(), before.size());
    const bool moves = c.roomChosen && !c.twinPlaced;
    const int mover = c.way == TWay::Drop ? copied : twin;
    EXPECT_EQ(Sessions[copied].Start, moves && c.way == TWay::Drop ? target : copiedStart);
    if (twin >= 0) {
      EXPECT_EQ(Sessions[twin].Start, moves && c.way != TWay::Drop ? target : -1);
    }
    if (moves) {
      EXPECT_EQ(GridOf(Teachers[teacher])[target], mover);
    }
    EXPECT_EQ(GridOf(Teachers[teacher])[copiedStart], moves && c.way == TWay::Drop ? -1 : copied);
    for (int i = 0; i < static_cast<int>(after.size()); ++i) {
      if (moves && i == mover) continue;
      EXPECT_TRUE(after[i] == before[i] || (moves && after[i] == -1))
          << "session " << i << " from " << before[i] << " to " << after[i];
    }
    ExpectGridsHoldPlacedLessons();
  }

  TMarcoSoluc* window = nullptr;
  int teacher = -1, copied = -1, copiedStart = -1, twin = -1, target = -1;
  int roomQuestions = 0, reports = 0;
};

TEST_P(PlacedLessonPasteTest, TheCopiedLessonStaysAndNoGridKeepsALessonWhereItIsNot) {
  const TPutCase& c = GetParam();
  ASSERT_TRUE(Choose()) << "no such lesson in the sample";
  window->FollowEntity(ekTeacher, FieldText(Teachers[teacher].Abbrev).c_str());
  ASSERT_EQ(window->CurrentRow, teacher);
  if (twin >= 0) {
    Click(Sessions[twin].Start);
    RealKey('X', ssCtrl);
    ASSERT_EQ(Sessions[twin].Start, -1);
  }
  Click(copiedStart);
  RealKey('C', ssCtrl);
  ASSERT_EQ(SelectedSession, copied);
  const std::vector<int> before = Starts();
  Application->MessageBoxes.clear();

  Put();

  if (c.twinPlaced) {
    ASSERT_EQ(Application->MessageBoxes.size(), 1U);
    EXPECT_NE(Application->MessageBoxes[0].Text.find(SourceText("Todas las sesiones idénticas")),
              std::string::npos);
  } else {
    EXPECT_GE(roomQuestions, 1);
  }
  ExpectPutAsItShould(before);
  const std::vector<std::pair<int, int>> lessons = Lessons();
  main->MSalvarDatosClick(nullptr);
  ASSERT_EQ(ReadDataFile(CurrentDataPath.c_str(), false), 1);
  SCOPED_TRACE("saved and read again");
  EXPECT_EQ(Lessons(), lessons);
  ExpectGridsHoldPlacedLessons();
}

std::vector<TPutCase> Cases() {
  static const char* const ways[] = {"Pasted", "Dropped", "PutFromThePanel"};
  std::vector<TPutCase> cases;
  for (int way = 0; way < 3; ++way)
    for (bool floating : {false, true})
      for (bool chosen : {true, false})
        cases.push_back({std::string(ways[way]) + (floating ? "InAFloatingWindow" : "InTheDockedWindow") +
                             (chosen ? "RoomChosen" : "RoomQuestionCancelled"),
                         static_cast<TWay>(way), floating, chosen, false});
  for (TWay way : {TWay::Paste, TWay::Panel})
    for (bool floating : {false, true})
      cases.push_back({std::string(way == TWay::Paste ? "Pasted" : "PutFromThePanel") +
                           (floating ? "InAFloatingWindow" : "InTheDockedWindow") + "WithEveryTwinPlaced",
                       way, floating, true, true});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Puts, PlacedLessonPasteTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
