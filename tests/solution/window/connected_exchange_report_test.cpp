// A five-hour lesson connected across 56 groups exchanged to another day
// through the exchange dialog: the report gives every line of its 56
// lessons and still names, after them, each lesson the move displaces;
// after Poner no lesson is unplaced that the report did not name.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "generation/session_description.h"
#include "generation/window/form_informe.h"
#include "generation/window/form_intercambiar.h"
#include "kernel/rings.h"
#include "platform/text/cp1252.h"
#include "solution/cell_edits.h"
#include "solution/ring_moves.h"
#include "connected_school.h"
#include "data_pane_fixture.h"

namespace {

constexpr int Lines = 56;
constexpr int Monday1 = 0, Tuesday1 = 12, Tuesday3 = 16, Tuesday6 = 22, Thursday1 = 36;
// Tuesday's hours other than the third, for the mathematics.
constexpr int MathsSlots[] = {Tuesday1, 14, 18, 20};

// The first member of unit 0 of each ring of a line's sessions, in
// session order.
std::vector<int> LessonsOf(int group, const char* subject) {
  std::vector<int> lessons;
  for (int i = 0; i <= LastSession; ++i) {
    const TSessionRec& s = Sessions[i];
    const std::string abbrev = FieldText(SubjectNames[s.Subject].Abbrev).c_str();
    if (s.Group != group || s.UnitIndex > 0 || abbrev != subject) continue;
    if (std::none_of(lessons.begin(), lessons.end(), [&](int l) { return SameChain(l, i); })) lessons.push_back(i);
  }
  return lessons;
}

// The group's five-hour lesson of the connection, then its one-hour one.
std::pair<int, int> OptionalLessons(int group) {
  const std::vector<int> lessons = LessonsOf(group, "OP");
  if (lessons.size() != 2) return {-1, -1};
  const bool longFirst = Sessions[lessons[0]].UnitCount == 5;
  return {lessons[longFirst ? 0 : 1], lessons[longFirst ? 1 : 0]};
}

class ConnectedExchangeReportTest : public DataPaneTest {
 protected:
  TMarcoSoluc* OpenSchool() override {
    const std::string file = start.Path() + "/conexion.dat";
    WriteConnectedSchool(file, {Lines, "6", "51", 4});
    TDialogAnswer chosen;
    chosen.Text = Utf8ToCp1252(file);
    DialogAnswers.push_back(chosen);
    main->FileOpen(main.get());
    RunDrivenGeneration(1);
    main->Show();
    return Window(0);
  }

  static void Put(int lesson, int slot) {
    PlaceChain(lesson, slot);
    CountRingTeachers(lesson);
  }

  // The week laid out by hand: the five-hour lesson on Monday from the
  // first hour, the one-hour one on Tuesday's third; the first lesson of
  // mathematics of each group that has it on another of Tuesday's first
  // five hours, that of the group shown on the sixth, the second ones on
  // Thursday.
  void LayOutTheWeek(int shown) {
    for (int i = 0; i <= LastSession; ++i)
      if (Sessions[i].Start >= 0) RemoveChain(i);
    const auto [fiveHours, oneHour] = OptionalLessons(0);
    ASSERT_GE(fiveHours, 0);
    Put(fiveHours, Monday1);
    Put(oneHour, Tuesday3);
    for (int g = 0; g < 4; ++g) {
      const std::vector<int> maths = LessonsOf(g, "MA");
      ASSERT_EQ(maths.size(), 2u);
      Put(maths[0], g == shown ? Tuesday6 : MathsSlots[g]);
      Put(maths[1], Thursday1);
    }
  }
};

TEST_F(ConnectedExchangeReportTest, TheReportNamesEveryLessonThePutDisplaces) {
  ASSERT_TRUE(RealClickTab(*solution->PageControl, *solution->TabGrupo));
  TDrawGrid& grid = *solution->DrawGridGrup;
  const int shown = solution->CurrentRow;
  ASSERT_NO_FATAL_FAILURE(LayOutTheWeek(shown));
  std::map<int, std::string> placedBefore;
  char buffer[DescriptionSize];
  for (int i = 0; i <= LastSession; ++i)
    if (Sessions[i].Start >= 0 && Sessions[i].UnitIndex <= 0) placedBefore[i] = DescribeSession(Sessions[i], buffer);

  std::vector<std::string> report;
  bool putEnabled = false;
  Application->OnModalShow = [&](TForm& form) {
    ShowForInput(form);
    if (auto* dialog = dynamic_cast<TFormIntercambiar*>(&form)) {
      ASSERT_TRUE(RealClickTab(*dialog->PageControl, *dialog->TabDiasHoras));
      const std::pair<TSpinEdit*, const char*> fields[] = {
          {dialog->EdDia1, "1"}, {dialog->EdHora1, "1"}, {dialog->EdDia2, "2"}, {dialog->EdHora2, "1"}};
      for (const auto& [field, value] : fields) {
        RealClick(*field);
        RealKey(VK_HOME);
        RealKey(VK_END, ssShift);
        RealType(value);
      }
      RealClick(*dialog->BOKdh);
    } else if (auto* shownReport = dynamic_cast<TFormInforme*>(&form)) {
      report = shownReport->ListBox->Items().Lines();
      putEnabled = shownReport->BPoner->Enabled();
      RealClick(*shownReport->BPoner);
    }
  };
  ASSERT_TRUE(RealClickCell(grid, 1, 1));
  RealKey('I', ssCtrl);
  Application->OnModalShow = nullptr;

  EXPECT_GT(report.size(), 2u * Lines) << "every group's lesson has its lines";
  EXPECT_TRUE(putEnabled);
  EXPECT_NE(std::find(report.begin(), report.end(), "Es necesario desplazar: "), report.end());
  EXPECT_EQ(RingStart(OptionalLessons(shown).first), Tuesday1);
  int unplaced = 0;
  for (const auto& [session, description] : placedBefore) {
    if (Sessions[session].Start >= 0) continue;
    ++unplaced;
    EXPECT_NE(std::find(report.begin(), report.end(), " - " + description), report.end())
        << "unplaced and not named: " << description;
  }
  // The one-hour lesson of every group and the mathematics of the others.
  EXPECT_EQ(unplaced, Lines + (shown < 4 ? 3 : 4));
}

}  // namespace
