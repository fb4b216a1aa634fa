/*
 * Runs the main window's own open and new handlers with their dialogs answered in advance, then
 * checks that the windows show the project asked for. RunAnswered returns the text of a stop box,
 * and Shown is consulted only when there was none. In both functions text carries either the error
 * or, on success, the path and the number of groups.
 */
#include "bench/project_script.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "dataentry/marco_datos.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "solution/window/marco_soluc.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

// Other modal forms are left as they are.
void AcceptParameters(TForm& form) {
  if (auto* parameters = dynamic_cast<TFormParaGen*>(&form)) parameters->BOK->Click();
}

// The text of the first stop box the command showed, empty when none.
std::string RunAnswered(const std::function<void()>& command) {
  // Boxes of an earlier command must go first, or an old stop box would be taken for this one's.
  Application->MessageBoxes.clear();
  Application->MessageBoxAnswers.assign(8, IDNO);
  Application->OnModalShow = AcceptParameters;
  command();
  // Pending events run while the answers and the hook are still set, so dialogs they open are
  // answered too.
  Application->ProcessMessages();
  Application->OnModalShow = nullptr;
  Application->MessageBoxAnswers.clear();
  // An answer the command did not use would otherwise be taken by the next file dialog.
  DialogAnswers.clear();
  for (const TShownBox& box : Application->MessageBoxes)
    if (box.Icon() == MB_ICONSTOP) {
      std::string text = Cp1252ToUtf8(box.Text);
      std::replace(text.begin(), text.end(), '\n', ' ');
      return text;
    }
  return "";
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The project the windows show: its file name, or an error.
bool Shown(const std::string& name, std::string& text) {
  // Only the file name is compared, without regard to case; the folder plays no part.
  const std::string path = Cp1252ToUtf8(ResolvePath(CurrentDataPath));
  if (Lower(fs::path(path).filename().string()) != Lower(name))
    return text = "shows " + path + ", not " + name, false;
  if (!DataLoaded || !DataEntryWindow() || !ActiveSolutionWindow() || MainForm->Menu() != MainForm->MenuDatos)
    return text = "no data and solution windows for " + path, false;
  text = path + " groups=" + std::to_string(GroupCount);
  return true;
}

bool Open(const std::vector<std::string>& a, std::string& text) {
  if (a.size() != 2) return text = "usage: open FILE", false;
  TDialogAnswer answer;
  answer.Text = Utf8ToCp1252(fs::absolute(a[1]).string());
  DialogAnswers.push_back(answer);
  text = RunAnswered([] { MainForm->FileOpen(MainForm); });
  // Shown runs only on an empty text, and then fills it itself.
  return text.empty() && Shown(fs::path(a[1]).filename().string(), text);
}

bool New(const std::vector<std::string>& a, std::string& text) {
  if (a.size() != 1) return text = "usage: new", false;
  text = RunAnswered([] { MainForm->FileNew(MainForm); });
  // A new project is expected under the name anonimo.dat.
  return text.empty() && Shown("anonimo.dat", text);
}

}  // namespace

bool RunProjectCommand(const std::vector<std::string>& args, bool& ok, std::string& text) {
  if (!MainForm || args.empty()) return false;
  if (args[0] == "open")
    ok = Open(args, text);
  else if (args[0] == "new")
    ok = New(args, text);
  else
    return false;
  return true;
}
