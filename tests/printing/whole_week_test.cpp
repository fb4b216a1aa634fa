// Every hour of the week in a teacher's view, in its printed timetable and
// in its clipboard copy, whatever week the project has, whatever its
// configuration file stores and after the week is resized; a range the
// user chose inside the week stays.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/sample_school.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/field_text.h"
#include "mainwindow/form_selec_clip.h"
#include "mainwindow/form_selec_imprimir.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "printing/register_printing.h"
#include "solution/window/solution_window_fixture.h"
#include "tests/printing/print_answers.h"
#include "storage/config_file.h"
#include "storage/project_digest.h"
#include "storage/project_file.h"

namespace {

constexpr int TeacherLayout = 2;

struct TWeekCase {
  const char* name;
  int hours;           // of the project's day
  int storedFirst;     // of the teacher layout in its .CFG; 0: no .CFG
  int storedLast;
  int resizedTo;       // hours set in the general parameters; 0: none
  int first, last;     // the hours every copy shows
};

class WholeWeekTest : public SolutionWindowTest, public ::testing::WithParamInterface<TWeekCase> {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    RegisterPrinting();
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    UnregisterPrinting();
    SolutionWindowTest::TearDown();
  }

  // The sample school with that day as semana.dat, and its .CFG when the
  // case has one: the defaults of a week of 6 hours with the week copy of
  // the project and the teacher layout's stored range.
  std::string WriteProject(const TWeekCase& c) {
    const std::string path = start.Path() + "/semana.dat";
    BuildSampleSchool(2, c.hours);
    EXPECT_EQ(WriteDataFile(path.c_str()), 1);
    if (c.storedFirst > 0) {
      SetConfigDefaults(2);
      HourCount = c.hours;
      CellLayouts[TeacherLayout].FirstHour = c.storedFirst;
      CellLayouts[TeacherLayout].LastHour = c.storedLast;
      CurrentDataPath = path;
      WriteConfig(2);
      CurrentDataPath.clear();
    }
    return path;
  }

  // "Abrir" in a program started without a configuration file.
  TMarcoSoluc* Open(const std::string& path) {
    TakeSavedDigest();  // the school built in memory counts as saved
    TDialogAnswer chosen;
    chosen.Text = path;
    DialogAnswers.push_back(chosen);
    main->FileOpen(main.get());
    return Window(0);
  }

  void Resize(int hours) {
    Application->OnModalShow = [hours](TForm& form) {
      auto& dialog = dynamic_cast<TFormParaGen&>(form);
      dialog.EdHoras->SetValue(hours);
      dialog.BOK->Click();
    };
    main->MParametrosGeneralesClick(main.get());
    Application->OnModalShow = nullptr;
  }

  static std::vector<std::string> Labels(int first, int last) {
    std::vector<std::string> labels;
    for (int h = first; h <= last; ++h) labels.push_back(FieldText(HourLabels[2 * (h - 1)].Label).c_str());
    return labels;
  }

  // The hour labels of the heading column of the teacher view.
  static std::vector<std::string> ViewHours(TMarcoSoluc& w) {
    w.PageControl->SelectPage(w.ViewPage(1));
    Application->ProcessMessages();
    std::vector<std::string> labels;
    for (int row = 1; row < w.ActiveGrid->RowCount(); ++row) {
      int day = 0, half = 0, entity = 0;
      w.ActiveGrid->MoveTo(1, row);
      if (w.CurrentCell(day, half, entity)) labels.push_back(FieldText(HourLabels[half].Label).c_str());
    }
    return labels;
  }

  // The hour bands of the teacher's timetable printed through "Imprimir"
  // with "Imprimir solo horario actual", read from the preview saved as CSV.
  std::vector<std::string> PrintedHours(TMarcoSoluc& w) {
    w.PageControl->SelectPage(w.ViewPage(1));
    Application->ProcessMessages();
    main->PanelSBDatos->Hide();  // the solution window is in front
    main->PanelSBSoluc->Show();
    const std::string csv = start.Path() + "/semana.csv";
    std::filesystem::remove(csv);
    Application->OnModalShow = PrintCurrentTimetableTo(csv);
    main->FilePrint(nullptr);
    Application->OnModalShow = nullptr;
    std::vector<std::string> labels;
    std::ifstream in(csv);
    for (std::string line; std::getline(in, line);) {
      const std::string head = line.substr(0, line.find(','));
      if (!head.empty() && std::isdigit(static_cast<unsigned char>(head[0]))) labels.push_back(head);
    }
    return labels;
  }

  // The hours of the teacher's timetable copied with its hours.
  std::vector<std::string> CopiedHours(TMarcoSoluc& w) {
    w.PageControl->SelectPage(w.ViewPage(1));
    Application->OnModalShow = [](TForm& form) {
      auto& f = dynamic_cast<TFormSelecClip&>(form);
      f.CBHorActual->SetChecked(true);
      f.CBMarcas->SetChecked(false);
      f.CBIdent->SetChecked(false);
      f.CBDias->SetChecked(false);
      f.CBHoras->SetChecked(true);
      f.BOK->Click();
    };
    dynamic_cast<TControl*>(main->FindComponent("SpeedButtonCopiaClip"))->Click();
    Application->OnModalShow = nullptr;
    std::vector<std::string> labels;
    std::istringstream lines(ClipboardText());
    for (std::string line; std::getline(lines, line);)
      if (const std::string head = line.substr(0, line.find('\t')); !head.empty()) labels.push_back(head);
    return labels;
  }
};

TEST_P(WholeWeekTest, EveryViewShowsTheWholeWeekUnlessTheUserNarrowedIt) {
  const TWeekCase& c = GetParam();
  ASSERT_NE(Open(WriteProject(c)), nullptr);
  if (c.resizedTo) Resize(c.resizedTo);
  ASSERT_NE(Window(0), nullptr);
  TMarcoSoluc& w = *Window(0);
  const std::vector<std::string> expected = Labels(c.first, c.last);
  EXPECT_EQ(ViewHours(w), expected);
  EXPECT_EQ(PrintedHours(w), expected);
  EXPECT_EQ(CopiedHours(w), expected);
}

const TWeekCase WeekCases[] = {
    {"Week7WithoutCfg", 7, 0, 0, 0, 1, 7},
    {"Week7WithACfgStoring6", 7, 1, 6, 0, 1, 7},
    {"Week12WithoutCfg", 12, 0, 0, 0, 1, 12},
    {"Week12WithACfgStoring20", 12, 1, 20, 0, 1, 12},
    {"AFirstHourPastTheWeek", 7, 9, 9, 0, 1, 7},
    {"NarrowedTo2To4", 7, 2, 4, 0, 2, 4},
    {"Week7ResizedTo9", 7, 0, 0, 9, 1, 9},
    {"NarrowedTo2To4ResizedTo9", 7, 2, 4, 9, 2, 4},
};

INSTANTIATE_TEST_SUITE_P(Weeks, WholeWeekTest, ::testing::ValuesIn(WeekCases),
                         [](const ::testing::TestParamInfo<TWeekCase>& info) { return info.param.name; });

}  // namespace
