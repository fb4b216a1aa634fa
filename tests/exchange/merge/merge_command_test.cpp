// "Archivos > Asistentes > Combinar horarios" in the main window with the
// merge wizard registered.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <memory>

#include "dataentry/marco_datos.h"
#include "exchange/merge_wizard.h"
#include "exchange/register_merge.h"
#include "kernel/checks/checks.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "merge_fixture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/text/cp1252.h"
#include "solution/window/marco_soluc.h"
#include "storage/create_tables.h"
#include "storage/data_module.h"
#include "storage/settings.h"

namespace {

class MergeCommandTest : public MergeTest {
 protected:
  TScopedTempFolder drive;
  std::unique_ptr<TMainForm> main;

  void SetUp() override {
    MergeTest::SetUp();
    setenv("MIRTAL_DRIVE", drive.Path().c_str(), 1);
  }
  void TearDown() override {
    CloseAllWindows();
    main.reset();
    FreeDataModule();
    DialogAnswers.clear();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    DataFolder.clear();
    unsetenv("MIRTAL_DRIVE");
    MergeTest::TearDown();
  }

  // The main window over the two schools, the wizard driven to its end;
  // start2 typed as the second day's start when given.
  void MergeThroughTheMenu(const char* start2 = nullptr) {
    ASSERT_TRUE(CreateDataModule());
    CreateTables();
    RegisterDataWindow();
    RegisterSolutionWindow();
    RegisterMerge();
    main = std::make_unique<TMainForm>(nullptr);
    main->SetBounds(0, 0, 1100, 760);
    main->Show();
    DialogAnswers.push_back(FileAnswer(morning));
    DialogAnswers.push_back(FileAnswer(afternoon));
    Application->OnModalShow = [start2](TForm& form) {
      auto* wizard = dynamic_cast<TFormAsistenteFundirHorarios*>(&form);
      if (!wizard) return;
      wizard->BHorario1->Click();
      wizard->BHorario2->Click();
      wizard->BSiguiente->Click();
      if (start2) wizard->EdCom2->SetText(start2);
      wizard->BSiguiente->Click();
    };
    Application->MessageBoxes.clear();
    main->MAsistenteCombinarHorarios1Click(main.get());
  }
};

TEST_F(MergeCommandTest, TheMergedProjectOpensAsANewProject) {
  WriteBothSchools();
  MergeThroughTheMenu();
  EXPECT_TRUE(Application->MessageBoxes.empty());
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_EQ(HourCount, 14);
  EXPECT_NE(CurrentDataPath.find("anonimo.dat"), std::string::npos);
  auto* data = dynamic_cast<TMarcoDatos*>(MarcoDatos);
  ASSERT_NE(data, nullptr);
  data->PageControl->SetActivePage(data->TabProfes);
  EXPECT_TRUE(main->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMainForm-merge.png"));
}

TEST_F(MergeCommandTest, AFailedMergeShowsTheStartMenu) {
  WriteBothSchools();
  Cut(afternoon, 5000);
  MergeThroughTheMenu();
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(Application->MessageBoxes[0].Text, "Archivo incompatible.");
  EXPECT_EQ(DataLoaded, 0);
  EXPECT_EQ(main->Menu(), main->MenuInicio);
  EXPECT_FALSE(main->PanelSBDatos->Visible());
  EXPECT_FALSE(main->PanelSBSoluc->Visible());
}

// The sample merged with itself and with a copy placed apart, the second
// day from hour 16: both days' "*" lines take their teachers from one row
// per subject and year, which gives the groups of both, so the checks find
// no error; the second day's last two hours are lost, and the end says so.
class MergeSideBySide : public MergeCommandTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(MergeSideBySide, PassesTheChecksAndTheEndNamesWhatIsLost) {
  WriteSchool(morning, false, 11);
  WriteSchool(afternoon, false, GetParam());
  ASSERT_GT(TeacherAssignmentCount, 0);
  MergeThroughTheMenu("16");
  ASSERT_EQ(DataLoaded, 1);
  ASSERT_EQ(HourCount, 20);
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_NE(Cp1252ToUtf8(Application->MessageBoxes[0].Text).find("porque caen después de la hora 20"),
            std::string::npos);
  CheckData();
  // The error list's lines up to its warnings.
  std::vector<std::string> errors;
  TTable* t = DataMod->TablaErrores;
  for (t->First(); !t->Eof(); t->Next()) {
    const std::string text = Cp1252ToUtf8(t->FieldByName("TEXTO")->AsString());
    if (text == "ADVERTENCIAS") break;
    if (t->FieldByName("LINEA")->AsInteger() >= 0) errors.push_back(text);
  }
  EXPECT_EQ(errors, std::vector<std::string>{});
}

// The second file the first itself (seed 11) or a copy placed apart.
INSTANTIATE_TEST_SUITE_P(Second, MergeSideBySide, ::testing::Values(11u, 29u));

// The lessons of expected that placed lacks.
std::vector<TPlaced> Missing(const std::multiset<TPlaced>& expected, const std::multiset<TPlaced>& placed) {
  std::vector<TPlaced> missing;
  std::set_difference(expected.begin(), expected.end(), placed.begin(), placed.end(),
                      std::back_inserter(missing));
  return missing;
}

// The lessons the end box says were left out: the sum of the numbers its
// lines begin with.
int LeftOutInTheBox(const std::vector<TShownBox>& boxes) {
  int sum = 0;
  for (const TShownBox& box : boxes) {
    std::istringstream lines(box.Text);
    for (std::string line; std::getline(lines, line);) sum += std::atoi(line.c_str());
  }
  return sum;
}

struct TReopenCase {
  const char* what;
  bool roomsOfTwoClasses;
  uint32_t seed;
  const char* start2;
};

class MergedFileReopened : public MergeCommandTest, public ::testing::WithParamInterface<TReopenCase> {
 protected:
  // The sample placed, written as both files; its placed lessons.
  int WriteSample(const TReopenCase& c) {
    BuildSampleSchool(2);
    for (int r = 0; c.roomsOfTwoClasses && r < RoomCount; ++r)
      std::memset(Rooms[r].Availability, '2', SlotsPerWeek);
    PrepareGenerationRun("PonerTodas");
    SeedRandom(c.seed);
    StartFreshRun();
    EXPECT_EQ(WriteDataFile(morning.c_str()), 1);
    std::filesystem::copy_file(morning, afternoon);
    return static_cast<int>(PlacedSessions().size());
  }
  void Menu(const char* item) { static_cast<TMenuItem*>(main->FindComponent(item))->Click(); }
};

// The sample merged with itself, saved, opened again and clicked (which
// rebuilds its sessions), then saved again: every lesson the merge placed
// stays, and the merge's end box named every one it left out.
TEST_P(MergedFileReopened, KeepsEveryLessonTheMergePlaced) {
  const int inEachFile = WriteSample(GetParam());
  MergeThroughTheMenu(GetParam().start2);
  ASSERT_EQ(DataLoaded, 1);
  const std::multiset<TPlaced> merged = PlacedSessions();
  EXPECT_EQ(LeftOutInTheBox(Application->MessageBoxes), 2 * inEachFile - static_cast<int>(merged.size()));

  const std::string saved = Path("combinado.dat");
  DialogAnswers.push_back(FileAnswer(saved));
  Menu("MSalvarDatosComo");
  DialogAnswers.push_back(FileAnswer(saved));
  Menu("MAbrirDatos");
  ASSERT_TRUE(DialogAnswers.empty());
  ASSERT_EQ(SessionsInStep, 0);
  ShowForInput(*main);
  RealClick(*main->SBLayout1);  // the timetable docked below the data
  TMarcoSoluc* w = ActiveSolutionWindow();
  ASSERT_NE(w, nullptr);
  Application->MessageBoxes.clear();
  RealClick(*w->ActiveGrid);
  ASSERT_EQ(SessionsInStep, 1);  // the click rebuilt the sessions
  EXPECT_TRUE(Application->MessageBoxes.empty());
  EXPECT_EQ(Missing(merged, PlacedSessions()), std::vector<TPlaced>{});

  Menu("MSalvarDatos");
  ASSERT_EQ(ReadDataFile(saved.c_str(), false), 1);
  EXPECT_EQ(Missing(merged, PlacedSessions()), std::vector<TPlaced>{});
  EXPECT_EQ(PlacedSessions().size(), merged.size());
}

// From hour 16 the day's end cuts a column of a flexible connection and
// keeps a later one. From hour 8 the rooms, the first file's records, hold
// one class at a time in the second day's hours, where the second file
// placed two: a connected ring's later lesson can meet a full room.
INSTANTIATE_TEST_SUITE_P(Sample, MergedFileReopened,
                         ::testing::Values(TReopenCase{"FlexibleColumnCut", false, 3, "16"},
                                           TReopenCase{"RoomsOfTwoClasses", true, 1, "8"}),
                         [](const auto& info) { return std::string(info.param.what); });

// A first file that cannot be read ends the merge: the second one is not
// read, so its own fault is not told.
TEST_F(MergeCommandTest, AFirstFileThatFailsEndsTheMerge) {
  WriteBothSchools();
  Cut(morning, 5000);
  Cut(afternoon, 5000);
  MergeThroughTheMenu();
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(Application->MessageBoxes[0].Text, "Archivo incompatible.");
  EXPECT_EQ(DataLoaded, 0);
}

}  // namespace
