// "Importar Datos" and "Exportar" in the main window, with the wizards and
// routines of the exchange registered: the imported tables become the
// model, and a placed timetable goes back out as SOLUC.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kernel/checks/regeneration.h"
#include "kernel/field_text.h"
#include "kernel/rings.h"
#include "platform/text/cp1252.h"
#include "storage/table_schema.h"
#include "main_window_fixture.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/forms/menus.h"
#include "platform/forms/real_input/real_input.h"
#include "storage/settings.h"
#include "storage/project_digest.h"

namespace fs = std::filesystem;

namespace {

class ImportCommandTest : public MainWindowExchangeTest {
 protected:
  void SetUp() override {
    MainWindowExchangeTest::SetUp();
    MakeExchangeTable("ASIGNOMT", TExchangeTable::AsigNomT,
                      {{{"COD", "MAT"}, {"CODLARGO", "Matemat"}, {"NOMBRE", "Matemáticas"}},
                       {{"COD", "LEN"}, {"CODLARGO", "Lengua"}, {"NOMBRE", "Lengua"}},
                       {{"COD", "513"}, {"NOMBRE", "Docencia"}, {"CODTAREA", "513"}, {"ESTAREA", "T"}}});
    MakeExchangeTable("GRUPOST", TExchangeTable::GruposT,
                      {{{"ABREV", "1A"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}},
                       {{"ABREV", "2B"}, {"NIVEL", "ESO"}, {"CURSO", "2"}, {"GRUPO", "B"}}});
    MakeExchangeTable("PROFT", TExchangeTable::ProfT,
                      {{{"ABREV", "ANA"}, {"NOMBRE", "Ana Ruiz"}, {"DEPART", "Ciencias"}},
                       {{"ABREV", "LUIS"}, {"NOMBRE", "Luis Gil"}, {"DEPART", "Letras"}}});
    MakeExchangeTable("AULAT", TExchangeTable::AulaT, {{{"ABREV", "LAB"}, {"NOMBRE", "Laboratorio"}}});
    MakeExchangeTable("ASIGT", TExchangeTable::AsigT,
                      {{{"CASIG", "MAT"}, {"CPROF", "ANA"}, {"CGRUP", "1A"}, {"CAULA", "LAB"}, {"HORAS", "3"},
                        {"SESIONES", "111"}, {"CTAREA", "513"}},
                       {{"CASIG", "LEN"}, {"CPROF", "LUIS"}, {"CGRUP", "2B"}, {"HORAS", "2"}, {"SESIONES", "11"}}});
  }
  void TearDown() override {
    AutoReorganize = 1;
    MainWindowExchangeTest::TearDown();
  }
  void Import() { main->MImportardatosClick(main.get()); }

