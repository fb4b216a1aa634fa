/*
 * Puts a looked-up text and its suffix on the status line with the busy cursor; one end call
 * undoes any number of starts.
 */
#include "kernel/busy_status.h"

#include <string>

#include "kernel/text_lookup.h"
#include "kernel/window_services.h"

void ShowBusyStatus(const TStatusText& text, const char* suffix) {
  std::string shown = LookupText(text.Key, text.Default, nullptr);
  shown += suffix ? suffix : "";
  KernelWindow().SetStatusText(shown.c_str());
  KernelWindow().SetBusyCursor(true);
}

void EndBusyStatus() {
  KernelWindow().SetStatusText("");
  KernelWindow().SetBusyCursor(false);
}
