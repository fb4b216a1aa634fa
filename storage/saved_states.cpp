/*
 * Finds, names and deletes the numbered saved states of a project by looking at the folder itself;
 * no separate list is held. ListStates runs the names of the folder's regular files through
 * StateNumber, and its result serves both the search for a free number and the deletion of all
 * states. The path of a single state is built the other way round, from project path and number.
 * Deletion works on CurrentDataPath, while the other functions take the project from their caller.
 */
#include "storage/saved_states.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(Cp1252Lower(static_cast<unsigned char>(c)));
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

long long ModifiedTime(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_mtime) : 0;
}

std::string FolderOf(const std::string& projectPath) {
  const TPathParts parts = SplitPath(projectPath);
  // An empty result becomes ".", the current folder, because a directory iterator cannot open an
  // empty path.
  const std::string folder = ResolvePath(parts.Drive + parts.Folder);
  return folder.empty() ? "." : folder;
}

}  // namespace

int StateNumber(const std::string& file, const std::string& projectName) {
  const TPathParts parts = SplitPath(file);
  // The extension includes its dot, so ".M07" has four characters and gives 7; ".M00" gives 0 and
  // is therefore no state.
  const std::string& ext = parts.Extension;
  if (Lower(parts.Name) != Lower(projectName) || ext.size() != 4) return 0;
  if (ext[1] != 'M' && ext[1] != 'm') return 0;
  if (!IsDigit(ext[2]) || !IsDigit(ext[3])) return 0;
  return (ext[2] - '0') * 10 + (ext[3] - '0');
}

std::vector<TStateFile> ListStates(const std::string& projectPath, bool* listed) {
  std::vector<TStateFile> states;
  const std::string name = SplitPath(projectPath).Name;
  std::error_code error;
  const fs::directory_iterator folder(FolderOf(projectPath), error);
  // Noted before the loop, which reuses error for single entries. A folder that cannot be opened
  // gives an end iterator, so the list stays empty.
  if (listed) *listed = !error;
  for (const auto& entry : folder) {
    if (!entry.is_regular_file(error)) continue;
    const std::string path = entry.path().string();
    // Names are compared in code page 1252, while path keeps the spelling found on disk for the
    // file calls.
    const int n = StateNumber(Utf8ToCp1252(entry.path().filename().string()), name);
    if (n > 0) states.push_back({n, path, ModifiedTime(path)});
  }
  return states;
}

std::string StatePath(const std::string& projectPath, int n) {
  TPathParts parts = SplitPath(projectPath);
  char ext[8];
  std::snprintf(ext, sizeof ext, ".M%02d", n);
  parts.Extension = ext;
  return MergePath(parts);
}

int NextFreeState(const std::string& projectPath) {
  // Indexed by state number, so element 0 stays unused; the two digits StateNumber accepts cannot
  // pass 99.
  bool used[StateLimit + 1] = {};
  bool listed = false;
  for (const TStateFile& s : ListStates(projectPath, &listed)) used[s.Number] = true;
  if (!listed) return -1;
  for (int n = 1; n <= StateLimit; ++n)
    if (!used[n]) return n;
  return 0;
}

std::string StateListItem(const TStateFile& state) {
  const std::time_t when = static_cast<std::time_t>(state.Modified);
  std::tm local{};
  localtime_r(&when, &local);
  char time[40];
  std::strftime(time, sizeof time, "%Y-%m-%d  %H:%M:%S", &local);
  char item[64];
  std::snprintf(item, sizeof item, "%02d   %s", state.Number, time);
  return item;
}

void DeleteStates(int n) {
  if (n > 0 && n <= StateLimit) {
    const std::string path = ResolvePath(StatePath(CurrentDataPath, n));
    if (FileExists(path)) DeleteFile(path);
  } else if (n == -1) {
    // The list is complete before the first deletion, so the folder does not change while it is
    // being walked.
    for (const TStateFile& s : ListStates(CurrentDataPath)) DeleteFile(s.Path);
  }
}
