// The settings and recent files that the configuration and project files
// keep reach the real main window, and go back to the headless stand-in
// when the window is gone.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kernel/model.h"
#include "kernel/window_services.h"
#include "mainwindow/main_form.h"
#include "mainwindow/storage_window.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/standard_language.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/config_file.h"
#include "storage/project_file.h"
#include "storage/seams.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

// The window's caption names the project in lower case.
std::string CaptionFor(const std::string& path) {
  std::string name = path.substr(0, path.size() - 4);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "Tesselar  " + name;
}

class StorageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    DialogAnswers.clear();
    saved_ = fs::current_path();
    fs::current_path(folder.Path());
    StartFolder = folder.Path();
  }
  void TearDown() override {
    form.reset();
    DataModified = SolutionModified = DataLoaded = 0;
    CurrentDataPath.clear();
    std::memset(RecentFiles, 0, sizeof RecentFiles);
    SyncEnabled = 1;
    std::strcpy(LanguageName, "Castellano");
    SetStandardLanguage(LanguageName);
    fs::current_path(saved_);
  }

  static std::vector<std::string> Shown(TMenuItem* menu) {
    std::vector<std::string> captions;
    for (int i = 0; i < menu->Count(); ++i)
      if (menu->Items(i)->Visible()) captions.push_back(menu->Items(i)->Caption());
    return captions;
  }

  TScopedTempFolder folder;
  std::unique_ptr<TMainForm> form;

 private:
  fs::path saved_;
};

// A global configuration written without a window is shown on the window
// that starts next; the sync mark comes without running its click.
TEST_F(StorageWindowTest, TheStoredSettingsReachTheWindowAtStartUp) {
  std::strcpy(RecentFiles[3], "c:\\datos\\b.dat");
  std::strcpy(RecentFiles[4], "c:\\datos\\a.dat");
  SyncEnabled = 0;
  InfoPaneWidth = 300;
  SolutionPaneHeight = 200;
  HeadlessStorageWindow().Fonts[2][3] = {255, "Courier New", 12};
  WriteConfig(1);
  SyncEnabled = 1;
  form = std::make_unique<TMainForm>(nullptr);
  EXPECT_NE(dynamic_cast<TMainStorageWindow*>(&StorageWindow()), nullptr);
  EXPECT_EQ(SyncEnabled, 0);
  EXPECT_FALSE(form->CBSincro->Checked());
  EXPECT_FALSE(form->MSincro->Checked());
  // The sizes are kept for the project; without one the panes stay collapsed.
  EXPECT_EQ(InfoPaneWidth, 300);
  EXPECT_EQ(SolutionPaneHeight, 200);
  EXPECT_EQ(form->PanelInfo->Width(), 5);
  EXPECT_EQ(form->PanelSol->Height(), 5);
  const TFont& font = form->CellLayoutFont(2, 3);
  EXPECT_EQ(font.Name(), "Courier New");
  EXPECT_EQ(font.Size(), 12);
  EXPECT_EQ(font.Color(), 255);
  ASSERT_NE(GridFont, nullptr);
  EXPECT_EQ(GridFont->Name(), "Arial");
  const std::vector<std::string> recent = {"c:\\datos\\a.dat", "c:\\datos\\b.dat"};
  EXPECT_EQ(Shown(form->MHistoria0), recent);
  EXPECT_EQ(Shown(form->MHistoria), recent);
}

// Shut-down writes the window's own fonts and hands the settings back to
// the headless stand-in.
TEST_F(StorageWindowTest, ShutDownWritesTheWindowsFontsAndUninstallsIt) {
  form = std::make_unique<TMainForm>(nullptr);
  TFont& font = form->CellLayoutFont(4, 10);
  font.SetName("Times New Roman");
  font.SetSize(14);
  form.reset();
  EXPECT_EQ(&StorageWindow(), &HeadlessStorageWindow());
  EXPECT_EQ(GridFont, nullptr);
  HeadlessStorageWindow().Fonts[4][10] = {};
  ReadConfig(1);
  EXPECT_EQ(HeadlessStorageWindow().Fonts[4][10].Name, "Times New Roman");
  EXPECT_EQ(HeadlessStorageWindow().Fonts[4][10].Size, 14);
}

