// What the kernel asks of the user interface. The main window installs
// the real implementation; the default records every call and answers
// message boxes from a script, so the kernel runs without any window.
#pragma once

#include <deque>
#include <string>
#include <vector>

class TKernelWindow {
 public:
  virtual ~TKernelWindow() = default;
  virtual void SetStatusText(const char* text) = 0;  // CP1252; "" clears
  virtual void SetBusyCursor(bool busy) = 0;
  // flags and results as platform/core/message_box.h defines them
  virtual int MessageBox(const char* text, const char* caption, int flags) = 0;
  virtual void SetMeterPercent(int percent) = 0;
  // The description of the current selection, CP1252: one line for the
  // status line's panel 2, and its lines for the session panel.
  virtual void SetSelectionText(const char* text, const char* panelText) = 0;
};

struct TRecordedBox {
  std::string Text;     // CP1252
  std::string Caption;  // CP1252
  int Flags;
};

class THeadlessKernelWindow : public TKernelWindow {
 public:
  void SetStatusText(const char* text) override;
  void SetBusyCursor(bool busy) override;
  int MessageBox(const char* text, const char* caption, int flags) override;
  void SetMeterPercent(int percent) override;
  void SetSelectionText(const char* text, const char* panelText) override;
  // Forgets the records and the answers left (tests start from here).
  void Clear();

  // Answers given in order; when none is left a box answers its default
  // button (OK, Yes).
  std::deque<int> Answers;
  std::vector<TRecordedBox> Boxes;
  std::vector<std::string> StatusTexts;
  std::string StatusText;
  bool Busy = false;
  int MeterPercent = 0;
  std::string SelectionText;
};

// The installed implementation; never null (the headless one by default).
TKernelWindow& KernelWindow();
// Installs w (null restores the headless default); returns the one that
// was in use.
TKernelWindow* SetKernelWindow(TKernelWindow* w);
THeadlessKernelWindow& HeadlessKernelWindow();

// Message-box titles, reloaded by the main window on activation.
extern char CaptionAttention[50];
extern char CaptionWarning[50];
extern char CaptionInformation[50];

void ShowOutOfMemory(const char* place);