  static int Index(const TEntityRec* records, int count, const char* abbrev) {
    for (int i = 0; i < count; ++i)
      if (FieldText(records[i].Abbrev) == abbrev) return i;
    return -1;
  }
  // The grid's column (from 1) of a field and record row (from 0) showing
  // a text in a field.
  static int Column(const TDBGrid& g, const std::string& field) {
    for (int c = 0; c < g.ColumnCount(); ++c)
      if (g.ColumnField(c) == field) return c + 1;
    return -1;
  }
  static int Row(const TDBGrid& g, const std::string& field, const std::string& text) {
    for (int r = 0; r < g.RecordRows(); ++r)
      if (g.CellText(Column(g, field) - 1, r) == text) return r;
    return -1;
  }
  // SOLUC of the exchange folder, a row "ASIG PROF DIA HORA" per session.
  std::vector<std::string> ExportedRows() const {
    if (!fs::exists(fs::path(Exchange()) / "SOLUC.DBF")) return {};
    TTable soluc;
    soluc.SetDatabaseName(Exchange());
    soluc.SetTableName("SOLUC");
    soluc.Open();
    std::vector<std::string> rows;
    for (soluc.First(); !soluc.Eof(); soluc.Next()) {
      char hour[16];
      std::snprintf(hour, sizeof hour, "%g", soluc.FieldByName("HORA")->AsFloat());
      rows.push_back(soluc.FieldByName("ASIG")->AsString() + " " + soluc.FieldByName("PROF")->AsString() + " " +
                     std::to_string(soluc.FieldByName("DIA")->AsInteger()) + " " + hour);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  static int SessionsOf(int assignment) {
    int n = 0;
    for (int i = 0; i <= LastSession; ++i) n += Sessions[i].Assignment == assignment;
    return n;
  }
};

TEST_F(ImportCommandTest, TheExchangeTablesBecomeTheProjectWithItsSessions) {
  Answer(0);
  Import();

  ASSERT_NE(MarcoDatos, nullptr);
  EXPECT_EQ(main->Menu(), main->MenuDatos);
  ASSERT_EQ(AssignmentCount, 2);
  const TAssignmentRec& maths = Assignments[0];
  EXPECT_EQ(FieldText(SubjectNames[maths.Subject].Abbrev), "MAT");
  EXPECT_EQ(maths.Group, Index(Groups, GroupCount, "1A"));
  EXPECT_EQ(maths.Teacher, Index(Teachers, TeacherCount, "ANA"));
  EXPECT_EQ(FieldText(maths.ActivityCode), "513");
  EXPECT_EQ(Assignments[1].Teacher, Index(Teachers, TeacherCount, "LUIS"));
  EXPECT_EQ(SessionsOf(0), 3);
  EXPECT_EQ(SessionsOf(1), 2);
  EXPECT_EQ(DataModified, 1);

  auto* data = dynamic_cast<TMarcoDatos*>(MarcoDatos);
  ASSERT_NE(data, nullptr);
  data->PageControl->SetActivePage(data->TabProfes);
  EXPECT_TRUE(main->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMainForm-import.png"));
}

TEST_F(ImportCommandTest, AFailedImportLeavesNoProject) {
  MakeTable(Exchange(), "PROFT", [](TTable& t) { t.FieldDefs.Add("ABREV", ftString, 4); }, {{{"ABREV", "ANA"}}});
  Answer(0);
  Import();
  EXPECT_EQ(MarcoDatos, nullptr);
  EXPECT_EQ(main->Menu(), main->MenuInicio);
  EXPECT_EQ(DataLoaded, 0);
  ASSERT_FALSE(Application->MessageBoxes.empty());
  EXPECT_NE(Application->MessageBoxes.back().Text.find("NOMBRE"), std::string::npos);
}

TEST_F(ImportCommandTest, AConverterIsWaitedForAndItsResultDecides) {
  for (const char* result : {"-1", "1"}) {
    SCOPED_TRACE(result);
    fs::copy_file(MIRTAL_FAKE_CONVERTER, start / "TransMirtalYedra", fs::copy_options::overwrite_existing);
    std::ofstream(start / "behaviour.txt") << result;
    Answer(14);
    Import();
    EXPECT_EQ(MarcoDatos != nullptr, std::string(result) == "1");
    EXPECT_EQ(AssignmentCount, std::string(result) == "1" ? 2 : 0);
  }
}

// Lines that the checks refuse, and a group of more class hours than a
// week of 5 days of 6 hours: the import says so when it ends.
TEST_F(ImportCommandTest, AnImportWhoseDataDoNotFitSaysSoWhenItEnds) {
  struct Case {
    const char* activity;  // of every line of 1A
    int lines;             // of 1A, 4 hours each
    bool sessions;
    std::vector<std::string> said;  // in the one box at the end
  };
  const Case cases[] = {
      {"513", 7, true, {}},
      {"1", 2, false, {"tienen errores", "Nueva Solución"}},
      {"513", 8, true,
       {"no caben en la semana de 5 días y 6 horas (30 horas)", "Grupos: 1A (32)\n", "Parámetros generales"}},
      {"1", 8, false, {"tienen errores", "Grupos: 1A (32)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.activity) + " " + std::to_string(c.lines));
    std::vector<TRow> rows;
    for (int i = 0; i < c.lines; ++i)
      rows.push_back({{"CASIG", i % 2 ? "MAT" : "LEN"}, {"CGRUP", "1A"}, {"HORAS", "4"}, {"SESIONES", "1111"},
                      {"CTAREA", c.activity}});
    MakeExchangeTable("ASIGT", TExchangeTable::AsigT, rows);
    DayCount = 5;
    HourCount = 6;
    Application->ClearScript();
    Answer(0);
    Import();

    ASSERT_NE(MarcoDatos, nullptr);
    EXPECT_EQ(SessionsOf(0) > 0, c.sessions);
    EXPECT_EQ(MarcoDatos->ErrorSplitterTop() < MarcoDatos->Height(), !c.sessions) << "the error list in view";
    EXPECT_TRUE(c.sessions || DataMod->TablaErrores->Bof()) << "the error list from its first line";
    std::vector<std::string> texts;
    for (const TShownBox& box : Application->MessageBoxes) texts.push_back(Cp1252ToUtf8(box.Text.c_str()));
    ASSERT_EQ(texts.size(), c.said.empty() ? 0u : 1u);
    for (const std::string& part : c.said) EXPECT_NE(texts[0].find(part), std::string::npos) << texts[0];
    CloseAllWindows();
    DataModified = SolutionModified = 0;
    TakeSavedDigest();  // the next import asks nothing about this one
  }
}

// The folder Import holds no hours of the day: the week stays as it
// stands, and its data that outgrow it are named when the import ends.
TEST_F(ImportCommandTest, TheFolderImportSaysWhenItsDataDoNotFit) {
  const std::string folder = start / "Import";
  std::vector<TRow> lines;
  for (int i = 0; i < 8; ++i)
    lines.push_back({{"ASIG", i % 2 ? "MAT" : "LEN"}, {"GRUP", "1A"}, {"PROF", "ANA"}, {"NHORAS", "4"},
                     {"SESI", "1111"}});
  MakeTable(folder, "ASIG", [](TTable& t) { DeclareSchema(t, TSchema::ImportAsig); }, lines);
  MakeTable(folder, "NOMASG", [](TTable& t) { DeclareSchema(t, TSchema::NomAsg); },
            {{{"ABREV", "MAT"}, {"POND", "1"}}, {{"ABREV", "LEN"}, {"POND", "1"}}});
  MakeTable(folder, "GRUP", [](TTable& t) { DeclareSchema(t, TSchema::Grup); },
            {{{"ABREV", "1A"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}}});
  MakeTable(folder, "PROF", [](TTable& t) { DeclareSchema(t, TSchema::Prof); }, {{{"ABREV", "ANA"}}});
  std::vector<int> shown;
  Application->OnModalShow = [&shown](TForm& form) {
    if (auto* wizard = dynamic_cast<TFormAsistente*>(&form)) {
      wizard->RadioGroup1->SetItemIndex(1);
      wizard->BSiguiente->Click();
    } else if (auto* parameters = dynamic_cast<TFormParaGen*>(&form)) {
      shown.push_back(static_cast<int>(parameters->EdHoras->Value()));
      parameters->BOK->Click();
    }
  };
  Import();

  EXPECT_EQ(shown, std::vector<int>{6});
  EXPECT_GT(SessionsOf(0), 0);
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  const std::string text = Cp1252ToUtf8(Application->MessageBoxes[0].Text.c_str());
  EXPECT_NE(text.find("Grupos: 1A (32)\nProfesores: ANA (32)\n"), std::string::npos) << text;
}

// Each session placed at a slot of its own; SOLUC read back must hold
// every placed session once, at its day and hour.
TEST_F(ImportCommandTest, AnImportedAndPlacedTimetableIsExportedOnce) {
  Answer(0);
  Import();
  ASSERT_EQ(LastSession, 4);
  struct Placed {
    int day, hour;  // from 1
  };
  const Placed places[] = {{1, 1}, {2, 3}, {5, 6}, {3, 2}, {4, 4}};
  for (int i = 0; i <= LastSession; ++i)
    PlaceChain(i, (places[i].day - 1) * HourCount * 2 + (places[i].hour - 1) * 2);

  Application->OnModalShow = [](TForm& form) {
    auto& wizard = dynamic_cast<TFormAsistente&>(form);
    wizard.RadioGroup1->SetItemIndex(0);
    wizard.BSiguiente->Click();
  };
  main->MExportarClick(main.get());

  TTable soluc;
  soluc.SetDatabaseName(Exchange());
  soluc.SetTableName("SOLUC");
  soluc.Open();
  std::vector<int> found(LastSession + 1, 0);
  for (soluc.First(); !soluc.Eof(); soluc.Next()) {
    const int day = soluc.FieldByName("DIA")->AsInteger();
    const double hour = soluc.FieldByName("HORA")->AsFloat();
    for (int i = 0; i <= LastSession; ++i) {
      const TAssignmentRec& a = Assignments[Sessions[i].Assignment];
      if (places[i].day == day && places[i].hour == hour &&
          soluc.FieldByName("ASIG")->AsString() == FieldText(a.SubjectCode).c_str() &&
          soluc.FieldByName("PROF")->AsString() == FieldText(a.TeacherCode).c_str() &&
          soluc.FieldByName("CODGRUPO")->AsString() == FieldText(a.GroupCode).c_str())
        ++found[i];
    }
  }
  EXPECT_EQ(soluc.RecordCount(), 5);
  EXPECT_EQ(found, std::vector<int>(5, 1));
  ASSERT_FALSE(Application->MessageBoxes.empty());
  EXPECT_EQ(Application->MessageBoxes.back().Text, "Proceso terminado");
}

// A line of the placed timetable edited by the keys, not handed on by
// leaving the data window, then Soluciones > Exportar: with the automatic
// reorganisation on, the sessions are rebuilt first, keep their places
// where they still fit, and go out with the line's new values; lessons
// lost are told; data in error are not exported, the error list is shown.
// Rows as "ASIG PROF DIA HORA", sorted; none when nothing was exported.
TEST_F(ImportCommandTest, TheExportAfterALineIsEditedGoesOutWithTheEdit) {
  struct Case {
    const char* name;
    unsigned char autoReorganize;
    const char* field;
    const char* typed;
    std::vector<std::string> rows;
    bool told;
  };
  const std::vector<std::string> lengua = {"LEN LUIS 3 2", "LEN LUIS 4 4"};
  const auto with = [&lengua](std::vector<std::string> maths) {
    maths.insert(maths.end(), lengua.begin(), lengua.end());
    std::sort(maths.begin(), maths.end());
    return maths;
  };
  const Case cases[] = {
      {"another teacher", 1, "PROF", "LUIS", with({"MAT LUIS 1 1", "MAT LUIS 2 3", "MAT LUIS 5 6"}), false},
      {"other sessions", 1, "SESI", "21", with({"MAT ANA 0 0", "MAT ANA 0 0", "MAT ANA 1 1"}), true},
      {"a teacher of nobody", 1, "PROF", "ZZZ", {}, false},
      {"no automatic reorganisation", 0, "PROF", "LUIS", with({"MAT ANA 1 1", "MAT ANA 2 3", "MAT ANA 5 6"}),
       false},
  };
  main->SetBounds(0, 0, 790, 760);  // on the offscreen screen, the data window wide
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoReorganize = c.autoReorganize;
    Answer(0);
    Import();
    ShowForInput(*main);
    auto& w = dynamic_cast<TMarcoDatos&>(*MarcoDatos);
    ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabAsig));
    ASSERT_EQ(LastSession, 4);
    std::map<std::string, std::vector<std::pair<int, int>>> places = {{"MAT", {{1, 1}, {2, 3}, {5, 6}}},
                                                                      {"LEN", {{3, 2}, {4, 4}}}};  // day, hour
    for (int i = 0; i <= LastSession; ++i) {
      auto& left = places[FieldText(Assignments[Sessions[i].Assignment].SubjectCode).c_str()];
      PlaceChain(i, (left.front().first - 1) * HourCount * 2 + (left.front().second - 1) * 2);
      left.erase(left.begin());
    }
    ASSERT_EQ(RegenerateAfterEdit(), 1) << "as entering the timetable";
    fs::remove(fs::path(Exchange()) / "SOLUC.DBF");

    TDBGrid& g = *w.DBGridAsig;
    ASSERT_TRUE(RealClickCell(g, Column(g, "ASIG"), g.FixedRows() + Row(g, "ASIG", "MAT")));
    for (int col = Column(g, c.field); g.Col() != col;) RealKey(VK_TAB);
    RealType(c.typed);
    Application->MessageBoxes.clear();
    static_cast<TMenuItem*>(main->FindComponent("MExportar"))->Click();

    EXPECT_EQ(ExportedRows(), c.rows);
    EXPECT_EQ(MarcoDatos->ErrorSplitterTop() < MarcoDatos->Height(), c.rows.empty()) << "the error list in view";
    bool told = false;
    for (const TShownBox& box : Application->MessageBoxes)
      told = told || box.Text.find("Se han quitado algunas sesiones") != std::string::npos;
    EXPECT_EQ(told, c.told);
    CloseAllWindows();
    DataModified = SolutionModified = 0;
    TakeSavedDigest();  // the next import asks nothing about this one
  }
}

// The wizard used by the keyboard alone: Escape closes it and nothing is
// imported; the arrows choose in the list, Tab goes on past it to
// Siguiente and Return presses that.
TEST_F(ImportCommandTest, TheWizardIsAnsweredByTheKeyboardAlone) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int tag;
  } cases[] = {{"Escape", {VK_ESCAPE}, -1},
               {"arrows, Tab, Return", {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP, VK_DOWN, VK_TAB, VK_RETURN}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int tag = -2;
    bool lastOnSiguiente = false;
    Application->OnModalShow = [&](TForm& form) {
      if (auto* parameters = dynamic_cast<TFormParaGen*>(&form)) return parameters->BOK->Click();
      auto& wizard = dynamic_cast<TFormAsistente&>(form);
      ShowForInput(wizard);
      ASSERT_EQ(RealFocusedControl(), wizard.RadioGroup1);
      for (int key : c.keys) {
        lastOnSiguiente = RealFocusedControl() == wizard.BSiguiente;
        RealKey(key);
      }
      tag = wizard.Tag;
      EXPECT_NE(wizard.ModalResult(), mrNone) << "closed";
    };
    Import();
    EXPECT_EQ(tag, c.tag);
    EXPECT_EQ(MarcoDatos != nullptr, c.tag == 3);
    EXPECT_EQ(lastOnSiguiente, c.tag == 3);
  }
}

}  // namespace
