/*
 * Routes the kernel's requests to the user interface through one replaceable window object.
 * KernelWindow looks up the installed object on each call and falls back to a static recorder,
 * which stores what it is told and takes message-box answers from a queue. The out-of-memory
 * report takes the same route.
 */
#include "kernel/window_services.h"

#include <cstring>

#include "kernel/text_lookup.h"
#include "platform/core/message_box.h"
#include "platform/text/cp1252.h"

char CaptionAttention[50] = "Atenci\xF3n";
char CaptionWarning[50] = "Advertencia";
char CaptionInformation[50] = "Informaci\xF3n";

namespace {

THeadlessKernelWindow headless;
TKernelWindow* installed = nullptr;

int DefaultAnswer(int flags) {
  const int buttons = flags & MB_BUTTONMASK;
  return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

// A std::string must not be built from a null pointer, so null is recorded as empty text.
std::string TextOf(const char* text) { return text ? text : ""; }

}  // namespace

void THeadlessKernelWindow::SetStatusText(const char* text) {
  StatusText = TextOf(text);
  StatusTexts.push_back(StatusText);
}

void THeadlessKernelWindow::SetBusyCursor(bool busy) { Busy = busy; }

int THeadlessKernelWindow::MessageBox(const char* text, const char* caption, int flags) {
  Boxes.push_back({TextOf(text), TextOf(caption), flags});
  if (Answers.empty()) return DefaultAnswer(flags);
  const int answer = Answers.front();
  Answers.pop_front();
  return answer;
}

void THeadlessKernelWindow::SetMeterPercent(int percent) { MeterPercent = percent; }

void THeadlessKernelWindow::SetSelectionText(const char* text, const char*) { SelectionText = TextOf(text); }

void THeadlessKernelWindow::Clear() { *this = THeadlessKernelWindow(); }

TKernelWindow& KernelWindow() { return installed ? *installed : headless; }

TKernelWindow* SetKernelWindow(TKernelWindow* w) {
  // Taken before the switch, so passing it back later restores the earlier window; it is the
  // headless object's address, not null, when none was installed.
  TKernelWindow* previous = &KernelWindow();
  installed = w;
  return previous;
}

THeadlessKernelWindow& HeadlessKernelWindow() { return headless; }

void ShowOutOfMemory(const char* place) {
  LookupText("SMemoriaInsuf", "MEMORIA INSUFICIENTE ", TextBuffer);
  const std::string where = SourceText(place);
  const std::size_t used = std::strlen(TextBuffer);
  // The 21-character default leaves 478 for the place; strncat's terminator takes the reserved
  // last byte.
  const std::size_t room = TextBufferSize - 1 - used;
  std::strncat(TextBuffer, where.c_str(), room);
  KernelWindow().MessageBox(TextBuffer, CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
}
