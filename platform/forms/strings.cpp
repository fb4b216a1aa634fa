/*
 * Edits a list of text lines and reports changes through one private notifier, which stays silent
 * while an update is open. Text and SetText turn the list into one string and back; SetText ends
 * in Assign, so a whole text costs one notification.
 */
#include "platform/forms/strings.h"

#include "platform/text/cp1252.h"

namespace {

bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Cp1252Lower(static_cast<unsigned char>(a[i])) !=
        Cp1252Lower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

const std::string& TStrings::operator[](int i) const {
  static const std::string none;
  return i >= 0 && i < Count() ? lines_[i] : none;
}

void TStrings::Set(int i, const std::string& line) {
  if (i < 0 || i >= Count()) return;
  lines_[i] = line;
  Changed();
}

int TStrings::Add(const std::string& line) {
  lines_.push_back(line);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int i, const std::string& line) {
  // An index outside the list appends: with 3 lines, both -1 and 9 become 3.
  if (i < 0 || i > Count()) i = Count();
  lines_.insert(lines_.begin() + i, line);
  Changed();
}

void TStrings::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  lines_.erase(lines_.begin() + i);
  Changed();
}

void TStrings::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

int TStrings::IndexOf(const std::string& line) const {
  for (int i = 0; i < Count(); ++i)
    if (SameNoCase(lines_[i], line)) return i;
  return -1;
}

void TStrings::Assign(const std::vector<std::string>& lines) {
  lines_ = lines;
  Changed();
}

std::string TStrings::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\r\n";
  return text;
}

void TStrings::SetText(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // A last line without a line feed still counts, while a closing break adds no empty line:
  // "a\r\nb" and "a\r\nb\r\n" both give a and b.
  if (!line.empty()) lines.push_back(line);
  Assign(lines);
}

void TStrings::EndUpdate() {
  // Notifies when the outermost update closes, even if nothing changed; a surplus call leaves the
  // count at 0.
  if (updating_ > 0 && --updating_ == 0) Changed();
}

void TStrings::Changed() {
  if (updating_ == 0 && OnChange) OnChange();
}
