// The standard dialogs and the buttons of message boxes speak the language
// of the language file: Spanish from the start.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "forms_fixture.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/standard_language.h"
#include "tests/platform/system/scoped_temp_folder.h"

namespace {

using TCaptions = std::vector<std::string>;

struct StandardLanguageTest : FormsTest {
  void TearDown() override {
    SetStandardLanguage("Castellano");
    FormsTest::TearDown();
  }
  static std::string OpenTitle() { return TOpenDialog(nullptr).ShownTitle(); }
  static std::string SaveTitle() { return TSaveDialog(nullptr).ShownTitle(); }
};

TEST_F(StandardLanguageTest, SpanishFromTheStart) {
  EXPECT_EQ(Application->ButtonCaptions(MB_YESNOCANCEL),
            (TCaptions{"Cancelar", "&S\xED", "&No"}));
  EXPECT_EQ(Application->ButtonCaptions(MB_OK), TCaptions{"Aceptar"});
  EXPECT_EQ(OpenTitle(), "Abrir");
  EXPECT_EQ(SaveTitle(), "Guardar como");
}

// Language names are CP1252 and found without regard to case or accents;
// a language Qt does not know keeps the one before.
TEST_F(StandardLanguageTest, TheLanguageFileNameChoosesTheTranslation) {
  struct TCase {
    const char* language;
    bool known;
    const char* cancel;
    const char* open;
  };
  const TCase cases[] = {{"English", true, "Cancel", "Open"},
                         {"Euskara", false, "Cancel", "Open"},
                         {"CATAL\xC0", true, "Cancel\xB7la", "Obre"},
                         {"castellano", true, "Cancelar", "Abrir"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(SetStandardLanguage(c.language), c.known);
    EXPECT_EQ(Application->ButtonCaptions(MB_OKCANCEL).back(), c.cancel);
    EXPECT_EQ(OpenTitle(), c.open);
  }
}

// A file's time set to a local date and time.
void Touch(const std::string& path, int year, int month, int day, int hour, int minute) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_isdst = -1;
  const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
  std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(when));
}

// The open and save dialogs list a folder and a file with their type,
// size and date in the dialogs' language, every text whole.
TEST_F(StandardLanguageTest, TheFileDialogsListFilesInTheirLanguageAndWhole) {
  TScopedTempFolder folder;
  folder.Write("instituto.dat", std::string(2048, 'x'));
  std::filesystem::create_directory(folder / "Horarios");
  Touch(folder / "instituto.dat", 2026, 12, 28, 20, 58);
  Touch(folder / "Horarios", 2026, 9, 1, 8, 5);
  struct TCase {
    const char* language;
    std::vector<std::vector<std::string>> rows;
  };
  const TCase cases[] = {
      {"Castellano",
       {{"Horarios", "", "Carpeta", "1/9/2026 8:05"}, {"instituto.dat", "2,0 kB", "Archivo DAT", "28/12/2026 20:58"}}},
      {"English",
       {{"Horarios", "", "Folder", "9/1/2026 8:05 AM"}, {"instituto.dat", "2.0 kB", "DAT File", "12/28/2026 8:58 PM"}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(SetStandardLanguage(c.language));
    TOpenDialog open(nullptr);
    open.InitialDir = folder.Path();
    EXPECT_EQ(open.ShownRows(), c.rows);
    TSaveDialog save(nullptr);
    save.InitialDir = folder.Path();
    EXPECT_EQ(save.ShownRows(), c.rows);
  }
}

}  // namespace
