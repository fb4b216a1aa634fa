#include "mainwindow/kernel_window.h"

#include "mainwindow/main_form.h"
#include "platform/forms/application.h"

void TMainKernelWindow::SetStatusText(const char* text) {
  form_->StatusLine->Panels(0)->SetText(text ? text : "");
  form_->StatusLine->Repaint();
}

void TMainKernelWindow::SetBusyCursor(bool busy) {
  Screen->SetCursor(busy ? crHourGlass : crDefault);
}

int TMainKernelWindow::MessageBox(const char* text, const char* caption, int flags) {
  return ShowMessageBox(text, caption, flags);
}

void TMainKernelWindow::SetMeterPercent(int percent) { form_->OvcMeter1->SetPercent(percent); }

void TMainKernelWindow::SetSelectionText(const char* text) {
  form_->StatusLine->Panels(2)->SetText(text ? text : "");
  form_->StatusLine->Repaint();
}
