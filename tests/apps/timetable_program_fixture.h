// The whole program with a small school typed by real keys and clicks,
// generated, and its solution window docked below the data window.
#pragma once

#include <algorithm>
#include <stdexcept>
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

class TimetableProgramTest : public RealTypingTest {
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
  // The line's two-hour lesson split with "Disgregar" and each of its
  // hours fixed with Ctrl+F.
  static void SplitAndFix(TMarcoSoluc& w, int line) {
    const int lesson = TwoHourLesson(line);
    if (lesson < 0 || Sessions[lesson].Start < 0) throw std::logic_error("no placed two-hour lesson");
    ClickSession(w, lesson);
    RealClick(*SessionPanel()->BDisgregar);
    std::vector<int> hours;
    for (int i = 0; i <= LastSession; ++i)
      if (Sessions[i].Assignment == line && Sessions[i].Split) hours.push_back(i);
    if (hours.size() != 2) throw std::logic_error("not split into its hours");
    for (const int hour : hours) {
      ClickSession(w, hour);
      RealKey('F', ssCtrl);
    }
  }
  // The fields of the subject's line typed anew on "Asignaturas", each
  // left with Tab.
  static void Retype(TMarcoDatos& data, const char* subject,
                     const std::vector<std::pair<const char*, const char*>>& fields) {
    TDBGrid& g = *data.DBGridAsig;
    if (!RealClickTab(*data.PageControl, *data.TabAsig)) throw std::logic_error("no assignment tab");
    // In the current column: a pane made narrower keeps that one in sight.
    if (!RealClickCell(g, g.Col(), g.FixedRows() + RowOf(g, "ASIG", subject))) throw std::logic_error("no line");
    for (const auto& [field, text] : fields) {
      TabTo(g, field);
      RealType(text);
      RealKey(VK_TAB);
    }
  }
  // "Salvar datos como" the file of that name in the start folder, then
  // "Abrir datos" on it.
  void SaveAndOpen(const std::string& name) {
    TDialogAnswer answer;
    answer.Text = start.Path() + "/" + name;
    DialogAnswers.push_back(answer);
    Click("MSalvarDatosComo");
    ASSERT_FALSE(SolutionModified);
    DialogAnswers.push_back(answer);
    Click("MAbrirDatos");
    ASSERT_TRUE(DialogAnswers.empty()) << "opened";
  }
};

