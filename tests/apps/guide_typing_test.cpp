// The data-entry guide's Anterior, Siguiente and Cerrar, pressed with text
// still being typed in a grid cell or a record panel: the text is written
// before the page changes and reaches the model and the saved file; a value
// refused stops the button with the text and the focus kept. A line started
// on a step's page is the line started on that page in the window.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "dataentrytools/form_asistente.h"
#include "dataentrytools/register_tools.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/extras.h"
#include "platform/forms/menus.h"
#include "storage/config_file.h"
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

  // A new school (with one option checked, if given) and the data menu's
  // guide over it, on the step asked.
  TFormAsistenteEntrarDatos& GuideOnStep(int step, TCheckBox* TFormParaGen::*option = nullptr) {
    NewSchool(option);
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

class GuideKeysTest : public GuideTypingTest, public ::testing::WithParamInterface<const char*> {};

// The guide's keys once it is clicked, on a button or on its text: Alt+S
// and Alt+A step as Siguiente and Anterior do, the keys staying with the
// guide as the data window's page changes; Escape is Cerrar.
TEST_P(GuideKeysTest, TheGuidesLettersAndEscapePressItsButtons) {
  TFormAsistenteEntrarDatos& guide = GuideOnStep(1);
  RealClick(*static_cast<TControl*>(guide.FindComponent(GetParam())));
  const int from = guide.Step;
  RealKey('S', ssAlt);
  RealKey('S', ssAlt);
  EXPECT_EQ(guide.Step, from + 2);
  RealKey('A', ssAlt);
  EXPECT_EQ(guide.Step, from + 1);
  EXPECT_EQ(Data().PageControl->ActivePage(), from + 1 == 3 ? Data().TabGrupos : Data().TabProfes);
  RealKey(VK_ESCAPE);
  EXPECT_FALSE(guide.Visible());
  EXPECT_NE(main->Menu(), nullptr);
  EXPECT_TRUE(Data().TabNomAsg->TabVisible());
}

INSTANTIATE_TEST_SUITE_P(Clicked, GuideKeysTest, ::testing::Values("BSiguiente", "LTexto"));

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

// The tabs of the data window shown, by name.
std::vector<std::string> VisibleTabs(const TMarcoDatos& w) {
  std::vector<std::string> names;
  for (int i = 0; i < w.PageControl->PageCount(); ++i)
    if (w.PageControl->Pages(i)->TabVisible()) names.push_back(w.PageControl->Pages(i)->Name);
  return names;
}

struct TDayTitleCase {
  int step;
  const char* page;
};

void PrintTo(const TDayTitleCase& c, std::ostream* os) { *os << c.page; }

class GuideDayTitleTest : public GuideTypingTest, public ::testing::WithParamInterface<TDayTitleCase> {};

// With undetermined teachers in use, a record typed on the step's page and
// a click on a day's title of its preferences: the checks that run keep the
// step's one page, and "Asig. de prof." comes back with Cerrar.
TEST_P(GuideDayTitleTest, ADayTitleOfThePreferencesKeepsTheStepsOnePage) {
  const TDayTitleCase& c = GetParam();
  TFormAsistenteEntrarDatos& guide = GuideOnStep(c.step, &TFormParaGen::CBProfIndet);
  TMarcoDatos& w = Data();
  if (c.step == 2)
    TypeNewTeacher("GAR");
  else
    TypeRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, "1A"}});
  TFormPref& pref = Preferences();
  for (int column : {1, 3}) ASSERT_TRUE(RealClickCell(*pref.gridPref, column, 0));
  EXPECT_EQ(VisibleTabs(w), std::vector<std::string>{c.page});
  EXPECT_EQ(w.PageControl->ActivePage()->Name, c.page);
  RealClick(*guide.BCerrar);
  const std::vector<std::string> tabs = {"TabNomAsg", "TabProfes",   "TabGrupos", "TabAulas",   "TabDepart",
                                         "TabAsig",   "TabAsigProf", "TabConex",  "TabResPref", "TabComent"};
  EXPECT_EQ(VisibleTabs(w), tabs);
}

