// The generation window's create handler and its run control driven by
// the frozen clock: stop, skip, the automatic restart and the
// per-session limit.
#include <gtest/gtest.h>

#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "platform/db/table.h"
#include "window_fixture.h"

namespace {

bool RunningButtons(const TFormGenerar& f) {
  return f.BParar->Visible() && f.BSigSes->Visible() && !f.BGenerar->Visible() && !f.BSalir->Visible();
}
bool StoppedButtons(const TFormGenerar& f) {
  return !f.BParar->Visible() && !f.BSigSes->Visible() && f.BGenerar->Visible() && f.BSalir->Visible();
}

TEST_F(GenerationWindowTest, CreateStartsAFreshWindowAndInstallsItForTheRun) {
  LastSession = 41;
  SelectedSession = 7;
  Potencia = 4;
  MaxMinutesPerSession = 3;
  StopSeconds = 25;
  GenerationState = RunStop;
  SearchMemory = 99;
  TFormGenerar& f = OpenWindow();
  EXPECT_EQ(&GenerationWindow(), static_cast<TGenerationWindow*>(&f));
  EXPECT_EQ(f.TrackBarPotencia->Position(), 4);
  EXPECT_EQ(f.EdTiempoMaxSesion->IntValue(), 3);
  EXPECT_EQ(f.EdTiempoParada->IntValue(), 25);
  EXPECT_TRUE(StoppedButtons(f));
  EXPECT_EQ(GenerationState, RunGoing);
  EXPECT_EQ(SearchMemory, 0);
  EXPECT_EQ(CurrentSession, 41);
  EXPECT_EQ(LoopResumeSession, 41);
  EXPECT_EQ(EditedSessionAtOpen, 7);
  EXPECT_EQ(f.labMemDisp->Caption(), "0");
  EXPECT_TRUE(DataMod->TablaConfGen->Active());
  form.reset();
  EXPECT_EQ(&GenerationWindow(), static_cast<TGenerationWindow*>(&HeadlessGenerationWindow()));
  SelectedSession = -1;
}

// More group rows than the model has room for: the list stops at the
// capacity, and the grid keeps its 3-pixel cells centred.
TEST_F(GenerationWindowTest, MiniGridRowsFollowTheGroupTableUpToTheCapacity) {
  const int capacity = GroupCapacity;
  GroupCapacity = 3;
  {
    auto groups = Open("grup.dbf");
    for (int id : {2, 0, 9, 1, 0, 2}) {
      groups->Append();
      groups->FieldByName("ID")->SetAsInteger(id);
      groups->Post();
    }
  }
  DataMod->TablaGrup->Open();
  TFormGenerar& f = OpenWindow();
  EXPECT_EQ(MiniGridRows, 3);
  ASSERT_EQ(MiniGridGroups.size(), 3u);
  EXPECT_EQ(f.DGCuadritos->RowCount(), 3);
  EXPECT_EQ(f.DGCuadritos->ColCount(), DayCount * HourCount);
  EXPECT_EQ(f.DGCuadritos->Width(), DayCount * HourCount * 3);
  EXPECT_EQ(f.DGCuadritos->Height(), 9);
  EXPECT_EQ(f.DGCuadritos->Left(), 2 + (210 - DayCount * HourCount * 3) / 2);
  EXPECT_EQ(f.DGCuadritos->Top(), 2 + (141 - 9) / 2);
  form.reset();
  GroupCapacity = capacity;
}

TEST_F(GenerationWindowTest, StopAndSkip) {
  TFormGenerar& f = OpenWindow();
  f.ShowButtons(TGenButtons::Running);
  StopStamp = 0.5;
  f.BParar->Click();
  EXPECT_EQ(GenerationState, RunStop);
  EXPECT_EQ(StoppedByUser, 1);
  EXPECT_EQ(StopStamp, NoStopStamp);
  EXPECT_FALSE(f.OvcClockSesion->Running());
  EXPECT_TRUE(StoppedButtons(f));

  f.ShowButtons(TGenButtons::Running);
  f.BSigSes->Click();
  EXPECT_EQ(GenerationState, RunSkip);
  EXPECT_TRUE(StoppedButtons(f));
}

// A run that stopped on a session resumes by itself once the pause has
// passed; the move modes wait one second; Parar blocks it. The pause is
// counted in seconds, so values beyond a minute work, and a stop in the
// clock's first millisecond is a stop like any other.
TEST_F(GenerationWindowTest, AutomaticRestartAfterThePause) {
  struct Case {
    int placing, stopSeconds, stoppedByUser, stopAt, quietFor, restartBy;
  } cases[] = {{1, 10, 0, 2000, 10000, 11200},
               {0, 10, 0, 2000, 1000, 2200},
               {1, 100, 0, 2000, 100000, 101200},
               {1, 10, 1, 2000, 30000, -1},
               {1, 10, 0, 0, 10000, 11200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stopSeconds << " s, stopped at " << c.stopAt << " ms");
    TFormGenerar& f = OpenWindow();
    f.OvcClockTotal->Start();  // as the run's start does
    StopSeconds = c.stopSeconds;
    PlacingMode = c.placing;
    StoppedByUser = c.stoppedByUser;
    GenerationState = RunStop;
    LoopResumeSession = 17;
    if (c.stopAt > 0) Wait(c.stopAt);
    StopStamp = f.TotalClockTime();
    Wait(c.quietFor);
    EXPECT_NE(StopStamp, NoStopStamp);
    EXPECT_TRUE(StoppedButtons(f));
    if (c.restartBy < 0) continue;
    Wait(c.restartBy - c.quietFor);
    EXPECT_EQ(StopStamp, NoStopStamp);
    EXPECT_EQ(GenerationState, RunStop);  // a resume, not a new start
    EXPECT_EQ(CurrentSession, 17);
    EXPECT_TRUE(RunningButtons(f));
  }
}

TEST_F(GenerationWindowTest, PerSessionLimitSkipsOnlyWhileTheSessionClockRuns) {
  struct Case {
    int minutes;
    bool clockRunning;
    int wait;
    int state;
  } cases[] = {{0, true, 600000, RunGoing},
               {1, true, 59000, RunGoing},
               {1, true, 61200, RunSkip},
               {1, false, 61200, RunGoing},
               {70, true, 70 * 60000 - 1000, RunGoing},
               {70, true, 70 * 60000 + 1200, RunSkip}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    TFormGenerar& f = OpenWindow();
    MaxMinutesPerSession = c.minutes;
    StoppedByUser = 1;
    GenerationState = RunGoing;
    f.ShowButtons(TGenButtons::Running);
    f.StartSessionClock();
    if (!c.clockRunning) f.StopSessionClock();
    Wait(c.wait, c.minutes > 60 ? 1000 : 100);
    EXPECT_EQ(GenerationState, c.state);
    EXPECT_EQ(RunningButtons(f), c.state == RunGoing);
  }
}

// Until Generar there is no run to time: a window left open shows no
// time and its per-session limit skips nothing.
TEST_F(GenerationWindowTest, TheClocksStandUntilARunStarts) {
  MaxMinutesPerSession = 1;
  TFormGenerar& f = OpenWindow();
  Wait(61200, 1000);
  EXPECT_FALSE(f.OvcClockTotal->Running());
  EXPECT_FALSE(f.OvcClockSesion->Running());
  EXPECT_EQ(f.OvcClockTotal->ElapsedText(), "00:00:00");
  EXPECT_EQ(f.OvcClockSesion->ElapsedText(), "00:00:00");
  EXPECT_EQ(GenerationState, RunGoing);
  EXPECT_TRUE(StoppedButtons(f));
}

TEST_F(GenerationWindowTest, SalirClearsTheEditedSessionAndEndsWithCancel) {
  TFormGenerar& f = OpenWindow();
  EditedSessionAtOpen = 5;
  f.BSalir->Click();
  EXPECT_EQ(EditedSessionAtOpen, -1);
  EXPECT_EQ(f.ModalResult(), mrCancel);
}

}  // namespace
