// The record panels of teachers, groups and rooms through real keys and
// clicks: a record typed and left without its post button, however it is
// left, is the record the model and the saved file hold, and no other
// record changes with it.
#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "storage/project_file.h"

namespace {

// One record panel: its page, navigator, the three edits typed (the
// abbreviation first) and the model's texts of those three fields.
struct TRecordPanel {
  const char* name;
  TTabSheet* page;
  TDBNavigator* navigator;
  TWinControl* edits[3];
  TDBGrid* lines;
  TEntityRec* (*entities)();
  int* count;
  std::string (*second)(TEntityRec&);
};

std::vector<TRecordPanel> Panels(TMarcoDatos& w) {
  return {
      {"teachers", w.TabProfes, w.wwDBNavigator1, {w.wwDBEditAbrevProf, w.wwDBEditNomProf, w.wwDBLookupDepartProf},
       w.DBGridAsigProf, [] { return Teachers; }, &TeacherCount,
       [](TEntityRec& e) { return FieldString(e.Name, sizeof e.Name); }},
      {"groups", w.TabGrupos, w.wwDBNavigator2, {w.wwDBEditAbrevGrup, w.wwDBEditNivelGrup, w.wwDBEditDescGrup},
       w.DBGridAsigGrup, [] { return Groups; }, &GroupCount,
       [](TEntityRec& e) { return FieldString(e.Level(), 6); }},
      {"rooms", w.TabAulas, w.wwDBNavigator3, {w.wwDBEditAbrevAula, w.wwDBEditNomAula, w.wwDBEditEdif},
       w.DBGridAsigAula, [] { return Rooms; }, &RoomCount,
       [](TEntityRec& e) { return FieldString(e.Name, sizeof e.Name); }},
  };
}

// The texts typed into the three edits of each panel: two records posted
// first, then the third typed and left, or the first one's second field
// retyped.
const char* const Typed[3][3][3] = {
    {{"GAR", "Ana García", "Lengua"}, {"ROD", "Eva Rodríguez", "Inglés"}, {"PER", "Luis Pérez", "Música"}},
    {{"1A", "ESO", "Primero A"}, {"2A", "BACH", "Segundo A"}, {"1B", "FP", "Primero B"}},
    {{"A1", "Aula uno", "N"}, {"A2", "Aula dos", "S"}, {"LAB", "Laboratorio", "E"}},
};
const char* const Retyped[3] = {"Ana Gil", "CFGM", "Aula grande"};

// How the record is left: a click on an hour of the preferences panel, on
// another page's tab, on the lines grid under the record, or none before
// the save.
enum TLeave { lvPreferences, lvTab, lvLinesGrid, lvSave };

class KeptRecordsTest : public RealTypingTest,
                        public ::testing::WithParamInterface<std::tuple<int, TLeave, bool>> {
 protected:
  // The records of the model (or of the file read back) as
  // "abbreviation/second/third".
  static std::vector<std::string> Held(const TRecordPanel& panel) {
    std::vector<std::string> held;
    TEntityRec* entities = panel.entities();
    for (int i = 0; i < *panel.count; ++i) {
      TEntityRec& e = entities[i];
      if (e.Id == NoneId) continue;
      held.push_back(Cp1252ToUtf8(FieldString(e.Abbrev, 5)) + "/" + Cp1252ToUtf8(panel.second(e)) + "/" +
                     Cp1252ToUtf8(FieldString(e.Text, sizeof e.Text)));
    }
    std::sort(held.begin(), held.end());
    return held;
  }
  // The edits clicked and typed over, without the post button.
  static void TypeOpen(const TRecordPanel& panel, const char* const* texts, int first, int last) {
    for (int i = first; i <= last; ++i) {
      RealClick(*panel.edits[i]);
      RealKey(VK_HOME);
      RealKey(VK_END, ssShift);
      RealType(texts[i]);
    }
  }
  static void Post(const TRecordPanel& panel, const char* const* texts) {
    RealClick(*panel.navigator->Button(nbInsert));
    TypeOpen(panel, texts, 0, 2);
    RealClick(*panel.navigator->Button(nbPost));
  }
  void Leave(TMarcoDatos& w, const TRecordPanel& panel, TLeave how) {
    switch (how) {
      case lvPreferences:
        ASSERT_TRUE(RealClickCell(*Preferences().gridPref, 1, 2));  // Monday, second hour
        RealType("x");
        break;
      case lvTab: ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig)); break;
      case lvLinesGrid: RealClick(*panel.lines, 40, 40); break;
      case lvSave: break;
    }
  }
  // "Salvar datos como", then the file read back into the model.
  void SaveAndReadBack() {
    TDialogAnswer answer;
    answer.Text = start.Path() + "/registros.dat";
    DialogAnswers.push_back(answer);
    Click("MSalvarDatosComo");
    TeacherCount = GroupCount = RoomCount = 0;
    ASSERT_EQ(ReadDataFile(answer.Text.c_str(), false), 1);
  }
};

