// A planner's first session, by real keys and clicks: a school typed from
// nothing, its lines typed over the rows "Asignaturas" shows and below
// them, saved, another project opened, the school opened again from the
// recent files. Every line shown is in the file; nothing else is.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"

namespace {

std::vector<std::string> Of(const std::vector<std::string>& lines, const std::string& teacher) {
  std::vector<std::string> his;
  for (const std::string& line : lines)
    if (line.find(" " + teacher + " ") != std::string::npos) his.push_back(line);
  return his;
}

class LinesSessionTest : public RealTypingTest {
 protected:
  // A grid's rows in the same form.
  static std::vector<std::string> Shown(const TDBGrid& g) {
    std::vector<std::string> rows = Rows(g, {"ASIG", "GRUP", "PROF", "AULA0", "NHORAS"});
    for (std::string& row : rows) std::replace(row.begin(), row.end(), '/', ' ');
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // A row nothing was typed into: its subject is still "." (or "-").
  static int BlankRow(const TDBGrid& g) {
    const int dot = RowOf(g, "ASIG", ".");
    return dot >= 0 ? dot : RowOf(g, "ASIG", "-");
  }
};

TEST_F(LinesSessionTest, EveryLineShownIsSavedAndNothingElse) {
  TMarcoDatos& w = NewSchool();
  TypeSubjects(w, {"MAT\tMates\tMatemáticas", "LEN\tLengua\tLengua castellana", "ING\tInglés\tInglés",
                   "BIO\tBio\tBiología", "EF\tEF\tEducación física", "HIS\tHist\tHistoria"});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "GAR"}, {w.wwDBEditNomProf, "Ana García"}});
  Forbid(Preferences(), 1, 1);
  Forbid(Preferences(), 2, 3);
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "PER"}, {w.wwDBEditNomProf, "Luis Pérez"}});
  Forbid(Preferences(), 6, 5);
  RealClick(*w.wwDBNavigator1->Button(nbPrior));
  ASSERT_EQ(DataMod->TablaProf->FieldByName("ABREV")->AsString(), "GAR");
  EXPECT_EQ(Shown(*w.DBGridAsigProf), std::vector<std::string>{}) << "GAR has no line yet";
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabGrupos));
  for (const char* group : {"1A", "1B"})
    TypeRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, group}, {w.wwDBEditNivelGrup, "ESO"},
                                  {w.wwDBEditCursoGrup, "1"}});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAulas));
  for (const char* room : {"A1", "A2"}) TypeRecord(w.wwDBNavigator3, {{w.wwDBEditAbrevAula, room}});

  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  TDBGrid& g = *w.DBGridAsig;
  Shoot("LinesSession-asig-vacia");
  const std::vector<std::vector<const char*>> lines = {
      {"MAT", "1A", "GAR", "A1", "4"}, {"MAT", "1B", "GAR", "A2", "4"}, {"LEN", "1A", "PER", "A1", "4"},
      {"LEN", "1B", "PER", "A2", "4"}, {"ING", "1A", "PER", "A1", "3"}, {"ING", "1B", "PER", "A2", "3"},
      {"BIO", "1A", "GAR", "A1", "3"}, {"BIO", "1B", "GAR", "A2", "3"}, {"EF", "1A", "GAR", "A1", "2"},
      {"HIS", "1B", "PER", "A2", "3"}};
  const char* fields[] = {"ASIG", "GRUP", "PROF", "AULA0", "NHORAS"};
  for (const auto& line : lines) {
    // Over a row shown and not typed into while there is one, else below
    // the last.
    if (const int blank = BlankRow(g); blank >= 0) {
      ASSERT_TRUE(ClickField(g, "ASIG", blank)) << blank;
    } else {
      RealKey(VK_END, ssCtrl);
      RealKey(VK_DOWN);
    }
    for (int f = 0; f < 5; ++f) {
      TabTo(g, fields[f]);
      RealType(line[f]);
    }
    TabTo(g, "SESI");  // the hours' default sessions
  }
  RealKey(VK_HOME, ssCtrl);
  Shoot("LinesSession-asig");
  std::vector<std::string> typed;
  for (const auto& line : lines)
    typed.push_back(std::string(line[0]) + " " + line[1] + " " + line[2] + " " + line[3] + " " + line[4]);
  std::sort(typed.begin(), typed.end());
  EXPECT_EQ(Shown(g), typed);

  // The teacher's page shows his lines, as the model holds them.
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  RealClick(*w.wwDBNavigator1->Button(nbFirst));
  EXPECT_EQ(Shown(*w.DBGridAsigProf), Of(typed, "GAR"));
  EXPECT_EQ(ModelLines(), typed);

  TDialogAnswer answer;
  answer.Text = start.Path() + "/mine.dat";
  DialogAnswers.push_back(answer);
  Click("MSalvarDatosComo");
  ASSERT_FALSE(DataModified);

  // Another project, then this one again from the recent files.
  const std::string other = start.Path() + "/instituto_ejemplo.dat";
  std::filesystem::copy_file(MIRTAL_SAMPLE_SCHOOL, other);
  answer.Text = other;
  DialogAnswers.push_back(answer);
  Click("MAbrirDatos0");
  ASSERT_NE(ModelLines(), typed);
  auto* history = static_cast<TMenuItem*>(main->FindComponent("MHistoria0"));
  ASSERT_NE(history, nullptr);
  TMenuItem* recent = nullptr;
  for (int i = 0; i < history->Count(); ++i)
    if (history->Items(i)->Visible() && history->Items(i)->Caption().find("mine.DAT") != std::string::npos)
      recent = history->Items(i);
  ASSERT_NE(recent, nullptr);
  recent->Click();
  ASSERT_NE(DataEntryWindow(), nullptr);
  EXPECT_EQ(ModelLines(), typed);
  for (int i = 0; i < AssignmentCount; ++i) {
    if (Assignments[i].Id == NoneId) continue;
    EXPECT_NE(Assignments[i].Subject, NoneId) << i;
    EXPECT_NE(Assignments[i].Group, NoneId) << i;
  }
}

}  // namespace
