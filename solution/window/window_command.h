// A command of a solution window or of the session panel, from its start
// to its end. It takes what it acts on (the session or text to place, the
// cell, the room chosen) when it starts; the dialogs it shows give the
// activation back to the window they came from, and an activation while a
// command runs, of that window or any other, selects nothing.
#pragma once

class TMarcoSoluc;

class TWindowCommand {
 public:
  explicit TWindowCommand(TMarcoSoluc* window);
  ~TWindowCommand();
  TWindowCommand(const TWindowCommand&) = delete;
  TWindowCommand& operator=(const TWindowCommand&) = delete;
};

// The window the outermost command running began in; null when none runs.
TMarcoSoluc* CommandWindow();
// True while a command runs.
bool CommandRunning();
// True while a command runs and, after one that asked the user something,
// until the user's next key or press: an activation then is the window
// system's answer to the command's dialogs (it may hand the activation to
// another window as they close), not the user's choice of a window.
bool ActivationFromCommand();
