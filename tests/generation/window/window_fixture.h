// The generation window on the data module's tables, with a frozen clock
// and a scripted application.
#pragma once

#include <memory>

#include "dataentry/data_window_fixture.h"
#include "generation/conditions.h"
#include "generation/run_control.h"
#include "generation/window/form_generar.h"
#include "platform/core/clock.h"
#include "platform/forms/application.h"

// Sets the generation window's tests on top of the data window's fixture: SetUp keeps the run
// settings in saved_ and gives the run a known start, OpenWindow builds the window, and Wait
// drives its timers through the test clock. A derived fixture that overrides SetUp or TearDown has
// to call these.
class GenerationWindowTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    SetTestClock();
    // Filled by position, so the order must match the fields of saved_.
    saved_ = {Potencia, MaxMinutesPerSession, StopSeconds, AdvancedGeneration, ShowChanges, HalfHourStarts,
              WeightGaps, WeightProhib, WeightPrefer, WeightAlter, WeightPonder};
    MaxMinutesPerSession = 0;
    StopSeconds = 10;
    StopStamp = NoStopStamp;
    StoppedByUser = 0;
    PlacingMode = 1;
    ModeName = "Ninguno";
  }
  void TearDown() override {
    // The window goes while the application script, test clock and tables are still in place.
    form.reset();
    Application->ClearScript();
    UseRealClock();
    Potencia = static_cast<signed char>(saved_.potencia);
    MaxMinutesPerSession = saved_.minutes;
    StopSeconds = saved_.seconds;
    AdvancedGeneration = saved_.advanced;
    ShowChanges = static_cast<unsigned char>(saved_.changes);
    HalfHourStarts = saved_.halfHour;
    WeightGaps = saved_.gaps, WeightProhib = saved_.prohib, WeightPrefer = saved_.prefer;
    WeightAlter = saved_.alter, WeightPonder = saved_.ponder;
    DataWindowTest::TearDown();
  }

  TFormGenerar& OpenWindow() {
    // Assignment alone would destroy the old window after the new one had installed itself as the
    // run's window.
    form.reset();
    form = std::make_unique<TFormGenerar>(nullptr);
    return *form;
  }
  // Moves the clock on and lets the timers run.
  static void Wait(int milliseconds, int step = 100) {
    // Whole steps only: Wait(250) advances 300 ms here, then 1 more below.
    for (int done = 0; done < milliseconds; done += step) {
      AdvanceClock(step);
      Application->ProcessMessages();
    }
    AdvanceClock(1);
    Application->ProcessMessages();
  }

  std::unique_ptr<TFormGenerar> form;

 private:
  struct {
    int potencia, minutes, seconds, advanced, changes, halfHour;
    int gaps, prohib, prefer, alter, ponder;
  } saved_{};
};