INSTANTIATE_TEST_SUITE_P(Pages, GuideDayTitleTest,
                         ::testing::Values(TDayTitleCase{2, "TabProfes"}, TDayTitleCase{3, "TabGrupos"}),
                         [](const ::testing::TestParamInfo<TDayTitleCase>& info) { return info.param.page; });

// The model's department lines as "ASIG/marked/DEPART".
std::vector<std::string> DepartmentLineTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < DepartmentLineCount; ++i) {
    const TDepartmentLineRec& d = DepartmentLines[i];
    if (d.Id == NoneId) continue;
    texts.push_back(Text(d.SubjectCode, 5) + "/" + (d.Marked ? "1" : "0") + "/" + Text(d.Department, 41));
  }
  return texts;
}

struct TDepartmentCase {
  const char* name;
  bool guide;         // typed in the guide, else in the window's tabs
  const char* typed;  // at the end of a room's name, the edit left open
};

void PrintTo(const TDepartmentCase& c, std::ostream* os) { *os << c.name; }

class GuideDepartmentTest : public GuideTypingTest, public ::testing::WithParamInterface<TDepartmentCase> {
 protected:
  // The lines the departments page shows, each "Nº/Activa/Asig.".
  std::vector<std::string> ShownLines() {
    TMarcoDatos& w = Data();
    EXPECT_TRUE(RealClickTab(*w.PageControl, *w.TabDepart));
    return Rows(*w.DBGridAsigDepart, {"N", "MARCA", "ASIG"});
  }
};

// Two rooms typed, the second current (">"), its name given the text asked
// without leaving the edit; then a line on the departments' page, left with
// Siguiente in the guide or for another tab in the window. Both ways the
// line starts active with its number and ".", and stays in the department
// "-" through the saved file.
TEST_P(GuideDepartmentTest, ALineTypedInTheGuideIsTheWindowsLine) {
  const TDepartmentCase& c = GetParam();
  TFormAsistenteEntrarDatos* guide = c.guide ? &GuideOnStep(4) : nullptr;
  if (!guide) NewSchool();
  TMarcoDatos& w = Data();
  if (!guide) {
    ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAulas));
  }
  TypeRecord(w.wwDBNavigator3, {{w.wwDBEditAbrevAula, "A1"}, {w.wwDBEditNomAula, "Aula"}});
  TypeRecord(w.wwDBNavigator3, {{w.wwDBEditAbrevAula, "A2"}, {w.wwDBEditNomAula, "Aula"}});
  RealClick(*w.wwDBNavigator3->Button(nbFirst));
  RealClick(*w.wwDBNavigator3->Button(nbNext));
  RealClick(*w.wwDBEditNomAula);
  RealKey(VK_END);
  RealType(c.typed);
  if (guide) {
    RealClick(*guide->BSiguiente);
    ASSERT_EQ(w.PageControl->ActivePage(), w.TabDepart);
  } else {
    ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabDepart));
  }
  TDBGrid& g = *w.DBGridAsigDepart;
  EXPECT_TRUE(g.DataSet()->FieldByName("MARCA")->AsBoolean());
  EXPECT_EQ(Current(g, "N"), "1");
  EXPECT_EQ(Current(g, "ASIG"), ".");
  EXPECT_EQ(Current(g, "DEPART"), "-");
  ASSERT_TRUE(ClickField(g, "ASIG", 0));
  RealType("LAT");
  if (guide) {
    RealClick(*guide->BSiguiente);
    RealClick(*guide->BCerrar);
  } else {
    ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
  }
  const std::vector<std::string> model = {"LAT/1/-"};
  const std::vector<std::string> shown = {"1/True/LAT"};
  EXPECT_EQ(DepartmentLineTexts(), model);
  EXPECT_EQ(Text(Rooms[1].Name, sizeof Rooms[1].Name), std::string("Aula") + c.typed);
  EXPECT_EQ(ShownLines(), shown);
  Save();
  DialogAnswers.push_back({true, File(), clBlack, {}});
  Click("MAbrirDatos");
  DialogAnswers.clear();
  ShowForInput(*main);
  EXPECT_EQ(DepartmentLineTexts(), model);
  EXPECT_EQ(ShownLines(), shown);
}

