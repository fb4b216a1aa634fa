/*
 * Wraps std::filesystem, mostly through its error_code overloads, so that a missing path comes
 * back as false, -1 or an empty list instead of an exception. Paths are resolved first, and the
 * resolved spelling is what reaches the disk. Where a call's own result would not tell success, as
 * with whole folders, the disk is asked again afterwards.
 */
#include "platform/system/files.h"

#include <filesystem>
#include <algorithm>
#include <string>

#include "platform/system/paths.h"

namespace fs = std::filesystem;

bool FileExists(std::string_view path) {
  std::error_code error;
  const auto status = fs::status(ResolvePath(path), error);
  return fs::exists(status) && !fs::is_directory(status);
}

bool FolderExists(std::string_view path) {
  std::error_code error;
  return fs::is_directory(ResolvePath(path), error);
}

long long FileSize(std::string_view path) {
  std::error_code error;
  const auto size = fs::file_size(ResolvePath(path), error);
  return error ? -1 : static_cast<long long>(size);
}

bool DeleteFile(std::string_view path) {
  const std::string file = ResolvePath(path);
  std::error_code error;
  // fs::remove would also delete an empty folder, so folders are ruled out first; a missing file
  // gives false.
  return !fs::is_directory(file, error) && fs::remove(file, error);
}

bool RenameFile(std::string_view from, std::string_view to) {
  const std::string source = ResolvePath(from);
  const std::string target = ResolvePath(to);
  std::error_code error;
  // On Linux a rename silently replaces an existing target file, so a different file there has to
  // be refused first.
  if (fs::exists(target, error) && !fs::equivalent(source, target, error)) return false;
  // A change of case only: the target resolved to the source itself.
  const std::string spelled = fs::path(target).parent_path() / fs::path(ToLinuxPath(to)).filename();
  fs::rename(source, spelled, error);
  return !error;
}

bool CopyFile(std::string_view from, std::string_view to) {
  std::error_code error;
  return fs::copy_file(ResolvePath(from), ResolvePath(to), fs::copy_options::overwrite_existing,
                       error);
}

bool CopyNewFile(std::string_view from, std::string_view to) {
  std::error_code error;
  return fs::copy_file(ResolvePath(from), ResolvePath(to), fs::copy_options::none, error);
}

bool SamePlace(std::string_view a, std::string_view b) {
  std::error_code error;
  return fs::equivalent(ResolvePath(a), ResolvePath(b), error);
}

std::string LowerCaseName(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

std::vector<std::string> FileNamesIn(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(ResolvePath(folder), error))
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
  // A directory is read in no set order, so the sort makes the result the same each time.
  std::sort(names.begin(), names.end());
  return names;
}

bool DeleteFolder(std::string_view path) {
  const std::string folder = ResolvePath(path);
  std::error_code error;
  fs::remove_all(folder, error);
  // A folder that was never there counts as deleted.
  return !fs::exists(folder, error);
}

bool ForceFolders(std::string_view path) {
  const std::string folder = ResolvePath(path);
  std::error_code error;
  // Gives false for a folder that already existed, so the result is taken from the disk instead.
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error);
}