// The language kept in the configuration file names the language file of
// the messages and the language of the standard dialogs.
TEST_F(StorageWindowTest, TheStoredLanguageSpeaksFromTheStart) {
  folder.Write("English.IDI", "[Otros]\r\nSAtencion=Attention\r\n");
  std::strcpy(LanguageName, "English");
  WriteConfig(1);
  std::strcpy(LanguageName, "Castellano");
  form = std::make_unique<TMainForm>(nullptr);
  EXPECT_STREQ(LanguageName, "English");
  EXPECT_STREQ(CaptionAttention, "Attention");
  EXPECT_EQ(Application->ButtonCaptions(MB_OK), std::vector<std::string>{"OK"});
}

// A saved project enters the history menus; choosing it there reads it
// back and names the window after it.
TEST_F(StorageWindowTest, ARecentFileItemOpensThatProject) {
  form = std::make_unique<TMainForm>(nullptr);
  ResetSessions(1);  // no timetable another test left
  CurrentDataPath = folder.Path() + "/CENTRO.DAT";
  Teachers[0].Id = 0;
  std::strcpy(Teachers[0].Abbrev, "ANA");
  TeacherCount = 1;
  ASSERT_EQ(WriteDataFile(nullptr), 1);
  TMenuItem* item = form->MHistoria0->Items(0);
  ASSERT_TRUE(item->Visible());
  const std::string path = item->Caption();
  EXPECT_EQ(fs::path(path).filename().string(), "CENTRO.DAT");
  Teachers[0].Id = NoneId;
  TeacherCount = 0;
  CurrentDataPath = folder.Path() + "/OTRO.DAT";
  DataModified = DataLoaded = 0;
  item->Click();
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_EQ(TeacherCount, 1);
  EXPECT_STREQ(Teachers[0].Abbrev, "ANA");
  EXPECT_EQ(CurrentDataPath, path);
  EXPECT_EQ(form->Caption(), CaptionFor(path));
  EXPECT_TRUE(Application->MessageBoxes.empty());
}

// The list outlives a restart: the next window shows it in both menus,
// whatever captions the language file gives the items, and opens from it.
TEST_F(StorageWindowTest, TheRecentFilesOutliveARestart) {
  folder.Write("Castellano.IDI", "[Menu]\r\nMHist01=1\r\nMHist02=2\r\nMHist1=1\r\nMHist2=2\r\n");
  fs::create_directory(folder / "Horarios");
  form = std::make_unique<TMainForm>(nullptr);
  ResetSessions(1);  // no timetable another test left
  Teachers[0].Id = 0;
  std::strcpy(Teachers[0].Abbrev, "ANA");
  for (const char* name : {"UNO", "DOS"}) {
    CurrentDataPath = folder / "Horarios/" + name + ".DAT";
    TeacherCount = name[0] == 'U' ? 1 : 0;
    ASSERT_EQ(WriteDataFile(nullptr), 1);
  }
  DataModified = SolutionModified = 0;
  form.reset();
  std::memset(RecentFiles, 0, sizeof RecentFiles);
  CurrentDataPath.clear();

  form = std::make_unique<TMainForm>(nullptr);
  const std::vector<std::string> shown = Shown(form->MHistoria0);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(fs::path(shown[0]).filename(), "DOS.DAT");
  EXPECT_EQ(fs::path(shown[1]).filename(), "UNO.DAT");
  EXPECT_EQ(Shown(form->MHistoria), shown);
  form->MHistoria0->Items(1)->Click();
  EXPECT_TRUE(Application->MessageBoxes.empty());
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_EQ(TeacherCount, 1);
  EXPECT_STREQ(Teachers[0].Abbrev, "ANA");
  EXPECT_EQ(CurrentDataPath, shown[1]);
  EXPECT_EQ(form->Caption(), CaptionFor(shown[1]));
  EXPECT_EQ(Shown(form->MHistoria), (std::vector<std::string>{shown[1], shown[0]}));
}

}  // namespace
