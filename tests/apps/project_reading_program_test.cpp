// Reading a project file back in the whole program, by every command that
// reads one: what reading takes out of the timetable is told, the name of
// the file is kept as it is on disk, and "Salvar datos como" starts in
// the open project's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "apps/program_fixture.h"
#include "bench/generation_driver.h"
#include "bench/sample_school.h"
#include "dataentry/marco_datos.h"
#include "dataentrytools/register_tools.h"
#include "generation/window/run_generation.h"
#include "kernel/field_text.h"
#include "kernel/handles.h"
#include "kernel/model.h"
#include "kernel/rings.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/state_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/system/sound.h"
#include "platform/text/cp1252.h"
#include "solution/window/marco_soluc.h"
#include "storage/data_module.h"
#include "storage/project_file.h"
#include "storage/recent_files.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Told = "Se han quitado algunas sesiones";

class ProjectReadingProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    DialogAnswers.clear();
    SoundEnabled = false;
    fs::create_directories(start.Path() + "/ejemplo");
    sample = start.Path() + "/ejemplo/GYR.DAT";
    fs::copy_file(MIRTAL_SAMPLE_SCHOOL, sample);
    CreateDataModule();
    RegisterDataWindow();
    RegisterDataEntryTools();
    RegisterGenerationWindow();
    RegisterSolutionWindow();
    main = std::make_unique<TMainForm>(nullptr);
    main->SetBounds(0, 0, 790, 760);  // within the offscreen screen
    ShowForInput(*main);
    second = start.Path() + "/PEQUENO.DAT";
    BuildSampleSchool(2);
    ASSERT_EQ(WriteDataFile(second.c_str()), 1);
    ResetModel();
    DataLoaded = 0;
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    main.reset();
    FreeDataModule();
    SolutionWindowFactory = nullptr;
    DialogAnswers.clear();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  // The boxes a step showed; a question to save is answered No.
  std::vector<TShownBox> Step(const std::function<void()>& action) {
    Application->MessageBoxes.clear();
    Application->MessageBoxAnswers = {IDNO};
    action();
    Application->MessageBoxAnswers.clear();
    DialogAnswers.clear();
    return Application->MessageBoxes;
  }
  void Click(const char* item) { static_cast<TMenuItem*>(main->FindComponent(item))->Click(); }
  // "Abrir datos" on the file, from whichever menu is on show.
  void Open(const std::string& path) {
    TDialogAnswer answer;
    answer.Text = path;
    DialogAnswers.push_back(answer);
    Click(DataLoaded ? "MAbrirDatos" : "MAbrirDatos0");
  }
  TMenuItem* RecentItem(const std::string& name) {
    for (int i = 1; i <= 5; ++i) {
      auto* item = static_cast<TMenuItem*>(main->FindComponent("MHist" + std::to_string(i)));
      if (item->Visible() && Lower(fs::path(item->Caption()).filename().string()) == Lower(name)) return item;
    }
    return nullptr;
  }
  void RestoreFirstState() {
    Application->OnModalShow = [](TForm& dialog) {
      if (auto* states = dynamic_cast<TFormEstados*>(&dialog)) {
        states->ListBoxEstados->SetItemIndex(0);
        states->BRecuperar->Click();
      }
    };
    Click("MRecuperarEstadosAnteriores");
    Application->OnModalShow = nullptr;
  }
  static std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  static std::string Texts(const std::vector<TShownBox>& boxes) {
    std::string all;
    for (const TShownBox& box : boxes) all += Cp1252ToUtf8(box.Text) + " | ";
    return all;
  }
  static std::vector<TShownBox> Telling(const std::vector<TShownBox>& boxes) {
    std::vector<TShownBox> told;
    for (const TShownBox& box : boxes)
      if (box.Text.find(Told) != std::string::npos) told.push_back(box);
    return told;
  }
  static std::set<int> PlacedLessons() {
    std::set<int> placed;
    for (int i = 0; i <= LastSession; ++i)
      if (Sessions[i].Assignment >= 0 && Sessions[i].Assignment < AssignmentCapacity && Sessions[i].Start >= 0)
        placed.insert(i);
    return placed;
  }

  std::unique_ptr<TMainForm> main;
  std::string sample, second;
};

