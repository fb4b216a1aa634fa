/*
 * Checks how settings travel between the model's global variables and two binary files: argument 1
 * selects the global TESSELAR.CFG, argument 2 the .CFG beside the current project. The tests set
 * the globals, call WriteConfig, then inspect or patch raw bytes by offset, or call ReadConfig and
 * look at what comes back. The globals are shared state, so a round-trip test overwrites them
 * between writing and reading; otherwise a value left in memory would pass for one read from the
 * file. The recent-files tests add UpdateHistory, which rearranges the slots and saves the global
 * file itself.
 */
#include <cstring>
#include <filesystem>

#include "kernel/model.h"
#include "storage/cell_layouts.h"
#include "storage/config_file.h"
#include "storage/recent_files.h"
#include "storage_fixture.h"

namespace {

class ConfigFileTest : public StorageTest {
 protected:
  std::string GlobalFile() const { return folder.Read("TESSELAR.CFG"); }
  template <typename T>
  static T At(const std::string& bytes, std::size_t offset) {
    T value;
    // Copied rather than cast because fields need not be aligned: the double at 10260, for one, is
    // not on a multiple of 8.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }
  // T decides how many bytes are overwritten, so a two-byte field needs Put<int16_t>; a plain
  // literal 9 would be an int and spill into the next field.
  template <typename T>
  static void Put(std::string& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
  }
  static std::string Text(const std::string& bytes, std::size_t offset) {
    // Stops at the first NUL, so bytes left over behind a terminator are not compared.
    return bytes.c_str() + offset;
  }
  // The global file written from the defaults, changed by the test, read.
  template <typename Change>
  void ReadChangedGlobalFile(Change change) {
    // Each call starts from the defaults again, so patches of an earlier call in the same test do
    // not carry over.
    SetConfigDefaults(1);
    WriteConfig(1);
    std::string bytes = GlobalFile();
    change(bytes);
    folder.Write("TESSELAR.CFG", bytes);
    ReadConfig(1);
  }
};

TEST_F(ConfigFileTest, WithoutAFileEverySettingHasItsDefault) {
  // A value that is not the default, to show that reading without a file resets the setting and
  // does not just leave it alone.
  std::strcpy(AutosaveName, "OTRO");
  ReadConfig(1);
  EXPECT_STREQ(AutosaveName, "RESPALDO");
  EXPECT_EQ(AutosaveInterval, 10.0);
  EXPECT_STREQ(LanguageName, "Castellano");
  EXPECT_STREQ(PrintWords[1], "PROFESOR");
  EXPECT_STREQ(DayNames[2], "MIERCOLES");
  // There are two labels an hour: index 3 is the second half of hour 2, hence 02:30 and the
  // Latin-1 byte BD, the one-half sign.
  EXPECT_STREQ(HourLabels[3].Number, "2\xBD");
  EXPECT_STREQ(HourLabels[3].StartTime, "02:30");
  EXPECT_STREQ(HourLabels[3].Minutes, "30");
  EXPECT_STREQ(HourLabels[0].Label, "1");
  EXPECT_EQ(HourLabels[0].StartTimeLength, 5);
  EXPECT_EQ(AutoReorganize, 1);
  EXPECT_EQ(TemplateSplitterPositions[1], 540);
  EXPECT_EQ(WeightGaps, 50);
  EXPECT_EQ(WeightAlter, 50);
  EXPECT_EQ(HeadlessStorageWindow().Grid.Name, "Arial");
  EXPECT_EQ(HeadlessStorageWindow().PaneInfoWidth, 1220 - 700);
  EXPECT_EQ(HeadlessStorageWindow().PaneSolutionHeight, 768 / 2);
}

TEST_F(ConfigFileTest, EachViewLeavesItsOwnEntityOutOfItsDefaults) {
  HourCount = 8;
  ReadConfig(1);
  const TCellLayout& group = CellLayouts[0];
  EXPECT_STREQ(group.ItemCodes[0], "As4");
  // A dot stands for the item left out: index 2 in the group layout, index 1 in the teacher
  // layout, where index 2 is "Gr".
  EXPECT_STREQ(group.ItemCodes[2], ".");
  EXPECT_EQ(group.ItemRects[0][2], 44);
  EXPECT_EQ(CellLayouts[1].ItemRects[0][2], 42);
  EXPECT_EQ(RowArrayOf(group), Groups);
  const TCellLayout& teacher = CellLayouts[3];
  EXPECT_STREQ(teacher.ItemCodes[1], ".");
  EXPECT_STREQ(teacher.ItemCodes[2], "Gr");
  EXPECT_EQ(teacher.ItemRects[2][0], 48);
  EXPECT_EQ(RowArrayOf(teacher), Teachers);
  const TCellLayout& room = CellLayouts[5];
  EXPECT_EQ(room.ColumnWidth, 136);
  EXPECT_EQ(room.ItemRects[2][2], 132);
  EXPECT_EQ(RowArrayOf(room), Rooms);
  EXPECT_EQ(room.LastHour, 6);  // the file's defaults set the week first
  EXPECT_EQ(room.PaperSize, 7);
  EXPECT_EQ(room.MarginRight, 10.0f);
  EXPECT_EQ(room.CurrentSession, -11);
}

TEST_F(ConfigFileTest, TheGlobalFileHoldsEachSettingAtItsOffset) {
  SetConfigDefaults(1);
  CellLayouts[5].Lines = 4;
  HeadlessStorageWindow().Fonts[0][OtherFontIndex] = {0xFF, "Courier", 12};
  AutosaveInterval = 2.5;
  DayCount = 6;
  BreakHours[5] = 4;
  DataFolder = "C:\\DATOS";
  std::strcpy(PrintWords[3], "SALA");
  std::strcpy(TemplateName, "general");
  std::strcpy(DayNames[6], "DOM");
  AutoReorganize = 0;
  WeightAlter = 33;
  SyncEnabled = 1;
  std::strcpy(RecentFiles[4], "c:\\datos\\curso.dat");
  WriteConfig(1);
  const std::string b = GlobalFile();
  // The six recent-file slots of 260 bytes close the file: 12698 + 6 * 260 = 14258.
  ASSERT_EQ(b.size(), 14258u);
  EXPECT_EQ(Text(b, 0), "MIRTAL-VM.00E");
  // The layouts follow a 20-byte header, 1664 bytes each, with Lines as the first field. Six of
  // them end at 20 + 6 * 1664 = 10004, where the autosave name begins.
  EXPECT_EQ(At<int32_t>(b, 20 + 1664 * 5), 4);
  EXPECT_EQ(At<int32_t>(b, 20 + 432), 0xFF);
  EXPECT_EQ(Text(b, 20 + 432 + 4), "Courier");
  EXPECT_EQ(At<int32_t>(b, 20 + 432 + 104), 12);
  EXPECT_EQ(Text(b, 10004), "RESPALDO");
  EXPECT_EQ(At<double>(b, 10260), 2.5);
  EXPECT_EQ(At<int16_t>(b, 10268), 6);
  // DayCount is short 0 of this run and BreakHours starts at short 2, so BreakHours[5] is short 7.
  EXPECT_EQ(At<int16_t>(b, 10268 + 2 * 7), 4);
  EXPECT_EQ(Text(b, 10288), "C:\\DATOS");
  EXPECT_EQ(Text(b, 10369 + 3 * 21), "SALA");
  EXPECT_EQ(Text(b, 10453), "Castellano");
  EXPECT_EQ(Text(b, 10494), "general");
  EXPECT_EQ(Text(b, 10535 + 6 * 21), "DOM");
  // An hour label takes 47 bytes and its start time sits 26 bytes in. SetConfigDefaults supplied
  // this text; the test did not change it.
  EXPECT_EQ(Text(b, 10682 + 3 * 47 + 26), "02:30");
  EXPECT_EQ(Text(b, 12562 + 4), "Arial");
  EXPECT_EQ(At<int16_t>(b, 12674), 0);
  EXPECT_EQ(At<int16_t>(b, 12676 + 2 * 9), 33);
  EXPECT_EQ(At<int16_t>(b, 12696), 1);
  EXPECT_EQ(Text(b, 12698 + 4 * 260), "c:\\datos\\curso.dat");

  CurrentDataPath = folder / "curso.dat";
  WriteConfig(2);
  // A project file has the same bytes as the global one up to 12698, where the recent files start;
  // those are kept only globally.
  EXPECT_EQ(folder.Read("curso.CFG"), b.substr(0, 12698));
}

TEST_F(ConfigFileTest, SettingsReadBackAsTheyWereWritten) {
  SetConfigDefaults(1);
  CellLayouts[2].FirstHour = 3;
  CellLayouts[2].ItemFonts[0] = 77;  // a live reference, not the file's
  HeadlessStorageWindow().Fonts[2][4] = {0x123, "Times", 14};
  std::strcpy(HourLabels[5].Label, "Recreo");
  WeightPrefer = 15;
  std::strcpy(LanguageName, "English");
  WriteConfig(1);
  // Wipes the changes from memory, so that what is found after ReadConfig must have come from the
  // file.
  SetConfigDefaults(1);
  HeadlessStorageWindow().Fonts[2][4] = {};
  // Neither the 77 that was written nor a default: finding 78 afterwards proves that the read
  // leaves the live reference as it is.
  CellLayouts[2].ItemFonts[0] = 78;

  ReadConfig(1);
  EXPECT_EQ(CellLayouts[2].FirstHour, 3);
  EXPECT_EQ(CellLayouts[2].ItemFonts[0], 78u);
  EXPECT_EQ(HeadlessStorageWindow().Fonts[2][4].Name, "Times");
  EXPECT_EQ(HeadlessStorageWindow().Fonts[2][4].Size, 14);
  EXPECT_STREQ(HourLabels[5].Label, "Recreo");
  EXPECT_EQ(WeightPrefer, 15);
  EXPECT_STREQ(LanguageName, "English");
}

TEST_F(ConfigFileTest, StoredValuesOutsideTheirRangesAreClamped) {
  ReadChangedGlobalFile([](std::string& b) {
    Put(b, 10260, 0.5);
    b[10004] = '\0';
    // Nine days is not cut to a maximum; the read falls back to 5.
    Put<int16_t>(b, 10268, 9);     // days
    Put<int16_t>(b, 12676, 5000);  // wider than the window
  });
  EXPECT_EQ(AutosaveInterval, 1.0);
  EXPECT_STREQ(AutosaveName, "RESPALDO");
  EXPECT_EQ(DayCount, 5);
  // 5000 comes back as 520, the width that the defaults give the pane (1220 - 700).
  EXPECT_EQ(InfoPaneWidth, 520);
  ReadChangedGlobalFile([](std::string& b) { Put(b, 10260, 250000.0); });
  EXPECT_EQ(AutosaveInterval, 100000.0);
}

// A stored layout brings no reference and no unterminated code.
TEST_F(ConfigFileTest, AStoredLayoutKeepsItsRowArrayAndTerminatedCodes) {
  ReadChangedGlobalFile([](std::string& b) {
    // These four bytes lie where the first layout keeps its row array reference. Taking them over
    // would leave a wild reference, so the read must keep the one in memory.
    Put<uint32_t>(b, 20 + 364, 0xDEADBEEF);
    // Fills all five bytes of the first item code and leaves no room for a NUL; the read has to
    // give up the fifth letter to end the string.
    std::memcpy(b.data() + 20 + 12, "ABCDE", 5);
  });
  EXPECT_EQ(RowArrayOf(CellLayouts[0]), Groups);
  EXPECT_STREQ(CellLayouts[0].ItemCodes[0], "ABCD");
}

TEST_F(ConfigFileTest, AShortOrForeignProjectFileIsDeletedAndChangesNothing) {
  CurrentDataPath = folder / "curso.dat";
  SetConfigDefaults(1);
  TemplateName[0] = '\0';
  WriteConfig(2);
  const std::string valid = folder.Read("curso.CFG");
  // The file holds an empty template name, so "propia" survives only if nothing of the file was
  // applied.
  std::strcpy(TemplateName, "propia");
  // The first is cut to 11999 bytes under a valid header; the second has full length but differs
  // within the first nine characters.
  for (const std::string& bad : {valid.substr(0, 11999), "MIRTAL-XM" + valid.substr(9)}) {
    folder.Write("curso.CFG", bad);
    ReadConfig(2);
    EXPECT_FALSE(std::filesystem::exists(folder / "curso.CFG"));
    EXPECT_STREQ(TemplateName, "propia");
  }
  folder.Write("curso.CFG", "MIRTAL-VM.99X" + valid.substr(13));  // only 9 are compared
  ReadConfig(2);
  EXPECT_TRUE(std::filesystem::exists(folder / "curso.CFG"));
  EXPECT_STREQ(TemplateName, "");
}

// The language is the program's, not the project's.
TEST_F(ConfigFileTest, AProjectFileKeepsTheLanguage) {
  SetConfigDefaults(1);
  CurrentDataPath = folder / "curso.dat";
  std::strcpy(LanguageName, "Catalan");
  WriteConfig(2);
  std::strcpy(LanguageName, "English");
  ReadConfig(2);
  EXPECT_STREQ(LanguageName, "English");
}

// Projects named relative to the test's folder, where they are written.
class RecentFilesTest : public ConfigFileTest {
 protected:
  void SetUp() override {
    ConfigFileTest::SetUp();
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
  }
  // Leaves the temporary folder before the base class cleans up, so the process does not go on
  // with a current folder that may be gone.
  void TearDown() override {
    std::filesystem::current_path(saved_);
    ConfigFileTest::TearDown();
  }
  void Written(const std::string& path) {
    // The parent is made first because a name such as X/B.DAT lies in a subfolder that does not
    // exist yet.
    std::filesystem::create_directories(std::filesystem::path(folder / path).parent_path());
    folder.Write(path, "");
  }
  static std::vector<std::string> Slots() {
    std::vector<std::string> slots;
    for (const auto& slot : RecentFiles) slots.emplace_back(slot);
    return slots;
  }

