// The delivered language file holds every text the program looks up by
// name: each window's caption and the captions its translation sets, in
// the window's section, and each message key of the code, so that the
// language editor reaches all of them. A window's text is there as the
// window shows it (or empty, which keeps it).
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "program/every_window.h"
#include "mainwindow/translate_form.h"
#include "platform/forms/menus.h"
#include "platform/system/ini_file.h"

namespace {

namespace fs = std::filesystem;

const std::string LanguageFile = std::string(MIRTAL_SOURCE_DIR) + "/data/Castellano.IDI";

// The folders of the program's code that look texts up.
const char* const CodeFolders[] = {"dataentry", "dataentrytools", "exchange", "generation", "kernel",
                                   "mainwindow", "printing",       "solution", "storage"};

std::string CaptionOf(TComponent* component) {
  if (auto* item = dynamic_cast<TMenuItem*>(component)) return item->Caption();
  return static_cast<TControl*>(component)->Caption();
}

// Every string literal of the code that matches the pattern, by its first group.
std::set<std::string> LiteralsOfTheCode(const std::regex& pattern) {
  std::set<std::string> found;
  for (const char* folder : CodeFolders)
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(MIRTAL_SOURCE_DIR) / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      std::stringstream text;
      text << std::ifstream(entry.path()).rdbuf();
      const std::string code = text.str();
      for (auto m = std::sregex_iterator(code.begin(), code.end(), pattern); m != std::sregex_iterator(); ++m)
        found.insert((*m)[1].str());
    }
  return found;
}

using LanguageFileTest = EveryWindowTest;

// The texts a window's translation looks up, with the captions it shows.
std::map<std::string, std::string> TranslatedTexts(TForm& window) {
  std::map<std::string, std::string> texts{{window.Name, window.Caption()}};
  for (int i = 0; i < window.ComponentCount(); ++i) {
    TComponent* c = window.Components(i);
    if (!c->Name.empty() && TakesTranslatedCaption(c)) texts[c->Name] = CaptionOf(c);
  }
  return texts;
}

TEST_F(LanguageFileTest, EveryWindowHasItsTextsInItsSection) {
  // The main window as it shows before a timetable names its caption and
  // recent files.
  const auto mainTexts = TranslatedTexts(*main);
  TIniFile file(LanguageFile);
  std::string missing;
  std::string differing;
  for (TForm* window : EveryWindow()) {
    const std::string section = TranslationSection(window->Name);
    for (const auto& [key, shown] : window == main.get() ? mainTexts : TranslatedTexts(*window)) {
      if (!file.ValueExists(section, key))
        missing += "[" + section + "] " + key + "=" + shown + "\n";
      else if (const std::string value = file.ReadString(section, key, ""); !value.empty() && value != shown)
        differing += "[" + section + "] " + key + "=" + value + " | " + shown + "\n";
    }
  }
  EXPECT_EQ(missing, "");
  EXPECT_EQ(differing, "");
}

// Message keys are the first literal of every LookupText and LookupFormat
// call, whatever their case, and the code's other literals "S" + a capital
// + a word with a small letter that name no component of a window (keys
// kept in tables); keys looked up in another section are named with it.
TEST_F(LanguageFileTest, EveryMessageKeyOfTheCodeIsInTheFile) {
  std::set<std::string> componentNames;
  for (TForm* window : EveryWindow())
    for (int i = 0; i < window->ComponentCount(); ++i) componentNames.insert(window->Components(i)->Name);
  TIniFile file(LanguageFile);
  std::string missing;
  int keys = 0;
  std::set<std::string> messageKeys = LiteralsOfTheCode(std::regex(R"re(Lookup(?:Text|Format)\(\s*"(\w+)")re"));
  for (const std::string& key : LiteralsOfTheCode(std::regex(R"re("(S[A-Z]\w*[a-z]\w*)")re")))
    if (!componentNames.count(key)) messageKeys.insert(key);
  for (const std::string& key : messageKeys) {
    ++keys;
    if (!file.ValueExists("Otros", key)) missing += key + "\n";
  }
  for (const std::string& pair : LiteralsOfTheCode(std::regex(R"re(LookupTextIn\(\s*("\w+",\s*"\w+"))re"))) {
    std::smatch m;
    std::regex_search(pair, m, std::regex(R"re("(\w+)",\s*"(\w+)")re"));
    ++keys;
    if (!file.ValueExists(m[1].str(), m[2].str())) missing += m[1].str() + " " + m[2].str() + "\n";
  }
  EXPECT_GT(keys, 200);
  EXPECT_EQ(missing, "");
}

}  // namespace
