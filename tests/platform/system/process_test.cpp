// Programs started from a command line: where the first token is found,
// and a started process ended and reaped.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/process.h"
#include "scoped_temp_folder.h"

namespace fs = std::filesystem;

namespace {

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    fs::current_path(folder.Path());
    savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The system's folders stay after ours: the scripts' own commands (sleep) must be found, or a
    // script can end before the test looks at it.
    setenv("PATH", ((folder / "bin") + ":" + savedPath_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    fs::current_path(saved_);
  }
  // A shell script that runs the command given.
  void Program(const std::string& name, const std::string& command) {
    folder.Write(name, "#!/bin/sh\n" + command + "\n");
    chmod((folder / name).c_str(), 0755);
  }

  TScopedTempFolder folder;

 private:
  fs::path saved_;
  std::string savedPath_;
};

TEST_F(ProcessTest, TheFirstTokenIsFoundInTheCurrentFolderThenThePath) {
  Program("Conversor", "exit 0");
  Program("bin/Otro", "exit 0");
  folder.Write("Datos", "not a program");
  struct Case {
    const char* name;
    std::string found;
  };
  const Case cases[] = {{"Conversor", folder / "Conversor"}, {"conversor.EXE", folder / "Conversor"},
                        {"Otro.exe", folder / "bin/Otro"},   {"Datos", ""},
                        {"Falta.exe", ""},                   {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(FindProgram(c.name), c.found) << c.name;
  EXPECT_EQ(StartProcess("Falta.exe uno dos"), 0);
}

TEST_F(ProcessTest, AStartedProcessRunsUntilTerminated) {
  Program("Espera", "exec sleep infinity");  // ends only when terminated
  const TProcessId process = StartProcess("Espera.exe importar 0000ABCD");
  ASSERT_NE(process, 0);
  EXPECT_TRUE(ProcessRunning(process));
  TerminateProcess(process);
  EXPECT_FALSE(ProcessRunning(process));
}

TEST_F(ProcessTest, TheCurrentFolderChangesOnlyToAFolderThatExists) {
  fs::create_directories(folder / "sub");
  EXPECT_TRUE(SetCurrentFolder(folder / "sub"));
  EXPECT_EQ(CurrentFolder(), folder / "sub");
  EXPECT_FALSE(SetCurrentFolder(folder / "none"));
  EXPECT_EQ(CurrentFolder(), folder / "sub");
}

}  // namespace
