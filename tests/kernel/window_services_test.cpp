/*
 * Checks the message, status, cursor and meter services that kernel code reaches through
 * KernelWindow(). With no window installed, calls go to a headless one that records them and
 * answers message boxes from a script. SetKernelWindow swaps the target and returns the previous
 * one, and null brings the headless window back. Both the installed window and the headless
 * records are shared state, so the fixture resets them around each test.
 */
#include "kernel/window_services.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/text_lookup.h"
#include "platform/core/message_box.h"

namespace {

class WindowServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { HeadlessKernelWindow().Clear(); }
  void TearDown() override {
    // Uninstalls first, so a window local to a test is not left as the target.
    SetKernelWindow(nullptr);
    HeadlessKernelWindow().Clear();
  }
};

TEST_F(WindowServicesTest, CaptionsHoldCp1252Text) {
  EXPECT_STREQ(CaptionAttention, "Atenci\xF3n");
  EXPECT_STREQ(CaptionWarning, "Advertencia");
  EXPECT_STREQ(CaptionInformation, "Informaci\xF3n");
}

TEST_F(WindowServicesTest, ShowOutOfMemoryShowsTheTextAndThePlace) {
  ShowOutOfMemory("EN NUMERAR 5");

  const auto& boxes = HeadlessKernelWindow().Boxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "MEMORIA INSUFICIENTE EN NUMERAR 5");
  EXPECT_EQ(boxes[0].Caption, "Atenci\xF3n");
  EXPECT_EQ(boxes[0].Flags, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_STREQ(TextBuffer, "MEMORIA INSUFICIENTE EN NUMERAR 5");
}

TEST_F(WindowServicesTest, ShowOutOfMemoryKeepsTheBufferBounded) {
  const std::string place(800, 'p');

  ShowOutOfMemory(place.c_str());

  // The fixed words and their space take 21 characters, leaving room for 478 of the 800.
  EXPECT_EQ(HeadlessKernelWindow().Boxes.at(0).Text.size(), 499u);
}

TEST_F(WindowServicesTest, HeadlessBoxesAnswerFromTheScriptThenTheirDefault) {
  auto& window = HeadlessKernelWindow();
  // Answers are used up in order; once they run out, the button set decides the reply and the icon
  // bits make no difference.
  window.Answers = {IDNO, IDCANCEL};

  EXPECT_EQ(KernelWindow().MessageBox("a", "c", MB_YESNO), IDNO);
  EXPECT_EQ(KernelWindow().MessageBox("b", "c", MB_OKCANCEL), IDCANCEL);
  struct TCase {
    int Flags;
    int Answer;
  };
  const TCase defaults[] = {{MB_OK, IDOK},
                            {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
                            {MB_YESNO | MB_ICONQUESTION, IDYES},
                            {MB_YESNOCANCEL, IDYES}};
  for (const auto& c : defaults) EXPECT_EQ(KernelWindow().MessageBox("d", "c", c.Flags), c.Answer);
  // Two scripted boxes plus the four from the table: scripted answers are recorded too.
  EXPECT_EQ(window.Boxes.size(), 6u);
  EXPECT_EQ(window.Boxes[1].Text, "b");
}

TEST_F(WindowServicesTest, HeadlessRecordsStatusCursorAndMeter) {
  KernelWindow().SetStatusText(" - Trabajando . . .");
  KernelWindow().SetStatusText("");
  KernelWindow().SetBusyCursor(true);
  KernelWindow().SetMeterPercent(40);

  const auto& window = HeadlessKernelWindow();
  EXPECT_EQ(window.StatusTexts, (std::vector<std::string>{" - Trabajando . . .", ""}));
  EXPECT_EQ(window.StatusText, "");
  EXPECT_TRUE(window.Busy);
  EXPECT_EQ(window.MeterPercent, 40);
}

class TCountingWindow : public TKernelWindow {
 public:
  void SetStatusText(const char*) override {}
  void SetBusyCursor(bool) override {}
  // The comma operator counts the box first and then answers Cancel.
  int MessageBox(const char*, const char*, int) override { return ++boxes, IDCANCEL; }
  void SetMeterPercent(int) override {}
  void SetSelectionText(const char*, const char*) override {}
  int boxes = 0;
};

TEST_F(WindowServicesTest, AnInstalledWindowReplacesTheHeadlessOne) {
  TCountingWindow real;

  // The headless window is reported as the previous one even though nobody installed it
  // explicitly.
  EXPECT_EQ(SetKernelWindow(&real), &HeadlessKernelWindow());
  ShowOutOfMemory("EN LEER 2");
  EXPECT_EQ(real.boxes, 1);
  EXPECT_TRUE(HeadlessKernelWindow().Boxes.empty());

  EXPECT_EQ(SetKernelWindow(nullptr), &real);
  EXPECT_EQ(&KernelWindow(), &HeadlessKernelWindow());
}

}  // namespace