INSTANTIATE_TEST_SUITE_P(Ways, GuideDepartmentTest,
                         ::testing::Values(TDepartmentCase{"GuideRoomNameTyped", true, " X"},
                                           TDepartmentCase{"GuideRoomNameUntouched", true, ""},
                                           TDepartmentCase{"WindowRoomNameTyped", false, " X"}),
                         [](const ::testing::TestParamInfo<TDepartmentCase>& info) { return info.param.name; });

// With "Usar Vista Pr/Gr/As" ticked or not and the info pane dragged to
// its own width: after a walk through the steps and Cerrar, the window has
// the tabs and the pane width it had, and so does the next start.
TEST_F(GuideTypingTest, CerrarGivesBackTheTabsAndThePaneWidthOfBefore) {
  for (const bool prGrAs : {false, true}) {
    SCOPED_TRACE(prGrAs ? "Pr/Gr/As view" : "no Pr/Gr/As view");
    TMarcoDatos& w = prGrAs ? NewSchool(&TFormParaGen::CBPrGrAs) : NewSchool();
    const std::vector<std::string> tabs = VisibleTabs(w);
    ASSERT_EQ(std::count(tabs.begin(), tabs.end(), "TabPGA"), prGrAs ? 1 : 0);
    main->PanelInfo->SetWidth(main->Width() / 2);
    main->SplitVertMoved(nullptr);
    const int paneWidth = main->PanelInfo->Width();
    Click("MAsistenteEntrarDatos2");
    TFormAsistenteEntrarDatos& guide = *FormAsistenteEntrarDatos;
    for (int step = 1; step < TFormAsistenteEntrarDatos::StepCount; ++step) RealClick(*guide.BSiguiente);
    RealClick(*guide.BCerrar);
    ASSERT_FALSE(guide.Visible());
    Shoot("GuideClosed");
    EXPECT_EQ(VisibleTabs(w), tabs);
    EXPECT_EQ(main->PanelInfo->Width(), paneWidth);
    EXPECT_TRUE(RealCutTexts(*w.PageControl).empty());

    WriteConfig(1);
    InfoPaneWidth = 0;
    ReadConfig(1);
    EXPECT_EQ(InfoPaneWidth, paneWidth);
    EXPECT_EQ(main->PanelInfo->Width(), paneWidth);
  }
}

}  // namespace

