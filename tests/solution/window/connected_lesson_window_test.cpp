// A school whose fifty groups take an optional subject at one time, in the
// whole program: an edit in the data window and a click on the timetable
// rebuild the sessions, the lesson is dragged to another hour across every
// group, saved and opened again, and stays one lesson all the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kernel/field_text.h"
#include "kernel/rings.h"
#include "kernel/text_helpers.h"
#include "platform/core/message_box.h"
#include "solution/manual_placement.h"
#include "solution/window/form_info_sesion.h"
#include "storage/project_file.h"
#include "connected_school.h"
#include "data_pane_fixture.h"

namespace {

// Fifty groups, a five-hour lesson; four groups with another line, so
// that a drop displaces fewer than ten lessons.
constexpr int Lines = 50;
constexpr int Units = 5;

std::vector<int> RingOf(int session) {
  std::vector<int> members;
  ForEachRingMember(session, [&](int m) { return members.push_back(m), true; });
  return members;
}

// The members of the connection's lesson, from the first one in the list.
std::vector<int> ConnectedLesson() {
  for (int i = 0; i <= LastSession; ++i)
    if (Sessions[i].Connection == 1) return RingOf(i);
  return {};
}

// Every member of the lesson at the same hour of the same day, in one ring
// of every unit of every line, none of them split.
void ExpectOneLessonAt(int start, const char* when) {
  const std::vector<int> ring = ConnectedLesson();
  EXPECT_EQ(static_cast<int>(ring.size()), Lines * Units) << when;
  for (int m : ring) {
    const TSessionRec& s = Sessions[m];
    EXPECT_EQ(s.Start, start + s.UnitIndex * 2) << when << ", session " << m;
    EXPECT_EQ(s.Split, 0) << when << ", session " << m;
    EXPECT_EQ(s.UnitCount, Units) << when << ", session " << m;
  }
}

class ConnectedLessonWindowTest : public DataPaneTest {
 protected:
  TMarcoSoluc* OpenSchool() override {
    const std::string file = start.Path() + "/conexion.dat";
    WriteConnectedSchool(file);
    TDialogAnswer chosen;
    chosen.Text = Utf8ToCp1252(file);
    DialogAnswers.push_back(chosen);
    main->FileOpen(main.get());
    RunDrivenGeneration(1);
    main->Show();
    return Window(0);
  }
  void TearDown() override {
    PlacementReportDialog = nullptr;
    DataPaneTest::TearDown();
  }

  // The grid cell of a slot in a single timetable: days are columns.
  TRect Cell(TDrawGrid& grid, int slot) {
    return grid.CellRect(slot / (HourCount * 2) + 1, slot % (HourCount * 2) / 2 + 1);
  }
};

TEST_F(ConnectedLessonWindowTest, TheLessonStaysWholeThroughAnEditADragASaveAndAReopening) {
  const std::vector<int> ring = ConnectedLesson();
  ASSERT_EQ(static_cast<int>(ring.size()), Lines * Units);
  const int placedAt = Sessions[ring.front()].Start - Sessions[ring.front()].UnitIndex * 2;
  ASSERT_GE(placedAt, 0) << "the generation placed the lesson";
  ExpectOneLessonAt(placedAt, "generated");

  // An edit of a line in the data window, then a click on the timetable.
  ASSERT_TRUE(RealClickTab(*data->PageControl, *data->TabAsig));
  TDBGrid& lines = *data->DBGridAsig;
  ASSERT_TRUE(RealClickCell(lines, Column(lines, "NALUM"), lines.FixedRows()));
  RealType("27");
  ASSERT_TRUE(RealClickCell(*solution->ActiveGrid, 1, 1));
  ASSERT_EQ(SessionsInStep, 1) << "the sessions rebuilt";
  ExpectOneLessonAt(placedAt, "rebuilt");

  // The lesson dragged, in the first group's timetable, to the first
  // hour of another day; everything in its way goes out.
  ASSERT_TRUE(RealClickTab(*solution->PageControl, *solution->TabGrupo));
  TDrawGrid& grid = *solution->DrawGridGrup;
  int member = -1;
  for (int m : ConnectedLesson())
    if (Sessions[m].Group == solution->CurrentRow && Sessions[m].UnitIndex == 0) member = m;
  ASSERT_GE(member, 0);
  const int from = Sessions[member].Start;
  // The panel shows the whole lesson, not one split hour.
  ASSERT_TRUE(RealClickCell(grid, from / (HourCount * 2) + 1, from % (HourCount * 2) / 2 + 1));
  const std::string shown = SessionPanel()->labses->Caption();
  EXPECT_EQ(shown.find("disgregada"), std::string::npos) << shown;
  EXPECT_EQ(shown.substr(shown.size() - 3), ": 5") << shown;
  const int to = (from / (HourCount * 2) + 1) % DayCount * HourCount * 2;
  PlacementReportDialog = [](const TPlacementReport&) { return 1; };
  DispatchMouse(&grid, maDown, Cell(grid, from).Left + 3, Cell(grid, from).Top + 3);
  DispatchMouse(&grid, maMove, Cell(grid, to).Left + 3, Cell(grid, to).Top + 3, mbLeft, ssLeft);
  DispatchMouse(&grid, maUp, Cell(grid, to).Left + 3, Cell(grid, to).Top + 3);
  ExpectOneLessonAt(to, "dragged");
  EXPECT_TRUE(main->SaveScreenshot(Screenshots() + "/TMarcoSoluc-conexion.png"));
  for (int g = 0; g < GroupCount; ++g)
    for (int k = 0; k < Units * 2; ++k) {
      const int held = GridOf(Groups[g])[to + k];
      ASSERT_GE(held, 0);
      EXPECT_EQ(Sessions[held].Connection, 1) << "group " << g << ", slot " << to + k;
    }

  // Saved as another file and opened again.
  const std::string saved = start.Path() + "/CONEXION2.DAT";
  TDialogAnswer answer;
  answer.Text = Utf8ToCp1252(saved);
  DialogAnswers.push_back(answer);
  main->MSalvarDatosComoClick(main.get());
  ASSERT_TRUE(std::filesystem::exists(saved));
  answer.Text = Utf8ToCp1252(saved);
  DialogAnswers.push_back(answer);
  Application->MessageBoxAnswers.assign(4, IDNO);
  main->FileOpen(main.get());
  Application->ProcessMessages();
  Application->MessageBoxAnswers.clear();
  ExpectOneLessonAt(to, "opened again");
}

}  // namespace
