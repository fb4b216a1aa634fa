// The dialogs that add teachers and rooms, opened from the data window and
// typed into through real keys and clicks; what they write is read back
// from the saved project file.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"
#include "dataentrytools/form_anadir_entidades.h"
#include "dataentrytools/form_anadir_grupo.h"
#include "dataentrytools/register_tools.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "storage/project_file.h"

namespace {

class AddDialogsProgramTest : public RealTypingTest {
 protected:
  void SetUp() override {
    RealTypingTest::SetUp();
    RegisterDataEntryTools();
  }

  // The dialog behind an add button, shown for input, handed to the script.
  void RunDialog(TButton& add, const std::function<void(TFormAnadirEntidades&)>& script) {
    bool shown = false;
    Application->OnModalShow = [&](TForm& form) {
      auto& dialog = dynamic_cast<TFormAnadirEntidades&>(form);
      ShowForInput(dialog);
      shown = true;
      script(dialog);
    };
    RealClick(add);
    Application->OnModalShow = nullptr;
    ASSERT_TRUE(shown);
  }
  // Saved under a name, the model emptied and the file read again.
  void SaveAndReadBack() {
    TDialogAnswer answer;
    answer.Text = start.Path() + "/escuela.dat";
    DialogAnswers.push_back(answer);
    Click("MSalvarDatosComo");
    ASSERT_FALSE(DataModified);
    TeacherCount = RoomCount = 0;
    for (int i = 0; i < TeacherCapacity; ++i) Teachers[i].Id = NoneId;
    for (int i = 0; i < RoomCapacity; ++i) Rooms[i].Id = NoneId;
    ASSERT_EQ(ReadDataFile(answer.Text.c_str(), false), 1);
  }
  // Abbreviation/name of the records read.
  static std::vector<std::string> Records(const TEntityRec* records, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
      if (records[i].Id != NoneId)
        texts.push_back(Cp1252ToUtf8(FieldString(records[i].Abbrev, 5)) + "/" +
                        Cp1252ToUtf8(FieldString(records[i].Name, sizeof records[i].Name)));
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  static void ShootDialog(TForm& dialog, const std::string& name) {
    dialog.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/" + name + ".png");
  }
  // The name a main table (prof.dbf, aula.dbf) holds now for an abbreviation.
  static std::string StoredName(const char* file, const char* abbrev) {
    TTable table(nullptr);
    table.SetDatabaseName("Mirtal");
    table.SetTableName(file);
    table.SetIndexName("ABREV");
    table.Open();
    return table.FindKey({TValue(abbrev)}) ? Cp1252ToUtf8(table.FieldByName("NOMBRE")->AsString()) : "";
  }
};

// A row typed with an abbreviation that exists asks before it replaces
// that record: "No" goes back to the dialog with nothing written, "Sí"
// replaces it; teachers and rooms alike.
TEST_F(AddDialogsProgramTest, ARowOfAnExistingAbbreviationReplacesItOnlyWhenConfirmed) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  TypeRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "MA01"}, {w.wwDBEditNomProf, "Ana Martín"}});
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAulas));
  TypeRecord(w.wwDBNavigator3, {{w.wwDBEditAbrevAula, "GIM"}, {w.wwDBEditNomAula, "Gimnasio"}});
  struct Case {
    TTabSheet* page;
    TButton* add;
    const char* file;
    const char* abbrev;
    const char* stored;
    const char* typed;
  } cases[] = {{w.TabProfes, w.BAnadirProfes, "PROF.DBF", "MA01", "Ana Martín", "Duplicado"},
               {w.TabAulas, w.BAnadirAulas, "AULA.DBF", "GIM", "Gimnasio", "Gimnasio nuevo"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.abbrev);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *c.page));
    Application->MessageBoxes.clear();
    Application->MessageBoxAnswers = {IDNO, IDYES};
    RunDialog(*c.add, [&](TFormAnadirEntidades& dialog) {
      RealClick(*dialog.wwDBNavigator1->Button(nbInsert));
      ASSERT_TRUE(ClickField(*dialog.DBGrid, "ABREV", dialog.DBGrid->Row() - dialog.DBGrid->FixedRows()));
      RealType(std::string(c.abbrev) + "\t" + c.typed);
      RealClick(*dialog.BOK);
      ASSERT_EQ(Application->MessageBoxes.size(), 1u);
      EXPECT_NE(Application->MessageBoxes[0].Text.find(std::string(": ") + c.abbrev + "."), std::string::npos)
          << Application->MessageBoxes[0].Text;
      EXPECT_TRUE(dialog.Visible());
      EXPECT_EQ(dialog.ModalResult(), mrNone);
      EXPECT_EQ(StoredName(c.file, c.abbrev), c.stored);
      EXPECT_EQ(Current(*dialog.DBGrid, "NOMBRE"), c.typed);  // still on the row typed
      ShootDialog(dialog, std::string("AnadirEntidades-no-") + c.abbrev);
      RealClick(*dialog.BOK);
      EXPECT_EQ(dialog.ModalResult(), mrOk);
    });
    EXPECT_EQ(Application->MessageBoxes.size(), 2u);
  }
  SaveAndReadBack();
  EXPECT_EQ(Records(Teachers, TeacherCount), (std::vector<std::string>{"MA01/Duplicado"}));
  EXPECT_EQ(Records(Rooms, RoomCount), (std::vector<std::string>{"GIM/Gimnasio nuevo"}));
}

