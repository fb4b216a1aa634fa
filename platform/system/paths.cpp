#include "platform/system/paths.h"

#include <dirent.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/text/cp1252.h"

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "/";
}

std::string FileSystemName(std::string_view name) {
  return IsValidUtf8(name) ? std::string(name) : Cp1252ToUtf8(name);
}

// Appends the lower-case form of the character at pos (a byte that is not
// valid UTF-8 as it stands) and moves pos past it.
void AppendFolded(std::string& out, std::string_view name, std::size_t& pos) {
  const std::size_t start = pos;
  char32_t cp = 0;
  if (DecodeUtf8(name, pos, cp))
    AppendUtf8(out, UnicodeLower(cp));
  else
    out += name[start];
}

// Lower-case form of a name on disk, for comparing names.
std::string Folded(std::string_view name) {
  std::string out;
  for (std::size_t pos = 0; pos < name.size();) AppendFolded(out, name, pos);
  return out;
}

// Whether Folded(name) == folded, stopping at the first character that
// differs: most names of a folder differ at their first letter.
bool FoldsTo(std::string_view name, std::string_view folded) {
  std::string character;
  std::size_t at = 0;
  for (std::size_t pos = 0; pos < name.size();) {
    character.clear();
    AppendFolded(character, name, pos);
    if (folded.substr(at, character.size()) != character) return false;
    at += character.size();
  }
  return at == folded.size();
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The entry of folder whose name equals name without regard to case; the
// first in name order when several do; empty when none does. Read with
// readdir: a folder of working tables is scanned for every file that is
// about to be created there.
std::string FindNoCase(const std::string& folder, const std::string& name) {
  const std::string wanted = Folded(name);
  std::string found;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return found;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view entryName = entry->d_name;
    if (entryName == "." || entryName == "..") continue;
    if (FoldsTo(entryName, wanted) && (found.empty() || entryName < found)) found = entryName;
  }
  closedir(dir);
  return found;
}

}  // namespace

TPathParts SplitPath(std::string_view path) {
  TPathParts parts;
  if (HasDrive(path)) {
    parts.Drive = path.substr(0, 2);
    path.remove_prefix(2);
  }
  const auto lastSeparator = path.find_last_of("\\/");
  if (lastSeparator != std::string_view::npos) {
    parts.Folder = path.substr(0, lastSeparator + 1);
    path.remove_prefix(lastSeparator + 1);
  }
  const auto dot = path.find_last_of('.');
  if (dot == std::string_view::npos || path == "." || path == "..") {
    parts.Name = path;
  } else {
    parts.Name = path.substr(0, dot);
    parts.Extension = path.substr(dot);
  }
  return parts;
}

std::string MergePath(const TPathParts& parts) {
  std::string path = parts.Drive + parts.Folder;
  if (!parts.Folder.empty() && !IsSeparator(parts.Folder.back()))
    path += parts.Folder.find('\\') == std::string::npos && parts.Drive.empty() ? '/' : '\\';
  path += parts.Name;
  if (!parts.Extension.empty() && parts.Extension[0] != '.') path += '.';
  return path + parts.Extension;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !IsSeparator(path.back()))
    path += HasDrive(folder) || folder.find('\\') != std::string_view::npos ? '\\' : '/';
  return path.append(name);
}

std::string DriveRoot() {
  const char* drive = std::getenv("MIRTAL_DRIVE");
  std::string root = drive && *drive ? drive : HomeFolder();
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

std::string ToLinuxPath(std::string_view path) {
  std::string out;
  if (HasDrive(path) || (!path.empty() && path[0] == '\\')) {
    if (HasDrive(path)) path.remove_prefix(2);
    out = DriveRoot();
    if (out != "/") out += '/';
    while (!path.empty() && IsSeparator(path[0])) path.remove_prefix(1);
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find_first_of("\\/", start), path.size());
    out += FileSystemName(path.substr(start, end - start));
    if (end == path.size()) break;
    if (out.empty() || out.back() != '/') out += '/';
    start = end + 1;
  }
  return out;
}

std::string ResolvePath(std::string_view path) {
  const std::string linuxPath = ToLinuxPath(path);
  if (linuxPath.empty() || Exists(linuxPath)) return linuxPath;
  // A folder spelled as it exists: only the last name can differ (a new
  // file's path usually), without a look at every folder above it.
  const std::size_t slash = linuxPath.rfind('/');
  if (slash != std::string::npos && slash > 0 && slash + 1 < linuxPath.size() &&
      Exists(linuxPath.substr(0, slash))) {
    const std::string folder = linuxPath.substr(0, slash + 1);
    const std::string match = FindNoCase(folder, linuxPath.substr(slash + 1));
    return match.empty() ? linuxPath : folder + match;
  }
  std::string resolved = linuxPath[0] == '/' ? "/" : "";
  std::size_t start = resolved.size();
  while (start < linuxPath.size()) {
    const std::size_t end = std::min(linuxPath.find('/', start), linuxPath.size());
    std::string name = linuxPath.substr(start, end - start);
    if (!name.empty() && !Exists(resolved + name)) {
      std::string match = FindNoCase(resolved, name);
      if (match.empty()) return resolved + linuxPath.substr(start);
      name = std::move(match);
    }
    resolved += name;
    if (end < linuxPath.size()) resolved += '/';
    start = end + 1;
  }
  return resolved;
}