TEST_P(KeptRecordsTest, ARecordTypedAndLeftIsKept) {
  const auto [kind, how, existing] = GetParam();
  TMarcoDatos& w = NewSchool();
  const TRecordPanel panel = Panels(w)[kind];
  const char* const(&texts)[3][3] = Typed[kind];
  ASSERT_TRUE(RealClickTab(*w.PageControl, *panel.page));
  Post(panel, texts[0]);
  Post(panel, texts[1]);
  std::vector<std::string> expected;
  const auto record = [](const char* a, const char* b, const char* c) {
    return std::string(a) + "/" + b + "/" + c;
  };
  expected.push_back(record(texts[1][0], texts[1][1], texts[1][2]));
  if (existing) {
    // The first record shown, its second field retyped.
    RealClick(*panel.navigator->Button(nbFirst));
    ASSERT_EQ(Cp1252ToUtf8(panel.edits[0]->Text()), texts[0][0]);
    const char* const retyped[3] = {texts[0][0], Retyped[kind], texts[0][2]};
    TypeOpen(panel, retyped, 1, 1);
    expected.push_back(record(texts[0][0], Retyped[kind], texts[0][2]));
  } else {
    RealClick(*panel.navigator->Button(nbInsert));
    TypeOpen(panel, texts[2], 0, 2);
    expected.push_back(record(texts[0][0], texts[0][1], texts[0][2]));
    expected.push_back(record(texts[2][0], texts[2][1], texts[2][2]));
  }
  std::sort(expected.begin(), expected.end());
  const std::string typedAbbrev = existing ? texts[0][0] : texts[2][0];
  Leave(w, panel, how);
  if (how != lvSave) {
    EXPECT_EQ(Held(panel), expected) << "the model, once left";
  }
  if (how == lvPreferences) {
    EXPECT_EQ(FieldString(Preferences().OwnerAbbrev, 5), typedAbbrev) << "the panel shows the record typed";
  }
  SaveAndReadBack();
  EXPECT_EQ(Held(panel), expected) << "the saved file";
  if (how == lvPreferences) {
    TEntityRec* entities = panel.entities();
    for (int i = 0; i < *panel.count; ++i) {
      EXPECT_EQ(Week(entities[i]).substr(0, 4), FieldString(entities[i].Abbrev, 5) == typedAbbrev ? "..xx" : "....")
          << entities[i].Abbrev;
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, TLeave, bool>>& info) {
  static const char* const kinds[] = {"Teacher", "Group", "Room"};
  static const char* const leaves[] = {"Preferences", "Tab", "LinesGrid", "Save"};
  return std::string(std::get<2>(info.param) ? "Renamed" : "New") + kinds[std::get<0>(info.param)] + "LeftBy" +
         leaves[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachPanelAndWay, KeptRecordsTest,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(lvPreferences, lvTab, lvLinesGrid, lvSave),
                                            ::testing::Bool()),
                         CaseName);


// A value the field cannot hold is refused as the edit is left: its
// message, the text kept in the edit with the focus, the record as it
// was; the save stops on it too and writes nothing.
TEST_F(RealTypingTest, AValueRefusedOnLeavingAnEditStaysThereForCorrection) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "GAR"}});
  RealClick(*w.wwDBEditAbrevProf);
  RealKey(VK_HOME);
  RealKey(VK_END, ssShift);
  RealType("LOPEZMARTIN");
  const auto refusals = [] {
    int n = 0;
    for (const TShownBox& box : Application->MessageBoxes) n += box.Icon() == MB_ICONSTOP;
    return n;
  };
  Application->MessageBoxes.clear();
  ASSERT_TRUE(RealClickCell(*Preferences().gridPref, 1, 2));
  EXPECT_EQ(refusals(), 1);
  EXPECT_TRUE(w.wwDBEditAbrevProf->Focused());
  EXPECT_EQ(w.wwDBEditAbrevProf->Text(), "LOPEZMARTIN");
  EXPECT_EQ(FieldString(Teachers[0].Abbrev, 5), "GAR");
  Application->MessageBoxes.clear();
  const std::string file = start.Path() + "/rechazo.dat";
  DialogAnswers.push_back({true, file, clBlack, {}});
  Click("MSalvarDatosComo");
  DialogAnswers.clear();
  EXPECT_EQ(refusals(), 1);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(w.wwDBEditAbrevProf->Text(), "LOPEZMARTIN");
}

