// A small school typed from nothing through real keys and clicks, saved
// under a name, opened again from the recent files: every record and line
// comes back as it was typed.
#include <algorithm>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"

namespace {

// Turns a field of the model, read up to the given size, from code page 1252 into UTF-8, so that
// it compares with the accented literals below.
std::string Text(const char* field, int size) { return Cp1252ToUtf8(FieldString(field, size)); }

// Each record in use becomes "abbreviation/name/marks", where marks counts the 'x' among the first
// 20 availability cells only; a mark further on would not show. Records whose Id is NoneId are
// passed over. The result is sorted, so the order in the model plays no part in a comparison.
std::vector<std::string> Entities(const TEntityRec* records, int count) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i)
    if (records[i].Id != NoneId)
      texts.push_back(Text(records[i].Abbrev, 5) + "/" + Text(records[i].Name, sizeof records[i].Name) + "/" +
                      std::to_string(std::count(records[i].Availability, records[i].Availability + 20, 'x')));
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Each line reads as subject, group, teacher, first room, hours, sessions and connection, as in
// "ING 1A MOR A1 3 111 1". Of the rooms only the first is read.
std::vector<std::string> Lines() {
  std::vector<std::string> texts;
  for (int i = 0; i < AssignmentCount; ++i) {
    const TAssignmentRec& a = Assignments[i];
    // A record counts as a line only while its Id is its own index; other slots below
    // AssignmentCount are skipped.
    if (a.Id != i) continue;
    texts.push_back(Text(a.SubjectCode, 5) + " " + Text(a.GroupCode, 5) + " " + Text(a.TeacherCode, 5) + " " +
                    Text(a.RoomCodes[0], 5) + " " + Text(a.Hours, 4) + " " + Text(a.Sessions, 29) + " " +
                    std::to_string(a.Connection));
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

// The lines are compared twice with one expected list, before the save and after the reopening, so
// a fault in the typing shows apart from one in the file.
TEST_F(RealTypingTest, ATypedSchoolIsSavedAndOpenedAgainWhole) {
  TMarcoDatos& w = NewSchool();
  TypeSubjects(w, {"MAT\tMates\tMatemáticas", "LEN\tLengua\tLengua castellana", "ING\tInglés\tInglés",
                   "BIO\tBio\tBiología", "EF\tEF\tEducación física", "HIS\tHist\tHistoria"});
  Shoot("RealTyping-escuela-nomasg");

  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  const std::vector<std::pair<const char*, const char*>> teachers = {
      {"GAR", "Ana García"}, {"MOR", "Luis Moreno"}, {"LOP", "Eva López"}, {"RUI", "Juan Ruiz"}};
  int hour = 1;
  // The hour runs from 1 to 4, a different cell for each teacher. The check at the end sees how
  // many marks a teacher has, not where they are.
  for (const auto& [abbrev, name] : teachers) {
    TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, abbrev}, {w.wwDBEditNomProf, name}});
    Forbid(Preferences(), hour++, 1);  // a Monday hour each
  }
  Shoot("RealTyping-escuela-profes");
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabGrupos));
  for (const char* group : {"1A", "1B", "2A"})
    TypeRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, group}, {w.wwDBEditNivelGrup, "ESO"},
                                  {w.wwDBEditCursoGrup, group[0] == '1' ? "1" : "2"}});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAulas));
  for (const auto& [abbrev, name] : std::vector<std::pair<const char*, const char*>>{
           {"A1", "Aula 1"}, {"A2", "Aula 2"}, {"LAB", "Laboratorio"}})
    TypeRecord(w.wwDBNavigator3, {{w.wwDBEditAbrevAula, abbrev}, {w.wwDBEditNomAula, name}});

  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  // The two ING lines share the connection "001", which the model gives back as 1; the lines typed
  // without NCON come back with 29999.
  const std::vector<std::vector<std::pair<const char*, const char*>>> lines = {
      {{"ASIG", "BIO"}, {"GRUP", "1A"}, {"PROF", "GAR"}, {"AULA0", "A1"}, {"NHORAS", "3"}},
      {{"ASIG", "MAT"}, {"GRUP", "1A"}, {"PROF", "GAR"}, {"AULA0", "A1"}, {"NHORAS", "4"}},
      {{"ASIG", "ING"}, {"GRUP", "1A"}, {"PROF", "MOR"}, {"AULA0", "A1"}, {"NHORAS", "3"}, {"NCON", "001"}},
      {{"ASIG", "ING"}, {"GRUP", "1B"}, {"PROF", "LOP"}, {"AULA0", "A2"}, {"NHORAS", "3"}, {"NCON", "001"}},
      {{"ASIG", "LEN"}, {"GRUP", "1B"}, {"PROF", "LOP"}, {"AULA0", "A2"}, {"NHORAS", "4"}},
      {{"ASIG", "EF"}, {"GRUP", "2A"}, {"PROF", "RUI"}, {"AULA0", "LAB"}, {"NHORAS", "2"}},
      {{"ASIG", "HIS"}, {"GRUP", "2A"}, {"PROF", "RUI"}, {"AULA0", "A2"}, {"NHORAS", "3"}},
  };
  for (const auto& line : lines) {
    // Ctrl+End goes to the last line and Down leaves it for a new one, so the typing does not land
    // on the line before.
    RealKey(VK_END, ssCtrl);
    RealKey(VK_DOWN);
    for (const auto& [field, text] : line) {
      TabTo(g, field);
      RealType(text);
    }
    TabTo(g, "SESI");  // the hours' default sessions
  }
  RealKey(VK_HOME, ssCtrl);
  Shoot("RealTyping-escuela-asig");
  // In sorted order, not as typed. No sessions were typed: 3 hours give 111 and 4 give 1111.
  const std::vector<std::string> typedLines = {
      "BIO 1A GAR A1 3 111 29999",  "EF 2A RUI LAB 2 11 29999",    "HIS 2A RUI A2 3 111 29999",
      "ING 1A MOR A1 3 111 1",      "ING 1B LOP A2 3 111 1",       "LEN 1B LOP A2 4 1111 29999",
      "MAT 1A GAR A1 4 1111 29999"};
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabComent));  // commits the lines
  EXPECT_EQ(Lines(), typedLines);

  TDialogAnswer answer;
  answer.Text = start.Path() + "/escuela.dat";
  // The answer is queued before the click because the save dialog takes it while the command runs.
  DialogAnswers.push_back(answer);
  Click("MSalvarDatosComo");
  ASSERT_FALSE(DataModified);

  // Opened again from the recent files, into an emptied model.
  auto* history = static_cast<TMenuItem*>(main->FindComponent("MHistoria0"));
  ASSERT_NE(history, nullptr);
  TMenuItem* recent = nullptr;
  // The entry is looked for by its caption, which shows the extension in capitals though the file
  // was named in small letters. Hidden items do not count.
  for (int i = 0; i < history->Count(); ++i)
    if (history->Items(i)->Visible() && history->Items(i)->Caption().find("escuela.DAT") != std::string::npos)
      recent = history->Items(i);
  ASSERT_NE(recent, nullptr);
  // Here hidden items are looked at too: none may carry the name "anonimo".
  for (int i = 0; i < history->Count(); ++i)
    EXPECT_EQ(history->Items(i)->Caption().find("anonimo"), std::string::npos) << history->Items(i)->Caption();
  // With the counts at zero, what the checks below find must come from the file; an opening that
  // did nothing would leave the lists empty and fail.
  AssignmentCount = TeacherCount = GroupCount = RoomCount = SubjectNameCount = 0;
  Application->MessageBoxAnswers = {IDNO};  // the emptied model is no project to save
  recent->Click();
  ASSERT_NE(DataEntryWindow(), nullptr);
  std::vector<std::string> subjects;
  for (int i = 0; i < SubjectNameCount; ++i)
    subjects.push_back(Text(SubjectNames[i].Abbrev, 5) + "/" + Text(SubjectNames[i].Name, sizeof SubjectNames[i].Name));
  std::sort(subjects.begin(), subjects.end());
  EXPECT_EQ(subjects, (std::vector<std::string>{"BIO/Biología", "EF/Educación física", "HIS/Historia", "ING/Inglés",
                                                "LEN/Lengua castellana", "MAT/Matemáticas"}));
  // The one hour forbidden to each teacher counts as 2 marks here, while the rooms below, with
  // none forbidden, have 0.
  EXPECT_EQ(Entities(Teachers, TeacherCount),
            (std::vector<std::string>{"GAR/Ana García/2", "LOP/Eva López/2", "MOR/Luis Moreno/2", "RUI/Juan Ruiz/2"}));
  // Only the number of groups is checked, not their level or year.
  EXPECT_EQ(Entities(Groups, GroupCount).size(), 3u);
  EXPECT_EQ(Entities(Rooms, RoomCount), (std::vector<std::string>{"A1/Aula 1/0", "A2/Aula 2/0", "LAB/Laboratorio/0"}));
  EXPECT_EQ(Lines(), typedLines);
}

}  // namespace
