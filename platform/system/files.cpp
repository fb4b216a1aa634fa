#include "platform/system/files.h"

#include <filesystem>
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
  return !fs::is_directory(file, error) && fs::remove(file, error);
}

bool RenameFile(std::string_view from, std::string_view to) {
  const std::string source = ResolvePath(from);
  const std::string target = ResolvePath(to);
  std::error_code error;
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

bool ForceFolders(std::string_view path) {
  const std::string folder = ResolvePath(path);
  std::error_code error;
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error);
}
