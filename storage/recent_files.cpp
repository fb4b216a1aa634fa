/*
 * Keeps the recent project paths in RecentFiles, older ones toward slot 0, and hands them to the
 * main window and the configuration file. UpdateHistory enters the current path through Enter or,
 * if it is already the newest, renews its spelling. Enter and TidyRecentFiles remove duplicates
 * after shifting, since a shift past an empty slot leaves a copy behind.
 */
#include "storage/recent_files.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "storage/config_file.h"
#include "storage/seams.h"
#include "storage/settings.h"

namespace {

constexpr int Newest = 4;  // the last slot shown

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(Cp1252Lower(static_cast<unsigned char>(c)));
  return text;
}

bool SameIgnoringCase(const char* a, const std::string& b) { return Lower(a) == Lower(b); }

void SetSlot(int i, const std::string& text) {
  std::memset(RecentFiles[i], 0, sizeof RecentFiles[i]);
  // Copies at most one byte less than the slot, so the zeroed last byte stays as terminator and a
  // longer path is cut.
  std::strncpy(RecentFiles[i], text.c_str(), sizeof RecentFiles[i] - 1);
}

void ClearSlot(int i) { std::memset(RecentFiles[i], 0, sizeof RecentFiles[i]); }

std::string_view Slot(int i) {
  const char* text = RecentFiles[i];
  return {text, strnlen(text, sizeof RecentFiles[i])};
}

bool SameSlots(int a, int b) { return Slot(a) == Slot(b); }

// Of two equal entries among the shown slots the later one goes.
void RemoveDuplicates() {
  for (int i = 0; i <= Newest; ++i)
    for (int j = i + 1; j <= Newest; ++j)
      if (RecentFiles[i][0] && SameSlots(i, j)) ClearSlot(j);
}

void Enter(const std::string& path) {
  // Slot 4 is left out, since UpdateHistory calls this only when slot 4 holds another path.
  for (int i = 0; i < Newest; ++i)
    if (SameIgnoringCase(RecentFiles[i], path)) ClearSlot(i);
  RemoveDuplicates();
  // Entering C into A B C D E empties slot 2; the shift gives B B D E in slots 0 to 3,
  // RemoveDuplicates clears the second B, and C goes to slot 4: B, empty, D, E, C.
  for (int i = 0; i <= Newest; ++i)
    if (RecentFiles[i + 1][0] && !SameSlots(i + 1, i))
      std::memcpy(RecentFiles[i], RecentFiles[i + 1], sizeof RecentFiles[i]);
  RemoveDuplicates();
  SetSlot(Newest, path);
}

}  // namespace

void ShowRecentFiles() {
  std::vector<std::string> captions;
  for (int i = Newest; i >= 0; --i)
    if (RecentFiles[i][0]) captions.emplace_back(RecentFiles[i]);
  StorageWindow().ShowRecentFiles(captions);
}

std::string FolderOfFile(const std::string& path) {
  const TPathParts parts = SplitPath(path);
  std::string folder = parts.Drive + parts.Folder;
  if (folder.size() > parts.Drive.size() + 1) folder.pop_back();
  return folder;
}

void TidyRecentFiles() {
  // Clears first, so that the path moving from slot 5 to slot 4 is not listed twice, in whatever
  // case.
  for (int i = 0; i <= Newest; ++i)
    if (SameIgnoringCase(RecentFiles[i], RecentFiles[RecentFileSlots - 1])) ClearSlot(i);
  for (int i = 0; i <= Newest; ++i)
    if (RecentFiles[i + 1][0]) std::memcpy(RecentFiles[i], RecentFiles[i + 1], sizeof RecentFiles[i]);
  RemoveDuplicates();
}

// A project never written (a new one before its first save) is not a file
// to open again. Names keep their case: a saved state takes the
// project's name as the list gives it back.
void UpdateHistory() {
  if (!CurrentDataPath.empty() && FileExists(ResolvePath(CurrentDataPath))) {
    if (!SameIgnoringCase(RecentFiles[Newest], CurrentDataPath))
      Enter(CurrentDataPath);
    else
      SetSlot(Newest, CurrentDataPath);
  }
  ShowRecentFiles();
  DataFolder = FolderOfFile(CurrentDataPath);
  WriteConfig(1);
}

std::string RecentFileOnDisk(const std::string& path) {
  TPathParts parts = SplitPath(path);
  const TPathParts disk = SplitPath(ResolvePath(path));
  // The disk's spelling is taken only if it differs in case alone; otherwise the path comes back
  // as given.
  if (Lower(disk.Name + disk.Extension) != Lower(parts.Name + parts.Extension)) return path;
  parts.Name = disk.Name;
  parts.Extension = disk.Extension;
  return MergePath(parts);
}