// A teacher typed as one row gets the project's daily hours, as a block's
// row does; neither gets a daily maximum of 0, which would refuse every
// placement of the teacher's lessons.
TEST_F(AddDialogsProgramTest, ATypedTeacherGetsTheDailyHoursOfABlockRow) {
  TMarcoDatos& w = NewSchool();
  DefaultMaxPerDay = 6;
  DefaultMinPerDay = 1;
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  RunDialog(*w.BAnadirProfes, [&](TFormAnadirEntidades& dialog) {
    RealClick(*dialog.EdNumProf);
    RealKey(VK_HOME);
    RealKey(VK_END, ssShift);
    RealType("1");
    RealClick(*dialog.BAnadirBloque);
    RealClick(*dialog.wwDBNavigator1->Button(nbInsert));
    RealType("LOP\tAna López");
    EXPECT_EQ(Current(*dialog.DBGrid, "MAXHDIA"), "6");  // on show while the row is typed
    EXPECT_EQ(Current(*dialog.DBGrid, "MINHDIA"), "1");
    RealClick(*dialog.BOK);
  });
  SaveAndReadBack();
  ASSERT_EQ(Records(Teachers, TeacherCount), (std::vector<std::string>{"LOP/Ana López", "Pr01/Profesor 1"}));
  for (int i = 0; i < TeacherCount; ++i) {
    SCOPED_TRACE(Teachers[i].Abbrev);
    EXPECT_EQ(Teachers[i].MaxPerDay, 6);
    EXPECT_EQ(Teachers[i].MinPerDay, 1);
    EXPECT_EQ(Week(Teachers[i]).find('x'), std::string::npos);
  }
}

// A row replacing a stored teacher or room changes what the grid shows;
// the forbidden hours, which it does not show, and the record's number and
// slot stay.
TEST_F(AddDialogsProgramTest, AReplacementKeepsWhatTheDialogDoesNotShow) {
  TMarcoDatos& w = NewSchool();
  struct Case {
    TTabSheet* page;
    TDBNavigator* navigator;
    TWinControl* abbrevEdit;
    TButton* add;
    const char* abbrev;
    const char* typed;  // over the name, and for a teacher over the daily maximum too
    const char* expected;
    TEntityRec* records;
    int* count;
  } cases[] = {{w.TabProfes, w.wwDBNavigator1, w.wwDBEditAbrevProf, w.BAnadirProfes, "MA01",
                "Ana Martín\t\t4", "MA01/Ana Martín", Teachers, &TeacherCount},
               {w.TabAulas, w.wwDBNavigator3, w.wwDBEditAbrevAula, w.BAnadirAulas, "GIM", "Gimnasio nuevo",
                "GIM/Gimnasio nuevo", Rooms, &RoomCount}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.abbrev);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *c.page));
    TypeRecord(c.navigator, {{c.abbrevEdit, "OTRO"}});  // a record before it, N 10 and slot 0
    TypeRecord(c.navigator, {{c.abbrevEdit, c.abbrev}});
    Forbid(Preferences(), 1, 1);  // Monday, first hour
    Forbid(Preferences(), 3, 1);  // and third
  }
  std::vector<std::string> weeks;
  for (const Case& c : cases) weeks.push_back(Week(c.records[1]));
  ASSERT_EQ(weeks[0].substr(0, 2), "xx");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.abbrev);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *c.page));
    Application->MessageBoxAnswers = {IDYES};
    RunDialog(*c.add, [&](TFormAnadirEntidades& dialog) {
      RealClick(*dialog.wwDBNavigator1->Button(nbInsert));
      RealType(std::string(c.abbrev) + "\t" + c.typed);
      RealClick(*dialog.BOK);
      EXPECT_EQ(dialog.ModalResult(), mrOk);
    });
  }
  SaveAndReadBack();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.abbrev);
    std::vector<std::string> records = Records(c.records, *c.count);
    EXPECT_NE(std::find(records.begin(), records.end(), c.expected), records.end());
    const TEntityRec& e = c.records[1];
    EXPECT_EQ(FieldString(e.Abbrev, 5), c.abbrev);
    EXPECT_EQ(e.LineNo, 20);
    EXPECT_EQ(Week(e), weeks[k]);
  }
  EXPECT_EQ(Teachers[1].MaxPerDay, 4);
}

