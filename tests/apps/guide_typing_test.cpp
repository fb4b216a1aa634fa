// The data-entry guide's Anterior, Siguiente and Cerrar, pressed with text
// still being typed in a grid cell or a record panel: the text is written
// before the page changes and reaches the model and the saved file; a value
// refused stops the button with the text and the focus kept.
#include <algorithm>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "dataentrytools/form_asistente.h"
#include "dataentrytools/register_tools.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/extras.h"
#include "platform/forms/menus.h"
#include "storage/project_file.h"

namespace {

std::string Text(const char* field, int size) { return Cp1252ToUtf8(FieldString(field, size)); }

// The model's subject names as "ABREV/ABREV8/NOMBRE", sorted.
std::vector<std::string> Subjects() {
  std::vector<std::string> texts;
  for (int i = 0; i < SubjectNameCount; ++i) {
    const TSubjectNameRec& s = SubjectNames[i];
    if (s.Id != NoneId)
      texts.push_back(Text(s.Abbrev, 5) + "/" + Text(s.Abbrev8, 9) + "/" + Text(s.Name, sizeof s.Name));
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

// The model's teachers' abbreviations, the undetermined one left out.
std::vector<std::string> TeacherAbbrevs() {
  std::vector<std::string> texts;
  for (int i = 0; i < TeacherCount; ++i)
    if (Teachers[i].Id != NoneId && Text(Teachers[i].Abbrev, 5) != "*") texts.push_back(Text(Teachers[i].Abbrev, 5));
  std::sort(texts.begin(), texts.end());
  return texts;
}

class GuideTypingTest : public RealTypingTest {
 protected:
  void SetUp() override {
    RealTypingTest::SetUp();
    RegisterDataEntryTools();
  }
  void TearDown() override {
    FormAsistenteEntrarDatos = nullptr;
    RealTypingTest::TearDown();
  }

  // A new school and the data menu's guide over it, on the step asked.
  TFormAsistenteEntrarDatos& GuideOnStep(int step) {
    NewSchool();
    Click("MAsistenteEntrarDatos2");
    TFormAsistenteEntrarDatos* guide = FormAsistenteEntrarDatos;
    if (!guide || !guide->Visible()) throw std::logic_error("no guide");
    // Each click is a step on: a click that goes nowhere ends the walk.
    for (int clicks = 0; guide->Step < step; ++clicks) {
      if (clicks == step) throw std::logic_error("the guide does not reach its step");
      RealClick(*guide->BSiguiente);
    }
    return *guide;
  }
  TMarcoDatos& Data() { return *DataEntryWindow(); }
  // A new teacher: "+" and the abbreviation typed over the one it brings,
  // left open.
  void TypeNewTeacher(const char* abbrev) {
    RealClick(*Data().wwDBNavigator1->Button(nbInsert));
    RealClick(*Data().wwDBEditAbrevProf);
    RealKey(VK_HOME);
    RealKey(VK_END, ssShift);
    RealType(abbrev);
  }
  // "Salvar datos" as the menu gives it once the guide is closed.
  void Save() {
    DialogAnswers.push_back({true, File(), clBlack, {}});
    Click("MSalvarDatos");
    DialogAnswers.clear();
  }
  std::string File() const { return start.Path() + "/guia.dat"; }
  bool ReadFile() { return ReadDataFile(File().c_str(), false) == 1; }
  static TShapeButton* Button(TFormAsistenteEntrarDatos& guide, const std::string& name) {
    if (name == "BAnterior") return guide.BAnterior;
    if (name == "BSiguiente") return guide.BSiguiente;
    return guide.BCerrar;
  }
};

struct TGridCase {
  const char* typed;  // into a new subject row, its last cell left open
  const char* button;
  const char* subject;
};

void PrintTo(const TGridCase& c, std::ostream* os) { *os << c.typed << " then " << c.button; }

class GuideGridTest : public GuideTypingTest, public ::testing::WithParamInterface<TGridCase> {};

TEST_P(GuideGridTest, TheOpenCellIsWrittenBeforeThePageChanges) {
  TFormAsistenteEntrarDatos& guide = GuideOnStep(1);
  TDBGrid& g = *Data().DBGridNomAsg;
  ASSERT_TRUE(ClickField(g, "ABREV", 0));
  RealType(GetParam().typed);
  ASSERT_TRUE(g.EditorMode());
  RealClick(*Button(guide, GetParam().button));
  EXPECT_FALSE(g.EditorMode());
  const std::vector<std::string> expected = {GetParam().subject};
  EXPECT_EQ(Subjects(), expected);
  if (guide.Visible()) RealClick(*guide.BCerrar);
  Save();
  ASSERT_TRUE(ReadFile());
  EXPECT_EQ(Subjects(), expected);
}

INSTANTIATE_TEST_SUITE_P(Buttons, GuideGridTest,
                         ::testing::Values(TGridCase{"LEN", "BSiguiente", "LEN//"},
                                           TGridCase{"MAT\tMates", "BSiguiente", "MAT/Mates/"},
                                           TGridCase{"MAT\tMates", "BAnterior", "MAT/Mates/"},
                                           TGridCase{"MAT\tMates", "BCerrar", "MAT/Mates/"}),
                         [](const ::testing::TestParamInfo<TGridCase>& info) {
                           return info.param.button + std::to_string(info.index);
                         });

class GuidePanelTest : public GuideTypingTest, public ::testing::WithParamInterface<const char*> {};

// A new teacher's abbreviation typed over the one it brings, not posted.
TEST_P(GuidePanelTest, TheTypedRecordIsPostedBeforeThePageChanges) {
  TFormAsistenteEntrarDatos& guide = GuideOnStep(2);
  TypeNewTeacher("ROD");
  RealClick(*Button(guide, GetParam()));
  EXPECT_EQ(TeacherAbbrevs(), std::vector<std::string>{"ROD"});
  if (guide.Visible()) RealClick(*guide.BCerrar);
  Save();
  ASSERT_TRUE(ReadFile());
  EXPECT_EQ(TeacherAbbrevs(), std::vector<std::string>{"ROD"});
}

INSTANTIATE_TEST_SUITE_P(Buttons, GuidePanelTest, ::testing::Values("BAnterior", "BSiguiente", "BCerrar"));

// An abbreviation too long for its field: each button tells why and does
// nothing else; the step, its page, the text and the focus stay.
TEST_F(GuideTypingTest, ARefusedValueStopsEveryButton) {
  TFormAsistenteEntrarDatos& guide = GuideOnStep(2);
  TMarcoDatos& w = Data();
  TypeNewTeacher("LOPEZMARTIN");
  const std::vector<std::string> teachers = TeacherAbbrevs();
  for (TShapeButton* button : {guide.BAnterior, guide.BSiguiente, guide.BCerrar}) {
    SCOPED_TRACE(button->Name);
    Application->MessageBoxes.clear();
    RealClick(*button);
    ASSERT_EQ(Application->MessageBoxes.size(), 1u);
    EXPECT_EQ(Application->MessageBoxes[0].Icon(), MB_ICONSTOP);
    EXPECT_TRUE(guide.Visible());
    EXPECT_EQ(guide.Step, 2);
    EXPECT_EQ(w.PageControl->ActivePage(), w.TabProfes);
    EXPECT_TRUE(w.TabProfes->TabVisible());
    EXPECT_FALSE(w.TabNomAsg->TabVisible());
    EXPECT_EQ(main->Menu(), nullptr);
    EXPECT_EQ(w.wwDBEditAbrevProf->Text(), "LOPEZMARTIN");
    EXPECT_EQ(Screen->ActiveForm(), main.get());
    EXPECT_EQ(main->ActiveControl(), w.wwDBEditAbrevProf);
  }
  EXPECT_EQ(TeacherAbbrevs(), teachers);
}

struct TRefusalCase {
  const char* button;
  int stepAfter;  // 0: the guide closed
};

void PrintTo(const TRefusalCase& c, std::ostream* os) { *os << c.button; }

class GuideRefusalTest : public GuideTypingTest, public ::testing::WithParamInterface<TRefusalCase> {};

// Once the message is read, the keys go to the refused field again, not to
// the guide whose button was pressed: the abbreviation is corrected there
// and the same button takes it.
TEST_P(GuideRefusalTest, TheRefusedFieldTakesTheKeysBack) {
  TFormAsistenteEntrarDatos& guide = GuideOnStep(2);
  TypeNewTeacher("LOPEZMARTIN");
  Application->MessageBoxes.clear();
  RealClick(*Button(guide, GetParam().button));
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(RealFocusedControl(), Data().wwDBEditAbrevProf);
  RealKey(VK_END);
  for (int i = 0; i < 8; ++i) RealKey(VK_BACK);
  RealClick(*Button(guide, GetParam().button));
  EXPECT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(guide.Visible(), GetParam().stepAfter != 0);
  if (guide.Visible()) {
    EXPECT_EQ(guide.Step, GetParam().stepAfter);
    RealClick(*guide.BCerrar);
  }
  EXPECT_EQ(TeacherAbbrevs(), std::vector<std::string>{"LOP"});
  Save();
  ASSERT_TRUE(ReadFile());
  EXPECT_EQ(TeacherAbbrevs(), std::vector<std::string>{"LOP"});
}

INSTANTIATE_TEST_SUITE_P(Buttons, GuideRefusalTest,
                         ::testing::Values(TRefusalCase{"BAnterior", 1}, TRefusalCase{"BSiguiente", 3},
                                           TRefusalCase{"BCerrar", 0}),
                         [](const ::testing::TestParamInfo<TRefusalCase>& info) { return info.param.button; });

// Each step's page comes with its own side panel: the subject colours on
// the first, the preferences of the page's record after, never those of
// the record typed on the step before.
TEST_F(GuideTypingTest, EachStepShowsTheSidePanelOfItsPage) {
  TFormAsistenteEntrarDatos& guide = GuideOnStep(1);
  ASSERT_NE(FormColorNomAsg, nullptr);
  EXPECT_TRUE(FormColorNomAsg->Visible());
  RealClick(*guide.BSiguiente);
  EXPECT_FALSE(FormColorNomAsg->Visible());
  TFormPref& pref = Preferences();
  TypeNewTeacher("ROD");
  RealClick(*guide.BSiguiente);
  ASSERT_EQ(Data().PageControl->ActivePage(), Data().TabGrupos);
  EXPECT_TRUE(pref.Visible());
  EXPECT_EQ(pref.OwnerKind, 'g');
  EXPECT_EQ(FieldString(pref.OwnerAbbrev, sizeof pref.OwnerAbbrev), "");
}

}  // namespace