// The generated timetable has two lessons side by side in a room at some
// hour; the room's capacity there is typed down to one ("." over the
// digit) and the project saved, with a saved state of it. Each command
// that reads it back takes one of the two rings out, names its lessons in
// one box, and the rebuild at the first click into the timetable keeps
// what reading left, with no word more.
TEST_F(ProjectReadingProgramTest, ReadingARoomOverItsCapacityTellsWhatItTookOut) {
  BuildSampleSchool(6);  // its special rooms take two groups at once
  ASSERT_EQ(WriteDataFile(sample.c_str()), 1);
  ResetModel();
  Step([&] { Open(sample); });
  ASSERT_EQ(DataLoaded, 1);
  Step([&] { RunDrivenGeneration(7); });
  int room = -1, slot = -1;
  for (int r = 0; r < RoomCount && room < 0; ++r)
    for (int s = 0; s < SlotsPerWeek && room < 0; ++s)
      if (GridOf(Rooms[r])[s] >= 0 && GridOf(Rooms[r])[SlotsPerWeek + s] >= 0) room = r, slot = s;
  ASSERT_GE(room, 0) << "no room holds two lessons at once";
  Rooms[room].Availability[slot] = '.';
  const std::set<int> generated = PlacedLessons();
  Step([&] { Click("MSalvarDatos"); });
  Step([&] { Click("MSalvarestadoactual"); });
  ASSERT_TRUE(fs::exists(start.Path() + "/ejemplo/GYR.M01"));
  Step([&] { Open(second); });

  struct Command {
    const char* name;
    std::function<void()> before, run;
  };
  const Command commands[] = {
      {"Abrir datos", [] {}, [&] { Open(sample); }},
      {"Historia", [] {}, [&] { ASSERT_NE(RecentItem("GYR.DAT"), nullptr); RecentItem("GYR.DAT")->Click(); }},
      {"Recuperar estado", [&] { Open(sample); }, [&] { RestoreFirstState(); }},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    Step(c.before);
    const std::vector<TShownBox> boxes = Telling(Step(c.run));
    ASSERT_EQ(boxes.size(), 1u) << Texts(boxes);
    EXPECT_EQ(boxes[0].Icon(), MB_ICONEXCLAMATION);
    const std::set<int> read = PlacedLessons();
    std::vector<int> takenOut;
    for (int i : generated)
      if (!read.count(i)) takenOut.push_back(i);
    ASSERT_FALSE(takenOut.empty());
    EXPECT_EQ(read.size() + takenOut.size(), generated.size()) << "nothing placed that was not";
    const int* grid = GridOf(Rooms[room]);
    EXPECT_TRUE(grid[slot] < 0 || grid[SlotsPerWeek + slot] < 0) << "the room holds one lesson at most";
    // One line a lesson, each naming its subject first.
    std::vector<std::string> lines;
    std::string text = boxes[0].Text;
    for (std::size_t at = 0; (at = text.find('\n')) != std::string::npos; text.erase(0, at + 1))
      lines.push_back(text.substr(0, at));
    lines.push_back(text);
    lines.erase(lines.begin(), lines.end() - static_cast<long>(std::min<std::size_t>(takenOut.size(), 20)));
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const TSessionRec& s = Sessions[takenOut[k]];
      const std::string named = std::string(FieldText(Assignments[s.Assignment].SubjectCode).c_str()) + " ";
      EXPECT_EQ(lines[k].rfind(named, 0), 0u) << lines[k] << " for " << named;
    }

    TMarcoSoluc* w = ActiveSolutionWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(SessionsInStep, 0);
    ShowForInput(*main);
    std::vector<TShownBox> rebuilt = Step([&] {
      w->PageControl->SelectPage(w->ViewPage(1));
      ASSERT_NE(w->ActiveGrid, nullptr);
      EXPECT_TRUE(RealClickCell(*w->ActiveGrid, 1, 2));
    });
    EXPECT_EQ(SessionsInStep, 1) << "the first click rebuilt the lessons";
    EXPECT_TRUE(Telling(rebuilt).empty()) << Texts(rebuilt);
    EXPECT_EQ(PlacedLessons(), read);
    Step([&] { Open(second); });
  }
}