// "+" leaves the new row's first cell ready for the keys; Return moves on
// in the grid and leaves the dialog open.
TEST_F(AddDialogsProgramTest, PlusStartsARowThatTakesTheKeysAndReturnKeepsTheDialog) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabProfes));
  RunDialog(*w.BAnadirProfes, [&](TFormAnadirEntidades& dialog) {
    RealClick(*dialog.wwDBNavigator1->Button(nbInsert));
    EXPECT_EQ(RealFocusedControl(), dialog.DBGrid);
    RealType("PR77\tNuevo profesor");
    RealKey(VK_RETURN);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.ModalResult(), mrNone);
    ShootDialog(dialog, "AnadirEntidades-fila-nueva");
    RealClick(*dialog.BOK);
  });
  SaveAndReadBack();
  EXPECT_EQ(Records(Teachers, TeacherCount), (std::vector<std::string>{"PR77/Nuevo profesor"}));
}

// "+" while a row is typed posts it and starts the next, whose keys go to
// its first cell: nothing of the second row lands in the first; teachers
// and rooms alike.
TEST_F(AddDialogsProgramTest, PlusWhileARowIsTypedPostsItAndStartsTheNext) {
  TMarcoDatos& w = NewSchool();
  struct Case {
    TTabSheet* page;
    TButton* add;
    const char* first;
    const char* second;
  } cases[] = {{w.TabProfes, w.BAnadirProfes, "ROJO/Rojo Díaz, Carmen", "VEGA/Vega Sáez, Tomás"},
               {w.TabAulas, w.BAnadirAulas, "LAB/Laboratorio", "GIM/Gimnasio"}};
  const auto typed = [](std::string row) { return row.replace(row.find('/'), 1, "\t"); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *c.page));
    RunDialog(*c.add, [&](TFormAnadirEntidades& dialog) {
      Application->MessageBoxes.clear();
      TSpeedButton& plus = *dialog.wwDBNavigator1->Button(nbInsert);
      RealClick(plus);
      RealType(typed(c.first));
      RealKey(VK_RETURN);
      EXPECT_TRUE(plus.Enabled());
      RealClick(plus);
      RealType(typed(c.second));
      RealKey(VK_RETURN);
      EXPECT_TRUE(Application->MessageBoxes.empty()) << Application->MessageBoxes.front().Text;
      std::vector<std::string> rows = Rows(*dialog.DBGrid, {"ABREV", "NOMBRE"});
      std::sort(rows.begin(), rows.end());
      std::vector<std::string> expected{c.first, c.second};
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(rows, expected);
      RealClick(*dialog.BOK);
    });
  }
  SaveAndReadBack();
  EXPECT_EQ(Records(Teachers, TeacherCount), (std::vector<std::string>{"ROJO/Rojo Díaz, Carmen", "VEGA/Vega Sáez, Tomás"}));
  EXPECT_EQ(Records(Rooms, RoomCount), (std::vector<std::string>{"GIM/Gimnasio", "LAB/Laboratorio"}));
}

}  // namespace

namespace {

class AddGroupPanelTest : public AddDialogsProgramTest, public ::testing::WithParamInterface<bool> {};

// "Añadir Grupo (desde plantilla)" left by "Salir", with or without a
// group made in it: the preferences panel is on show with the group the
// page shows.
TEST_P(AddGroupPanelTest, ThePreferencesPanelShowsThePagesGroupAfterTheDialog) {
  const bool create = GetParam();
  // The delivered templates, beside the sample school.
  const std::filesystem::path data = std::filesystem::path(MIRTAL_SAMPLE_SCHOOL).parent_path().parent_path();
  std::filesystem::copy(data / "plantillas", start.Path() + "/plantillas",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabGrupos));
  TypeRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, "1A"}});
  ASSERT_EQ(FieldString(Preferences().OwnerAbbrev, 5), "1A");
  bool shown = false;
  Application->OnModalShow = [&](TForm& form) {
    auto& dialog = dynamic_cast<TFormAnadirGrupo&>(form);
    ShowForInput(dialog);
    shown = true;
    if (create) {
      dialog.wwDBLookupComboNivCur->SetText("ESO1");
      dialog.wwDBLookupComboNivCurChange(nullptr);
      RealClick(*dialog.EdGrupo);
      RealType("Z");
      RealClick(*dialog.BCrearGrupo);
    }
    RealClick(*dialog.BSalir);
  };
  RealClick(*w.BAnadirGrupo);
  Application->OnModalShow = nullptr;
  ASSERT_TRUE(shown);
  EXPECT_EQ(GroupCount, create ? 2 : 1);
  TFormPref& pref = Preferences();
  EXPECT_EQ(pref.OwnerKind, 'g');
  EXPECT_EQ(FieldString(pref.OwnerAbbrev, 5), w.wwDBEditAbrevGrup->Text());
  EXPECT_NE(Cp1252ToUtf8(pref.stNombre->Caption()), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, AddGroupPanelTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "GroupMade" : "NothingMade";
                         });

}  // namespace
