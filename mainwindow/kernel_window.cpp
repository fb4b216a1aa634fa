#include "mainwindow/kernel_window.h"

#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"

// Painted at once, since the work that follows holds the event loop; a
// text the line shows already is not painted again.
void TMainKernelWindow::SetStatusText(const char* text) {
  TStatusPanel* panel = form_->StatusLine->Panels(0);
  if (panel->Text() == (text ? text : "")) return;
  panel->SetText(text ? text : "");
  form_->StatusLine->Repaint();
}

void TMainKernelWindow::SetBusyCursor(bool busy) {
  Screen->SetCursor(busy ? crHourGlass : crDefault);
}

int TMainKernelWindow::MessageBox(const char* text, const char* caption, int flags) {
  return ShowMessageBox(text, caption, flags);
}

void TMainKernelWindow::SetMeterPercent(int percent) { form_->OvcMeter1->SetPercent(percent); }

void TMainKernelWindow::SetSelectionText(const char* text, const char* panelText) {
  form_->StatusLine->Panels(2)->SetText(text ? text : "");
  form_->StatusLine->Repaint();
  if (!FormInfoSesion) return;
  if (auto* label = dynamic_cast<TLabel*>(FormInfoSesion->FindComponent("LSesEditada")))
    label->SetCaption(panelText ? panelText : "");
}