// The macro line of the preferences panel typed and the program closed:
// the question comes, and Yes saves the line for the owner it was typed
// for, also when the record panel has moved on to another record since.
class KeptConditionsTest : public RealTypingTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  TMarcoDatos& NewSchoolWithMacros() { return NewSchool(&TFormParaGen::CBMacrosPref); }
  static std::string Conditions(const TEntityRec& e) {
    char text[ConditionTextSize];
    ConditionsToText(e.Conditions, text);
    return text;
  }
};

TEST_P(KeptConditionsTest, AConditionLineTypedIsSavedForItsOwnerWhenTheProgramCloses) {
  const auto [kind, moved] = GetParam();
  TMarcoDatos& w = NewSchoolWithMacros();
  const TRecordPanel panel = Panels(w)[kind];
  ASSERT_TRUE(RealClickTab(*w.PageControl, *panel.page));
  for (int r = 0; r < 2; ++r) TypeRecord(panel.navigator, {{panel.edits[0], Typed[kind][r][0]}});
  const std::string file = start.Path() + "/condiciones.dat";
  DialogAnswers.push_back({true, file, clBlack, {}});
  Click("MSalvarDatosComo");
  RealClick(*panel.navigator->Button(nbFirst));
  TFormPref& pref = Preferences();
  ASSERT_TRUE(pref.EditPref->Visible());
  RealClick(*pref.EditPref, 10, 10);  // its start: the pane may be narrower than the line
  RealType("Lx(1,2)");
  if (moved) RealClick(*panel.navigator->Button(nbNext));
  Application->MessageBoxes.clear();
  Application->MessageBoxAnswers.assign(1, IDYES);
  main->Close();
  Application->MessageBoxAnswers.clear();
  ASSERT_EQ(Application->MessageBoxes.size(), 1u) << "the save question";
  TEntityRec* entities = panel.entities();
  *panel.count = 0;
  ASSERT_EQ(ReadDataFile(file.c_str(), false), 1);
  ASSERT_EQ(*panel.count, 2);
  for (int i = 0; i < 2; ++i) {
    const bool owner = FieldString(entities[i].Abbrev, 5) == Typed[kind][0][0];
    EXPECT_EQ(Conditions(entities[i]), owner ? "Lx(1,2)" : "") << entities[i].Abbrev;
  }
}

std::string ConditionCaseName(const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
  static const char* const kinds[] = {"Teacher", "Group", "Room"};
  return std::string(kinds[std::get<0>(info.param)]) + (std::get<1>(info.param) ? "MovedOn" : "Shown");
}

INSTANTIATE_TEST_SUITE_P(EachPanel, KeptConditionsTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Bool()), ConditionCaseName);

}  // namespace
