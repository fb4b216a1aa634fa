// Other programs started from a command line, as the system's process
// creation does it: no shell, the caller's environment and current folder.
// The first token names the program; it is searched in this program's own
// folder, then the current folder, then each folder of PATH, as given or
// without a final ".exe", the name matched without regard to case. The
// other tokens, separated by blanks, are its arguments.
#pragma once

#include <string>
#include <string_view>

// A started process; 0 stands for none.
using TProcessId = int;

// The program file the first token of a command line names; "" when none.
std::string FindProgram(std::string_view name);
// 0 when the program is not found or cannot be started.
TProcessId StartProcess(std::string_view commandLine);
// False once the process has ended; an ended process is reaped here.
bool ProcessRunning(TProcessId process);
// Ends the process at once and reaps it.
void TerminateProcess(TProcessId process);

// The folder of this program's executable.
std::string ProgramFolder();

// The process's current folder, and a change of it (Windows paths
// allowed); false when the folder does not exist.
std::string CurrentFolder();
bool SetCurrentFolder(std::string_view path);
