// A freshly allocated model, a folder of the test's own as start folder
// and project folder, and the recording windows and tables, all put back
// after each test.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/model.h"
#include "kernel/window_services.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/config_file.h"
#include "storage/seams.h"
#include "storage/settings.h"

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.Path().empty());
    ASSERT_EQ(AllocateModel(), 1);
    ResetSessions(1);
    HalfHourMode = 0;
    DataLoaded = SolutionExists = SolutionModified = DataModified = KeysDirty = 0;
    FileVersion = 0;
    HasUndeterminedTeachers = HasRoomLists = HasFlexibleConnections = 0;
    HalfHourStarts = UsePrGrAsView = UsePreferenceMacros = LockNames = 0;
    StartFolder = folder.Path();
    CurrentDataPath.clear();
    DataFolder.clear();
    std::memset(RecentFiles, 0, sizeof RecentFiles);
    TemplateName[0] = '\0';
    HeadlessKernelWindow().Clear();
    HeadlessStorageWindow() = THeadlessStorageWindow();
    RecordingProjectTables().Clear();
    SetConfigDefaults(1);
  }
  void TearDown() override {
    FreeModel();
    HalfHourMode = 0;
    SolutionExists = DataLoaded = 0;
    StartFolder.clear();
    CurrentDataPath.clear();
    HeadlessKernelWindow().Clear();
  }

  // The message boxes shown so far, by text.
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const TRecordedBox& box : HeadlessKernelWindow().Boxes) texts.push_back(box.Text);
    return texts;
  }

  TScopedTempFolder folder;
};

// Files may grow only to a few kilobytes here, so the write fails half way.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};
