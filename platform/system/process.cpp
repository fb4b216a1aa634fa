/*
 * Splits a command line into tokens, resolves the first to an executable file and spawns it as a
 * child whose pid is the handle for the later calls. The search puts each folder and spelling
 * through ResolvePath until IsProgram accepts one. An ended child stays a zombie until
 * ProcessRunning or TerminateProcess waits for it, so a caller has to use one of them.
 */
#include "platform/system/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/system/paths.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Quotes do not group words: a "b c" gives three tokens, the quote marks kept.
std::vector<std::string> Tokens(std::string_view commandLine) {
  std::istringstream in{std::string(commandLine)};
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

bool IsProgram(const std::string& path) {
  std::error_code error;
  // A folder can pass the X_OK test too, as search permission, hence the check for a regular file.
  return fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> SearchFolders() {
  std::vector<std::string> folders;
  if (std::string own = ProgramFolder(); !own.empty()) folders.push_back(own);
  std::error_code error;
  folders.push_back(fs::current_path(error).string());
  if (const char* path = std::getenv("PATH")) {
    std::istringstream in{std::string(path)};
    for (std::string folder; std::getline(in, folder, ':');)
      if (!folder.empty()) folders.push_back(folder);
  }
  return folders;
}

std::vector<std::string> Spellings(std::string_view name) {
  std::vector<std::string> names{std::string(name)};
  // A bare ".exe" is left alone, since cutting it would give an empty name; "Tool.EXE" gives
  // "Tool.EXE", then "Tool".
  if (name.size() > 4) {
    std::string ending(name.substr(name.size() - 4));
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ending == ".exe") names.emplace_back(name.substr(0, name.size() - 4));
  }
  return names;
}

}  // namespace

std::string FindProgram(std::string_view name) {
  if (name.empty()) return {};
  // A name with a separator is a path and is not looked for in the search folders.
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
    for (const std::string& spelling : Spellings(name))
      if (const std::string path = ResolvePath(spelling); IsProgram(path)) return path;
    return {};
  }
  // Both spellings are tried in one folder before the next, so an earlier folder wins over a
  // better spelling.
  for (const std::string& folder : SearchFolders())
    for (const std::string& spelling : Spellings(name))
      if (const std::string path = ResolvePath(folder + "/" + spelling); IsProgram(path)) return path;
  return {};
}

TProcessId StartProcess(std::string_view commandLine) {
  std::vector<std::string> tokens = Tokens(commandLine);
  if (tokens.empty()) return 0;
  const std::string program = FindProgram(tokens[0]);
  if (program.empty()) return 0;
  // The pointers lead into tokens, which must stay unchanged until the spawn; argv[0] is the name
  // as typed, not the path found.
  std::vector<char*> argv;
  for (std::string& token : tokens) argv.push_back(token.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return 0;
  return pid;
}

bool ProcessRunning(TProcessId process) {
  if (process <= 0) return false;
  int status = 0;
  const pid_t result = waitpid(process, &status, WNOHANG);
  // Zero means still running; the pid means just reaped, and -1 no such child, so asking again
  // after the end still gives false.
  return result == 0;
}

void TerminateProcess(TProcessId process) {
  if (process <= 0) return;
  // The kill also succeeds on an ended child not yet waited for, which is then reaped.
  if (kill(process, SIGKILL) == 0) waitpid(process, nullptr, 0);
}

std::string ProgramFolder() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.parent_path().string();
}

std::string CurrentFolder() {
  std::error_code error;
  return fs::current_path(error).string();
}

bool SetCurrentFolder(std::string_view path) {
  std::error_code error;
  fs::current_path(ResolvePath(path), error);
  return !error;
}
