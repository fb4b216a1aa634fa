// Saved states of a project: complete project files beside it, named after
// it with the extension ".M01" to ".M99". Nothing else counts as a state:
// the comment companion ".MOM" and any other ".M" extension are left alone.
#pragma once

#include <string>
#include <vector>

constexpr int StateLimit = 99;

// 1..99 when the file (a name with its extension, no folder) is a state of
// the project named projectName (both compared ignoring case), else 0.
int StateNumber(const std::string& file, const std::string& projectName);

struct TStateFile {
  int Number;
  std::string Path;   // as found on disk
  long long Modified;  // seconds since the epoch
};
// The states of the project file, in the order the folder lists them;
// with listed, whether the folder could be read.
std::vector<TStateFile> ListStates(const std::string& projectPath, bool* listed = nullptr);
// The project's drive, folder and name with the extension ".M%02d".
std::string StatePath(const std::string& projectPath, int n);
// The lowest unused number; 0 when all 99 are used, -1 when the folder
// cannot be read (which numbers are used is then unknown).
int NextFreeState(const std::string& projectPath);
// The list box line of a state: "%02d   %Y-%m-%d  %H:%M:%S", local time.
std::string StateListItem(const TStateFile& state);

// State n (1..99) of the current project, or every state (n = -1).
void DeleteStates(int n);
