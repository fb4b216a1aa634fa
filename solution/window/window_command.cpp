#include "solution/window/window_command.h"

#include "platform/forms/input_count.h"

namespace {

int Depth = 0;
TMarcoSoluc* Window = nullptr;
// The user's inputs counted when the last command ended.
bool Ended = false;
unsigned long EndedAt = 0;

}  // namespace

// A command started inside another is part of it: the window stays the
// outer one's.
TWindowCommand::TWindowCommand(TMarcoSoluc* window) {
  if (Depth++ == 0) Window = window;
}

TWindowCommand::~TWindowCommand() {
  if (--Depth > 0) return;
  Window = nullptr;
  Ended = true;
  EndedAt = UserInputCount();
}

TMarcoSoluc* CommandWindow() { return Window; }

bool CommandRunning() { return Depth > 0; }

bool ActivationFromCommand() { return Depth > 0 || (Ended && EndedAt == UserInputCount()); }
