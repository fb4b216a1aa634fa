// A two-hour lesson split by hand with the session panel's "Disgregar",
// both hours fixed, then its line's sessions typed anew on "Asignaturas",
// by real keys and clicks: when the timetable is entered again, the line
// keeps every lesson where it was, the split hours fixed, and so after
// "Salvar datos como" and "Abrir datos" of the "Archivos" menu.
#include <algorithm>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "bench/generation_driver.h"
#include "generation/window/run_generation.h"
#include "kernel/rings.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "platform/system/sound.h"
#include "solution/session_flags.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/marco_soluc.h"

namespace {

class SplitLessonProgramTest : public RealTypingTest {
 protected:
  void SetUp() override {
    RealTypingTest::SetUp();
    SoundEnabled = false;
    RegisterGenerationWindow();
    RegisterSolutionWindow();
  }
  void TearDown() override {
    Application->MessageBoxAnswers.clear();
    CloseAllWindows();
    Application->ProcessMessages();
    SolutionWindowFactory = nullptr;
    DialogAnswers.clear();
    RealTypingTest::TearDown();
  }

  // What the checks ask of the school beyond its lines: the subject's
  // name, the room, the group's level, year and letter.
  static void CompleteSchool(TMarcoDatos& w) {
    TypeSubjects(w, {"MAT\tMates\tMatemáticas"});
    if (!RealClickTab(*w.PageControl, *w.TabAulas)) throw std::logic_error("no room tab");
    TypeRecord(w.wwDBNavigator3, {{w.wwDBEditAbrevAula, "A1"}});
    if (!RealClickTab(*w.PageControl, *w.TabGrupos)) throw std::logic_error("no group tab");
    for (const auto& [edit, text] : {std::pair{w.wwDBEditNivelGrup, "ESO"}, {w.wwDBEditCursoGrup, "1"},
                                     {w.wwDBEditLetraGrup, "A"}}) {
      RealClick(*edit);
      RealType(text);
    }
    RealClick(*w.wwDBNavigator2->Button(nbPost));
  }
  // The solution window generated, docked below the data window (half the
  // height each) beside the session panel, in front.
  TMarcoSoluc& Generated() {
    RunDrivenGeneration(1);
    ShowForInput(*main);
    RealClick(*main->SBLayout1);
    main->PanelInfo->SetWidth(330);
    ProcessInput();
    TMarcoSoluc* w = ActiveSolutionWindow();
    if (!w) throw std::logic_error("no solution window");
    return *w;
  }
  // A click on the cell the session starts in, in the teachers' view.
  static void ClickSession(TMarcoSoluc& w, int session) {
    w.ShowSessionCell(session);
    if (!RealClickCell(*w.ActiveGrid, w.ActiveGrid->Col(), w.ActiveGrid->Row()))
      throw std::logic_error("cell not on show");
  }
  // The line of the subject, in the model.
  static int Line(const char* subject) {
    for (int i = 0; i < AssignmentCount; ++i)
      if (Cp1252ToUtf8(FieldString(Assignments[i].SubjectCode, 5)) == subject) return i;
    return -1;
  }
  // The line's lessons, each "start/units" with "s" when split by hand, "f"
  // when fixed and "?" when its teacher's timetable does not hold it
  // there; sorted.
  static std::vector<std::string> Lessons(int line) {
    std::vector<std::string> lessons;
    for (int i = 0; i <= LastSession; ++i) {
      const TSessionRec& s = Sessions[i];
      if (s.Assignment != line || SmallestRingMember(i) != i) continue;
      std::string lesson = std::to_string(s.Start) + "/" + std::to_string(s.UnitCount);
      if (s.Split) lesson += "s";
      if (s.Flags & FixedFlag) lesson += "f";
      if (s.Start >= 0 && SmallestRingMember(GridOf(Teachers[s.Teacher])[s.Start]) != i) lesson += "?";
      lessons.push_back(lesson);
    }
    std::sort(lessons.begin(), lessons.end());
    return lessons;
  }
  // The line's two-hour lesson.
  static int TwoHourLesson(int line) {
    for (int i = 0; i <= LastSession; ++i)
      if (Sessions[i].Assignment == line && Sessions[i].UnitCount == 2 && SmallestRingMember(i) == i) return i;
    return -1;
  }
};

TEST_F(SplitLessonProgramTest, FixedSplitHoursStayOnTheirLineWhenItsSessionsAreRetyped) {
  const struct {
    const char *hours, *sessions, *retyped;
  } cases[] = {{"2", "2", "11"}, {"3", "21", "111"}, {"3", "21", "12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sessions) + " retyped " + c.retyped);
    Application->MessageBoxAnswers = {IDNO};  // a question to save the project before, if any
    TMarcoDatos& data = SchoolWithLines({{"MAT", "1A", "GAR", "A1", c.hours, c.sessions}});
    Application->MessageBoxAnswers.clear();
    CompleteSchool(data);
    TMarcoSoluc& w = Generated();
    const int line = Line("MAT");
    ASSERT_GE(line, 0);
    const int lesson = TwoHourLesson(line);
    ASSERT_GE(lesson, 0);
    ASSERT_GE(Sessions[lesson].Start, 0) << "placed by the generation";

    ClickSession(w, lesson);
    RealClick(*SessionPanel()->BDisgregar);
    std::vector<int> hours;
    for (int i = 0; i <= LastSession; ++i)
      if (Sessions[i].Assignment == line && Sessions[i].Split) hours.push_back(i);
    ASSERT_EQ(hours.size(), 2u) << "split into its hours";
    for (const int hour : hours) {
      ClickSession(w, hour);
      RealKey('F', ssCtrl);
    }
    const std::vector<std::string> kept = Lessons(line);
    ASSERT_EQ(std::count_if(kept.begin(), kept.end(), [](const std::string& l) { return l.ends_with("/1sf"); }), 2)
        << testing::PrintToString(kept);

    TDBGrid& g = *data.DBGridAsig;
    ASSERT_TRUE(RealClickTab(*data.PageControl, *data.TabAsig));
    ASSERT_TRUE(ClickField(g, "ASIG", RowOf(g, "ASIG", "MAT")));
    TabTo(g, "SESI");
    RealType(c.retyped);
    RealKey(VK_TAB);
    ASSERT_EQ(Cp1252ToUtf8(FieldString(Assignments[line].Sessions, sizeof Assignments[line].Sessions)), c.retyped);

    Application->MessageBoxes.clear();
    ASSERT_TRUE(RealClickCell(*w.ActiveGrid, 1, 1));
    ASSERT_EQ(SessionsInStep, 1);
    EXPECT_EQ(Lessons(line), kept);
    EXPECT_TRUE(Application->MessageBoxes.empty()) << Application->MessageBoxes.front().Text;

    TDialogAnswer answer;
    answer.Text = start.Path() + "/partido" + std::to_string(&c - cases) + ".dat";
    DialogAnswers.push_back(answer);
    Click("MSalvarDatosComo");
    ASSERT_FALSE(SolutionModified);
    DialogAnswers.push_back(answer);
    Click("MAbrirDatos");
    ASSERT_TRUE(DialogAnswers.empty()) << "opened";
    const int reopened = Line("MAT");
    ASSERT_GE(reopened, 0);
    EXPECT_EQ(Cp1252ToUtf8(FieldString(Assignments[reopened].Sessions, sizeof Assignments[reopened].Sessions)),
              c.retyped);
    EXPECT_EQ(Lessons(reopened), kept);
    EXPECT_TRUE(Application->MessageBoxes.empty()) << Application->MessageBoxes.front().Text;
  }
}

}  // namespace