 private:
  std::filesystem::path saved_;
};

TEST_F(RecentFilesTest, TheListMovesOnAtEveryStartAndTakesNewProjects) {
  SetConfigDefaults(1);
  const char* stored[] = {"a", "b", "c", "d", "e"};
  for (int i = 0; i < 5; ++i) std::strcpy(RecentFiles[i], stored[i]);
  WriteConfig(1);
  ReadConfig(1);
  UpdateHistory();
  // Reading dropped "a" and moved the others down one slot. The captions run from the newest slot
  // to the oldest and pass over empty ones.
  EXPECT_EQ(HeadlessStorageWindow().RecentCaptions, (std::vector<std::string>{"e", "d", "c", "b"}));

  Written("F");
  CurrentDataPath = "F";
  UpdateHistory();
  // Before this call the slots were b, c, d, e and two blanks. Adding F drops b, moves the rest
  // down and fills slot 4, so the blank from slot 4 now sits in slot 3.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"c", "d", "e", "", "F", ""}));
  EXPECT_EQ(HeadlessStorageWindow().RecentCaptions, (std::vector<std::string>{"F", "e", "d", "c"}));

  // The same file spelled otherwise stays the newest, as now spelled.
  CurrentDataPath = "f";
  UpdateHistory();
  EXPECT_EQ(Slots(), (std::vector<std::string>{"c", "d", "e", "", "f", ""}));
  ReadConfig(1);
  // The list read is the one UpdateHistory saved, moved down once more: c falls out and slot 4 is
  // free for the next project.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"d", "e", "", "f", "", ""}));
}

TEST_F(RecentFilesTest, AProjectAlreadyListedMovesToTheEnd) {
  const char* stored[] = {"x/a.dat", "x/b.dat", "x/c.dat", "", "x/d.dat"};
  for (int i = 0; i < 5; ++i) std::strcpy(RecentFiles[i], stored[i]);
  Written("X/B.DAT");
  CurrentDataPath = "X/B.DAT";
  UpdateHistory();
  // The match ignores case. x/b.dat is taken out of slot 1, only the entries behind it move down,
  // and the new spelling goes into slot 4; x/a.dat keeps its place.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"x/a.dat", "x/c.dat", "", "x/d.dat", "X/B.DAT", ""}));
  EXPECT_EQ(DataFolder, "X");
  EXPECT_TRUE(std::filesystem::exists(folder / "TESSELAR.CFG"));
}

// A new project before its first save names a file that is not there.
TEST_F(RecentFilesTest, AProjectNeverWrittenIsNotListed) {
  std::strcpy(RecentFiles[4], "x/a.dat");
  CurrentDataPath = "anonimo.dat";
  UpdateHistory();
  // Nothing moves either: a project without a file must not push an older entry out of the list.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", "", "", "x/a.dat", ""}));
  Written("anonimo.dat");
  UpdateHistory();
  EXPECT_EQ(Slots().at(4), "anonimo.dat");
}

}  // namespace
