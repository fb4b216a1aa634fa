// The entry of every generation: nothing without the data window; with
// it, the incident table emptied, the window shown, and the incidents of
// the run listed afterwards.
#include <gtest/gtest.h>

#include <filesystem>

#include "generation/window/form_conf_gen_av2.h"
#include "generation/window/form_incidencias.h"
#include "generation/window/run_generation.h"
#include "kernel/rings.h"
#include "mainwindow/child_windows.h"
#include "platform/db/table.h"
#include "platform/text/cp1252.h"
#include "platform/core/message_box.h"
#include "platform/forms/real_input/real_input.h"
#include "storage/project_file.h"
#include "kernel/window_services.h"
#include "storage/data_entry_state.h"
#include "window_fixture.h"

namespace {

class RunGenerationTest : public GenerationWindowTest {
 protected:
  void TearDown() override {
    MarcoDatos = nullptr;
    GenerationWindowTest::TearDown();
  }
  // The delivered sample school, from a copy: reading a project writes its
  // configuration file beside it.
  void OpenSampleSchool() {
    const std::filesystem::path copy = start.Path() / std::filesystem::path("ejemplo.dat");
    std::filesystem::copy_file(MIRTAL_SOURCE_DIR "/data/ejemplo/instituto_ejemplo.dat", copy);
    ASSERT_EQ(ReadDataFile(copy.string().c_str(), false), 1);
    MarcoDatos = &MakeWindow();
  }
  // The generation window starts its run at once; the questions (the
  // warnings, the free texts) are answered No.
  static void PressGenerarAnsweringNo() {
    Application->OnModalShow = [](TForm& form) {
      if (form.Name == "FormGenerar") FormGenerar->BGenerar->Click();
    };
    Application->MessageBoxAnswers = {IDNO};
    HeadlessKernelWindow().Answers = {IDNO};
  }
  static int UnplacedLessons() {
    int unplaced = 0;
    for (int s = 0; s <= LastSession; ++s)
      unplaced += Sessions[s].Assignment >= 0 && Sessions[s].Assignment < AssignmentCapacity && Sessions[s].Start < 0;
    return unplaced;
  }
  void AddIncident(int assignment, const char* text) {
    auto table = Open("inciden.dbf");
    table->Append();
    table->FieldByName("NASIG")->SetAsInteger(assignment);
    table->FieldByName("TEXTO")->SetAsString(SourceText(text));
    table->Post();
  }
};

TEST_F(RunGenerationTest, ReturnsAtOnceWithoutTheDataWindow) {
  MarcoDatos = nullptr;
  RunGeneration("PonerTodas");
  EXPECT_TRUE(Application->ModalForms.empty());
  EXPECT_EQ(FormGenerar, nullptr);
}

TEST_F(RunGenerationTest, ShowsTheWindowThenOnlyTheIncidentsOfThisRun) {
  MarcoDatos = &MakeWindow();
  AddIncident(1, "De una generación anterior");
  EditedSessionAtOpen = 4;
  std::vector<std::string> gridRows;
  Application->OnModalShow = [&](TForm& form) {
    if (form.Name == "FormGenerar") {
      EXPECT_EQ(&form, static_cast<TForm*>(FormGenerar));
      EXPECT_EQ(Open("inciden.dbf")->RecordCount(), 0);
      EXPECT_EQ(AskBeforeChecks, 1);
      AddIncident(7, "No se ha podido respetar la alternancia de la asignatura MAT en el grupo 1A, "
                     "que tiene más sesiones que días libres");
      AddIncident(2, "El profesor P03 queda con menos sesiones de las pedidas");
      FormGenerar->BSalir->Click();
      return;
    }
    ASSERT_EQ(form.Name, "FormIncidencias");
    TDBGrid* grid = FormIncidencias->GridIncidencias;
    for (int r = 0; r < grid->RecordRows(); ++r) gridRows.push_back(grid->CellText(0, r));
    std::filesystem::create_directories(MIRTAL_SCREENSHOTS);
    EXPECT_TRUE(form.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormIncidencias.png"));
  };
  RunGeneration("PonerTodas");
  EXPECT_EQ(Application->ModalForms, (std::vector<std::string>{"FormGenerar", "FormIncidencias"}));
  ASSERT_EQ(gridRows.size(), 2u);
  EXPECT_EQ(gridRows[0], "El profesor P03 queda con menos sesiones de las pedidas");
  EXPECT_EQ(FormGenerar, nullptr);
  EXPECT_EQ(FormIncidencias, nullptr);
  EXPECT_EQ(EditedSessionAtOpen, -1);
  EXPECT_FALSE(DataMod->TablaConfGen->Active());
  EXPECT_EQ(&GenerationWindow(), static_cast<TGenerationWindow*>(&HeadlessGenerationWindow()));
}

TEST_F(RunGenerationTest, NoIncidentsNoIncidentsWindow) {
  MarcoDatos = &MakeWindow();
  Application->OnModalShow = [](TForm& form) { EXPECT_EQ(form.Name, "FormGenerar"); };
  RunGeneration("MoverNoCondic");
  EXPECT_EQ(Application->ModalForms, (std::vector<std::string>{"FormGenerar"}));
  EXPECT_EQ(AskBeforeChecks, 0);
}

// The delivered sample school, as the program runs it: its data pass the
// checks and a fresh run places every lesson.
TEST_F(RunGenerationTest, TheSampleSchoolPassesTheChecksAndIsPlacedCompletely) {
  ASSERT_NO_FATAL_FAILURE(OpenSampleSchool());
  PressGenerarAnsweringNo();
  RunGeneration("PonerTodas");
  EXPECT_EQ(HasErrors, 0);
  int lessons = 0;
  for (int s = 0; s <= LastSession; ++s) lessons += Sessions[s].Assignment >= 0 && Sessions[s].Assignment < AssignmentCapacity;
  EXPECT_GE(lessons, 650);
  EXPECT_EQ(UnplacedLessons(), 0);
}

// The sample school holds no free texts: its first generation asks nothing
// about keeping them, whichever way it places.
TEST_F(RunGenerationTest, TheSampleSchoolsFirstGenerationAsksNothingAboutFreeTexts) {
  for (const char* mode : {"PonerTodas", "PonerNoColocadas"}) {
    SCOPED_TRACE(mode);
    ASSERT_NO_FATAL_FAILURE(OpenSampleSchool());
    EXPECT_EQ(FreeTextCount, 0);
    HeadlessKernelWindow().Clear();
    PressGenerarAnsweringNo();
    RunGeneration(mode);
    for (const TRecordedBox& box : HeadlessKernelWindow().Boxes)
      EXPECT_EQ(box.Text.find("textos libres"), std::string::npos) << box.Text;
    EXPECT_EQ(UnplacedLessons(), 0);
    std::filesystem::remove(start.Path() / std::filesystem::path("ejemplo.dat"));
  }
}

// "Sesiones no colocadas" used by the keyboard alone: Tab goes on to
// Generar and Return starts the run; once every session is placed again,
// Escape leaves by Salir.
TEST_F(RunGenerationTest, UnplacedSessionsAreGeneratedByTheKeyboardAlone) {
  ASSERT_NO_FATAL_FAILURE(OpenSampleSchool());
  PressGenerarAnsweringNo();
  RunGeneration("PonerTodas");
  for (int s : {0, 40, 80}) RemoveChain(s);
  ASSERT_LT(Sessions[40].Start, 0);
  SelectedSession = 0;
  bool pressedOnGenerar = false;
  Application->OnModalShow = [&](TForm& form) {
    if (form.Name != "FormGenerar") return;
    ShowForInput(form);
    for (int i = 0; i < 20 && RealFocusedControl() != FormGenerar->BGenerar; ++i) RealKey(VK_TAB);
    pressedOnGenerar = RealFocusedControl() == FormGenerar->BGenerar;
    RealKey(VK_RETURN);
    EXPECT_TRUE(FormGenerar->BSalir->Visible()) << "the run is over";
    RealKey(VK_ESCAPE);
    EXPECT_EQ(form.ModalResult(), mrCancel);
  };
  RunGeneration("PonerNoColocadas");
  EXPECT_TRUE(pressedOnGenerar);
  EXPECT_EQ(EditedSessionAtOpen, -1) << "left by Salir";
  EXPECT_EQ(UnplacedLessons(), 0);
}

// A weight configuration added in one window's dialog, by the navigator's
// "+" and typed weights, is the one the next window shows and runs with.
TEST_F(RunGenerationTest, TheConfigurationAddedIsInForceInTheNextWindow) {
  ASSERT_NO_FATAL_FAILURE(OpenSampleSchool());
  PressGenerarAnsweringNo();
  RunGeneration("PonerTodas");
  const std::string added = "Prueba huecos y alternancia (70,30,20,60,10)";
  Application->OnModalShow = [&](TForm& form) {
    ShowForInput(form);
    if (form.Name == "FormConfGenAv2") {
      RealClick(*FormConfGenAv2->DBNavigator->Button(nbInsert));
      RealClick(*FormConfGenAv2->DBEditDescrip);
      RealType(added);
      const std::pair<TDBSpinEdit*, const char*> weights[] = {
          {FormConfGenAv2->DBSpinHuecos, "70"}, {FormConfGenAv2->DBSpinProhib, "30"},
          {FormConfGenAv2->DBSpinPrefer, "20"}, {FormConfGenAv2->DBSpinAlter, "60"},
          {FormConfGenAv2->DBSpinPonder, "10"}};
      for (const auto& [spin, value] : weights) {
        RealClick(*spin);
        RealKey(VK_HOME);
        RealKey(VK_END, ssShift);
        RealType(value);
      }
      RealClick(*FormConfGenAv2->BOK);
      return;
    }
    ASSERT_EQ(form.Name, "FormGenerar");
    if (!FormGenerar->CBGenAvanzada->Checked()) RealClick(*FormGenerar->CBGenAvanzada);
    RealClick(*FormGenerar->BConfGenAv);
    ShowForInput(form);
    EXPECT_EQ(Cp1252ToUtf8(FormGenerar->wwDBEditConfGen->Lines()[0]), added);
    RealClick(*FormGenerar->BSalir);
  };
  RunGeneration("PonerTodas");

  for (int s : {0, 40, 80}) RemoveChain(s);
  std::string shown;
  Application->OnModalShow = [&](TForm& form) {
    ASSERT_EQ(form.Name, "FormGenerar");
    ShowForInput(form);
    shown = Cp1252ToUtf8(FormGenerar->wwDBEditConfGen->Lines()[0]);
    RealClick(*FormGenerar->BGenerar);
    RealClick(*FormGenerar->BSalir);
  };
  RunGeneration("PonerNoColocadas");
  EXPECT_EQ(shown, added);
  EXPECT_EQ(AdvancedGeneration, 1);
  EXPECT_EQ((std::vector<int>{WeightGaps, WeightProhib, WeightPrefer, WeightAlter, WeightPonder}),
            (std::vector<int>{70, 30, 20, 60, 10}));
  EXPECT_EQ(UnplacedLessons(), 0);
}

// A school opened without a timetable: its sessions are built as the run
// starts, and "Sesiones no colocadas" places all of them, not only those
// numbered below the list that stood before.
TEST_F(RunGenerationTest, UnplacedSessionsOfASchoolWithoutTimetableAreAllPlaced) {
  ASSERT_NO_FATAL_FAILURE(OpenSampleSchool());
  const int before = LastSession;
  PressGenerarAnsweringNo();
  RunGeneration("PonerNoColocadas");
  ASSERT_GT(LastSession, before);
  EXPECT_EQ(UnplacedLessons(), 0);
}

}  // namespace
