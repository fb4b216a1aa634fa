/*
 * Gathers texts from the loaded model into lists and hands each list to ProjectTables() in one
 * call. The departments are also normalised in the model on the way; the free texts are only read.
 */
#include "storage/side_tables.h"

#include <string>
#include <vector>

#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "storage/seams.h"

namespace {

std::string Trimmed(const char* text) {
  std::string s(text);
  // Control characters count as blanks too. The cast keeps accented letters, which are negative
  // where char is signed, from passing the test.
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!s.empty() && isBlank(s.back())) s.pop_back();
  std::size_t start = 0;
  while (start < s.size() && isBlank(s[start])) ++start;
  return s.substr(start);
}

}  // namespace

void EnterTeacherDepartments(bool dashWhenEmpty) {
  std::vector<std::string> names;
  for (int i = 0; i < TeacherCount && i < TeacherCapacity; ++i) {
    TEntityRec& t = Teachers[i];
    if (t.Id == NoneId) continue;
    std::string name = Trimmed(FieldText(t.Text).c_str());
    if (name.empty()) {
      // The dash goes into the record as well as the list, so that model and table agree.
      CopyField(t.Text, sizeof t.Text, "-");
      name.push_back('-');
    }
    names.push_back(name);
  }
  ProjectTables().EnterDepartments(names, dashWhenEmpty);
}

void EnterFreeTextLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < FreeTextCapacity; ++i) {
    const TFreeTextRec& f = FreeTexts[i];
    if (f.Slot == -1) continue;
    for (const auto& line : f.Lines)
      if (!FieldText(line).empty()) lines.push_back(FieldText(line).c_str());
  }
  ProjectTables().EnterCellTexts(lines);
}
