// The kernel's window services on the main window: status text in panel 0
// of StatusLine, the selection in panel 2 (and in the session panel), the hourglass, the application's message box, the meter.
#pragma once

#include "kernel/window_services.h"

class TMainForm;

class TMainKernelWindow : public TKernelWindow {
 public:
  explicit TMainKernelWindow(TMainForm* form) : form_(form) {}
  void SetStatusText(const char* text) override;
  void SetBusyCursor(bool busy) override;
  int MessageBox(const char* text, const char* caption, int flags) override;
  void SetMeterPercent(int percent) override;
  void SetSelectionText(const char* text, const char* panelText) override;

 private:
  TMainForm* form_;
};
