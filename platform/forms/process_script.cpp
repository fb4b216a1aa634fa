/*
 * Queues answers for dialogs and message boxes from a script read at start, and appends the boxes
 * shown to a record beside that script. The two halves share BoxesFile: LoadProcessScript names it
 * once the script has opened, and while it is empty RecordScriptedBox writes nothing.
 */
#include "platform/forms/process_script.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp1252.h"

namespace {

std::string& BoxesFile() {
  static std::string file;
  return file;
}

std::string OneLine(const std::string& cp1252) {
  std::string line;
  // Carriage returns are dropped, so a CR LF pair becomes a single \n.
  for (char c : Cp1252ToUtf8(cp1252)) line += c == '\n' ? std::string("\\n") : c == '\r' ? std::string() : std::string(1, c);
  return line;
}

}  // namespace

void LoadProcessScript() {
  const char* script = std::getenv("MIRTAL_SCRIPT");
  if (!script || !*script) return;
  std::ifstream in(script);
  if (!in) return;
  Application->Scripted = true;
  BoxesFile() = std::string(script) + ".boxes";
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::string rest;
    // Only the blanks before the argument are skipped; a path keeps the spaces inside it.
    std::getline(words >> std::ws, rest);
    TDialogAnswer answer;
    answer.Ok = command == "file";
    answer.Text = Utf8ToCp1252(rest);
    if (command == "file" || command == "cancel") DialogAnswers.push_back(answer);
    if (command == "box") Application->MessageBoxAnswers.push_back(std::atoi(rest.c_str()));
  }
}

void RecordScriptedBox(const TShownBox& box) {
  if (BoxesFile().empty()) return;
  std::ofstream(BoxesFile(), std::ios::app) << OneLine(box.Caption) << '\t' << OneLine(box.Text) << '\n';
}