namespace {

class GuideSampleTest : public GuideTypingTest {
 protected:
  // The sample school opened and the data menu's guide over it, on the
  // step asked.
  TFormAsistenteEntrarDatos& SampleGuideOnStep(int step) {
    const std::string sample = start.Path() + "/instituto_ejemplo.dat";
    std::filesystem::copy_file(MIRTAL_SAMPLE_SCHOOL, sample);
    DialogAnswers.push_back({true, sample, clBlack, {}});
    Click("MAbrirDatos0");
    DialogAnswers.clear();
    ShowForInput(*main);
    main->PanelInfo->SetWidth(150);  // room for the lines' first columns
    main->SplitVertMoved(nullptr);
    Click("MAsistenteEntrarDatos2");
    TFormAsistenteEntrarDatos* guide = FormAsistenteEntrarDatos;
    if (!guide || !guide->Visible()) throw std::logic_error("no guide");
    for (int clicks = 0; guide->Step < step; ++clicks) {
      if (clicks == step) throw std::logic_error("the guide does not reach its step");
      RealClick(*guide->BSiguiente);
    }
    return *guide;
  }
  static int Id(const TDBGrid& g) { return g.DataSet()->FieldByName("ID")->AsInteger(); }
};

// A line far down "Asignaturas" clicked in the guide's tall and wide pane,
// in a column on the left or in one the pane shows whole only without the
// info pane; Cerrar gives the timetable and the info pane their room back:
// the cell is still in sight, and what is typed lands in it.
struct TCerrarCell {
  const char* field;
  const char* typed;
  const char* shown;                  // the cell's text then
  int16_t TAssignmentRec::*member;  // the model's field
  int stored;
};

class GuideCerrarTest : public GuideSampleTest, public ::testing::WithParamInterface<TCerrarCell> {};

TEST_P(GuideCerrarTest, AfterCerrarTheCurrentCellIsInSightAndTakesTheTyping) {
  const TCerrarCell& c = GetParam();
  TFormAsistenteEntrarDatos& guide = SampleGuideOnStep(6);
  TMarcoDatos& w = Data();
  TDBGrid& g = *w.DBGridAsig;
  ASSERT_TRUE(ClickField(g, c.field, 0));
  RealKey(VK_NEXT);
  const int row = g.TopRow() + g.VisibleRowCount() - 1;
  ASSERT_TRUE(RealClickCell(g, ColumnOf(g, c.field), row));
  const int id = Id(g);
  const int height = g.Height();
  RealClick(*guide.BCerrar);
  ASSERT_FALSE(guide.Visible());
  ShowForInput(*main);  // active again, as the window manager makes it
  ASSERT_LT(g.Height(), height) << "the pane got smaller";
  EXPECT_EQ(Id(g), id);
  const TRect cell = g.CellRect(g.Col(), g.Row());
  EXPECT_GT(cell.Height(), 0);
  EXPECT_LE(cell.Bottom, g.ClientHeight());
  EXPECT_EQ(cell.Width(), g.ColWidths(g.Col()));
  EXPECT_LE(cell.Right, g.ClientWidth());
  RealType(std::string(c.typed) + "\t");
  EXPECT_EQ(Id(g), id);
  EXPECT_EQ(Assignments[id].*c.member, c.stored);
  EXPECT_EQ(Cp1252ToUtf8(g.CellText(ColumnOf(g, c.field) - 1, g.Row() - g.FixedRows())), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Columns, GuideCerrarTest,
                         ::testing::Values(TCerrarCell{"NALUM", "31", "31", &TAssignmentRec::Pupils, 31},
                                           TCerrarCell{"NCON", "7", "007", &TAssignmentRec::Connection, 7}),
                         [](const ::testing::TestParamInfo<TCerrarCell>& info) { return info.param.field; });

// On the rooms' step, a day's title of the preferences grid clicked (the
// grid keeps the focus) and the step left with Siguiente: the departments'
// page, which has no owner for the grid's cells, comes with no message.
TEST_F(GuideSampleTest, ADayTitleOfThePreferencesThenSiguienteGoesOnQuietly) {
  TFormAsistenteEntrarDatos& guide = SampleGuideOnStep(4);
  TMarcoDatos& w = Data();
  RealClick(*w.wwDBNavigator3->Button(nbNext));
  TFormPref& pref = Preferences();
  ASSERT_EQ(pref.OwnerKind, 'a');
  ASSERT_TRUE(RealClickCell(*pref.gridPref, 1, 0));
  Application->MessageBoxes.clear();
  RealClick(*guide.BSiguiente);
  EXPECT_EQ(guide.Step, 5);
  EXPECT_EQ(w.PageControl->ActivePage(), w.TabDepart);
  EXPECT_TRUE(Application->MessageBoxes.empty()) << Cp1252ToUtf8(Application->MessageBoxes.front().Text);
}

}  // namespace
