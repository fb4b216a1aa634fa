#include "solution/window/window_command.h"

#include <cstddef>

#include "platform/forms/application.h"
#include "platform/forms/input_count.h"

namespace {

int Depth = 0;
TMarcoSoluc* Window = nullptr;
// The user's inputs and the modal windows shown when the outermost
// command started.
unsigned long StartInputs = 0;
std::size_t StartModals = 0;
// The last command asked the user something, and the inputs counted when
// it ended.
bool Asked = false;
unsigned long EndedAt = 0;

std::size_t ModalsShown() { return Application ? Application->ModalForms.size() : 0; }

}  // namespace

// A command started inside another is part of it: the window stays the
// outer one's.
TWindowCommand::TWindowCommand(TMarcoSoluc* window) {
  if (Depth++ > 0) return;
  Window = window;
  Asked = false;
  StartInputs = UserInputCount();
  StartModals = ModalsShown();
}

// A command that showed a dialog or took a key or press (one of its
// dialogs') is answered by the window system as its last dialog closes.
TWindowCommand::~TWindowCommand() {
  if (--Depth > 0) return;
  Window = nullptr;
  Asked = UserInputCount() != StartInputs || ModalsShown() != StartModals;
  EndedAt = UserInputCount();
}

TMarcoSoluc* CommandWindow() { return Window; }

bool CommandRunning() { return Depth > 0; }

bool ActivationFromCommand() { return Depth > 0 || (Asked && EndedAt == UserInputCount()); }