// Historia opens the project under the name its file has, also from a
// list an older version wrote in lower case: the next saved state is
// GYR.M02 beside GYR.M01, never gyr.M02.
TEST_F(ProjectReadingProgramTest, HistoriaKeepsTheFilesOwnName) {
  Step([&] { Open(sample); });
  Step([&] { Click("MSalvarestadoactual"); });
  ASSERT_TRUE(fs::exists(start.Path() + "/ejemplo/GYR.M01"));
  const struct {
    const char* name;
    bool lowerCased;
    const char* state;
  } cases[] = {{"listed as opened", false, "GYR.M02"}, {"listed in lower case", true, "GYR.M03"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step([&] { Open(second); });
    if (c.lowerCased) {
      for (auto& slot : RecentFiles)
        if (Lower(slot) == Lower(sample)) std::snprintf(slot, sizeof slot, "%s", Lower(sample).c_str());
      ShowRecentFiles();
    }
    TMenuItem* item = RecentItem("GYR.DAT");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(fs::path(item->Caption()).filename(), c.lowerCased ? "gyr.dat" : "GYR.DAT");
    Step([&] { item->Click(); });
    ASSERT_EQ(DataLoaded, 1);
    EXPECT_EQ(fs::path(CurrentDataPath).filename(), "GYR.DAT");
    Step([&] { Click("MSalvarestadoactual"); });
    EXPECT_TRUE(fs::exists(start.Path() + "/ejemplo/" + c.state));
    std::vector<std::string> states;
    for (const auto& entry : fs::directory_iterator(start.Path() + "/ejemplo"))
      if (entry.path().stem() != "GYR" && Lower(entry.path().stem().string()) == "gyr")
        states.push_back(entry.path().filename().string());
    EXPECT_TRUE(states.empty()) << states.front();
    ASSERT_NE(RecentItem("GYR.DAT"), nullptr);
    EXPECT_EQ(fs::path(RecentItem("GYR.DAT")->Caption()).filename(), "GYR.DAT");
  }
}

// "Salvar datos como" opens its dialog in the folder of the project open,
// however that project was opened and whatever folder the last file
// dialog showed (the previous project's).
TEST_F(ProjectReadingProgramTest, SaveAsStartsInTheOpenProjectsFolder) {
  const struct {
    const char* name;
    std::function<void()> open;
  } cases[] = {
      {"Abrir datos", [&] { Open(second); }},
      {"Historia", [&] { ASSERT_NE(RecentItem("PEQUENO.DAT"), nullptr); RecentItem("PEQUENO.DAT")->Click(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step([&] { Open(sample); });
    Step(c.open);
    ASSERT_EQ(fs::path(CurrentDataPath).filename(), "PEQUENO.DAT");
    TOpenDialog previous(nullptr);
    previous.InitialDir = start.Path() + "/ejemplo";
    ASSERT_TRUE(fs::equivalent(previous.ShownFolder(), start.Path() + "/ejemplo"));
    Step([&] { Click("MSalvarDatosComo"); });
    EXPECT_TRUE(fs::equivalent(main->SaveDialog->ShownFolder(), start.Path())) << main->SaveDialog->ShownFolder();
  }
}

}  // namespace
