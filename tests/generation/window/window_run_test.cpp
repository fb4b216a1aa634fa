// The generation window around a real run on a small generated school:
// what it refuses while the run goes on, what still acts, the progress it
// shows, and its picture in the middle of the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/school_generator.h"
#include "generation/run_loops.h"
#include "generation/search_fixture.h"
#include "generation/window/form_generar.h"
#include "generation/window/run_generation.h"
#include "kernel/difficulty_order.h"
#include "kernel/key_resolution.h"
#include "kernel/session_building.h"
#include "platform/core/clock.h"
#include "platform/forms/application.h"
#include "platform/forms/timer.h"
#include "platform/system/scoped_temp_folder.h"
#include "tests/generation/small_school.h"

namespace fs = std::filesystem;

namespace {

class WindowRunTest : public SearchTest {
 protected:
  TScopedTempFolder folder;
  fs::path previousFolder;
  std::unique_ptr<TFormGenerar> form;

  void SetUp() override {
    SearchTest::SetUp();
    previousFolder = fs::current_path();
    fs::current_path(folder.Path());
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    SetTestClock();
    StopSeconds = 10;
    MaxMinutesPerSession = 0;
    StoppedByUser = 0;
    StopStamp = NoStopStamp;
    BuildSchoolSessions();
    PrepareGenerationRun("PonerTodas");
    SeedRandom(12345);
    form = std::make_unique<TFormGenerar>(nullptr);
    form->SetYieldInterval(0);
  }
  void TearDown() override {
    form.reset();
    Application->ClearScript();
    UseRealClock();
    fs::current_path(previousFolder);
    StopSeconds = 10;
    MaxMinutesPerSession = 0;
    SearchTest::TearDown();
  }
  // Resumes the placement loop with a hook run at every yield.
  void ResumeRun(std::function<void()> atYield) {
    ModeName = "PonerTodas";
    GenerationState = RunStop;
    LoopResumeSession = LastSession;
    Application->OnProcessMessages = std::move(atYield);
    form->BGenerar->Click();
    Application->OnProcessMessages = nullptr;
  }
};

// Generar and the automatic restart start nothing inside a run; Parar,
// Saltar and the per-session limit still reach it.
TEST_F(WindowRunTest, OnlyNewStartsAreRefusedDuringARun) {
  bool checked = false;
  ResumeRun([&] {
    if (checked) return;
    checked = true;
    EXPECT_TRUE(form->Running());
    EXPECT_TRUE(form->BParar->Visible());
    const int session = CurrentSession;
    form->BGenerarClick(form.get());
    EXPECT_EQ(CurrentSession, session);
    EXPECT_EQ(GenerationState, RunGoing);
    StopStamp = 1e-9;
    AdvanceClock(20000);
    ServiceTimers();
    EXPECT_NE(StopStamp, NoStopStamp);  // the restart left it alone
    EXPECT_EQ(GenerationState, RunGoing);
    MaxMinutesPerSession = 1;
    AdvanceClock(61000);
    ServiceTimers();
    EXPECT_EQ(GenerationState, RunSkip);  // the limit still skips
    EXPECT_FALSE(form->BParar->Visible());
    MaxMinutesPerSession = 0;
    StopStamp = NoStopStamp;
    form->BPararClick(form.get());
  });
  EXPECT_TRUE(checked);
  EXPECT_FALSE(form->Running());
  EXPECT_EQ(GenerationState, RunStop);
  EXPECT_EQ(StoppedByUser, 1);
  EXPECT_TRUE(form->BGenerar->Visible());
}

// The search reports its memory at every candidate; the figure follows
// with the window's event passes, and the last one shows when the run
// returns.
TEST_F(WindowRunTest, MemoryFigureFollowsTheEventPasses) {
  form->SetYieldInterval(60000);
  SearchMemory = 5;
  form->ProcessGenerationMessages(true);
  EXPECT_EQ(form->labMemDisp->Caption(), "500");
  SearchMemory = 7;
  form->ProcessGenerationMessages(true);
  EXPECT_EQ(form->labMemDisp->Caption(), "500");
  ModeName = "Ninguno";
  GenerationState = RunStop;
  form->BGenerar->Click();
  EXPECT_EQ(form->labMemDisp->Caption(), "700");
  SearchMemory = 0;
}

// A fresh run's first session shows the total, its number and every
// session below it as still unplaced; other modes count the unplaced.
TEST_F(WindowRunTest, ProgressCounters) {
  ModeName = "PonerTodas";
  form->ShowGenerationProgress(LastSession);
  EXPECT_EQ(form->labTotSes->Caption(), std::to_string(LastSession + 1));
  EXPECT_EQ(form->labActSes->Caption(), std::to_string(LastSession + 1));
  EXPECT_EQ(form->labSinColSes->Caption(), std::to_string(LastSession));
  EXPECT_EQ(form->labCombEncontradas->Caption(), "0");
  EXPECT_NE(form->labTextoGen->Caption().find("G E N E R A N D O"), std::string::npos);

  int unplaced = 0;
  for (int s = 0; s <= LastSession; ++s) {
    if (s % 3 == 0) Sessions[s].Start = 0;  // taken as placed; only counted here
    if (Sessions[s].Start == -1 && Sessions[s].Assignment < AssignmentCapacity) ++unplaced;
  }
  ModeName = "PonerNoColocadas";
  RegeneratingRun = 1;
  form->ShowGenerationProgress(5);
  EXPECT_EQ(form->labSinColSes->Caption(), std::to_string(unplaced));
  EXPECT_NE(form->labTextoGen->Caption().find("R E G E N E R A N D O"), std::string::npos);
  RegeneratingRun = 0;
  for (int s = 0; s <= LastSession; s += 3) Sessions[s].Start = -1;
}

// "Tiempo total" times the run: nothing while the window waits for
// Generar, the run's time through to its end, and no more after it.
TEST_F(WindowRunTest, TotalTimeCountsTheRunFromGenerarToItsEnd) {
  AdvanceClock(30000);
  ServiceTimers();
  EXPECT_EQ(form->OvcClockTotal->ElapsedText(), "00:00:00");
  bool advanced = false;
  ResumeRun([&] {
    if (advanced) return;
    advanced = true;
    AdvanceClock(5000);
  });
  ASSERT_NE(form->labTextoGen->Caption().find("F I N"), std::string::npos);
  EXPECT_FALSE(form->OvcClockTotal->Running());
  EXPECT_EQ(form->OvcClockTotal->ElapsedText(), "00:00:05");
  AdvanceClock(60000);
  ServiceTimers();
  EXPECT_EQ(form->OvcClockTotal->ElapsedText(), "00:00:05");
}

TEST_F(WindowRunTest, PictureOfTheWindowDuringARun) {
  fs::create_directories(MIRTAL_SCREENSHOTS);
  // The groups' rows of the mini-grid, as the group table would give them.
  MiniGridGroups.clear();
  for (int g = 0; g < GroupCount; ++g) MiniGridGroups.push_back(g);
  MiniGridRows = GroupCount;
  form->DGCuadritos->SetRowCount(GroupCount);
  form->DGCuadritos->SetBounds(2 + (210 - 90) / 2, 2 + (141 - 3 * GroupCount) / 2, 90, 3 * GroupCount);
  for (int i = 0; i < SubjectNameCount; ++i) SubjectNames[i].BackColor = 0x40A0E0 + 0x1520 * i;
  bool saved = false;
  int yields = 0;
  ResumeRun([&] {
    if (++yields < 400) return;
    form->Repaint();
    saved = form->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormGenerar.png");
    form->BParar->Click();
    Application->OnProcessMessages = nullptr;
  });
  EXPECT_TRUE(saved);
}

}  // namespace
