#include "solution/window/window_command.h"

namespace {

int Depth = 0;
TMarcoSoluc* Window = nullptr;

}  // namespace

// A command started inside another is part of it: the window stays the
// outer one's.
TWindowCommand::TWindowCommand(TMarcoSoluc* window) {
  if (Depth++ == 0) Window = window;
}

TWindowCommand::~TWindowCommand() {
  if (--Depth == 0) Window = nullptr;
}

TMarcoSoluc* CommandWindow() { return Window; }

bool CommandRunning() { return Depth > 0; }
