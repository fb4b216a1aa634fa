// The print command picks the printout by the window and page in front;
// recording report forms and windows show which one ran and in which steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/child_windows.h"
#include "mainwindow/generation_entry.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "mainwindow/print_entries.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"

namespace {

using TLog = std::vector<std::string>;

// Stands in for a report form and writes its steps to the fixture's log, which it points to but
// does not own. The entry made in the constructor shows that a form was created even when no
// preview follows.
struct TRecordingPrintForm : TPrintForm {
  TLog* log;
  std::string name;
  TRecordingPrintForm(TComponent* owner, TLog* l, std::string n, int tag) : TPrintForm(owner), log(l), name(n) {
    // The print command takes Tag as the form's confirmation: with 1 the preview runs, with 0 it
    // is left out.
    Tag = tag;
    log->push_back("make " + name);
  }
  void PreviewReport() override { log->push_back("preview " + name); }
  void OpenTables() override { log->push_back("open " + name); }
  void CloseTables() override { log->push_back("close " + name); }
};

// A data window whose page in front and error grid focus are plain fields, so a test picks the
// case to print without building real pages.
struct TPagedDataWindow : TDataWindow {
  TLog* log;
  std::string page;
  bool errorsFocused = false;
  TPagedDataWindow(TComponent* owner, TLog* l) : TDataWindow(owner), log(l) {}
  std::string ActivePageName() const override { return page; }
  bool ErrorGridFocused() const override { return errorsFocused; }
  // Logged in the same list as the report steps, so a test can check that the panel comes back
  // after the preview and not before it.
  void ShowPreferencesPanel() override { log->push_back("ShowPreferencesPanel"); }
};

// Holds two page names: the page in front, and the one chosen inside the page of other reports,
// which counts only when the first does not settle the printout.
struct TPagedSolutionWindow : TSolutionWindow {
  std::string page, other;
  using TSolutionWindow::TSolutionWindow;
  std::string ActivePageName() const override { return page; }
  std::string OtherPageName() const override { return other; }
};

class PrintDispatchTest : public MainFormTest {
 protected:
  void SetUp() override {
    // Set before the base set-up and before the windows are opened, since the casts below succeed
    // only on windows these factories made.
    DataWindowFactory = [this](TComponent* owner) { return new TPagedDataWindow(owner, &log); };
    SolutionWindowFactory = [](TComponent* owner) { return new TPagedSolutionWindow(owner); };
    MainFormTest::SetUp();
    OpenDataWindow(0);
    OpenSolutionWindow();
    data = dynamic_cast<TPagedDataWindow*>(MarcoDatos);
    solution = dynamic_cast<TPagedSolutionWindow*>(MarcoSoluc);
    // Stops here if either cast gave null, because the tests write through both pointers
    // unchecked.
    ASSERT_TRUE(data && solution);
    RegisterAll(1);
  }
  void TearDown() override {
    // The entries and the incidents hook are shared by the tests, and the recorders point into
    // this fixture's log, so they are emptied before the fixture goes.
    PrintEntries = {};
    IncidentsWindowActive = nullptr;
    MainFormTest::TearDown();
    DataWindowFactory = nullptr;
    SolutionWindowFactory = nullptr;
  }
  // Returns a factory that makes a new recording form at each call and hands its ownership to the
  // caller. The name and tag are copied into the factory, so they may be temporaries; the log is
  // reached through the fixture.
  TPrintFormFactory Recorder(const std::string& name, int tag) {
    return [this, name, tag](TComponent* owner) {
      return std::make_unique<TRecordingPrintForm>(owner, &log, name, tag);
    };
  }
  // Every form confirms with `tag`.
  void RegisterAll(int tag) {
    PrintEntries.Listas = Recorder("Listas", tag);
    PrintEntries.ConexPrint = Recorder("ConexPrint", tag);
    PrintEntries.EstructPr = Recorder("EstructPr", tag);
    PrintEntries.Listasb = Recorder("Listasb", tag);
    PrintEntries.Listasc = Recorder("Listasc", tag);
    PrintEntries.Listasd = Recorder("Listasd", tag);
    PrintEntries.ListasE = Recorder("ListasE", tag);
    // The timetable printouts are plain calls with no form, so they leave a single entry and the
    // tag has no effect on them.
    PrintEntries.PrintTimetables = [this] { log.push_back("PrintTimetables"); };
    PrintEntries.PrintOverviewTimetables = [this] { log.push_back("PrintOverviewTimetables"); };
  }
  // The visible status panel tells the print command which window is in front; with neither
  // visible there is nothing to print.
  void ShowPanel(bool dataPanel, bool solutionPanel) {
    form->PanelSBDatos->SetVisible(dataPanel);
    form->PanelSBSoluc->SetVisible(solutionPanel);
  }
  // Runs the command once and returns a copy of its log. Clearing the log first drops the steps of
  // earlier calls, but message boxes are kept, so a test that counts them clears them itself.
  TLog Print() {
    log.clear();
    form->FilePrint(nullptr);
    return log;
  }

  TLog log;
  TPagedDataWindow* data = nullptr;
  TPagedSolutionWindow* solution = nullptr;
};

TEST_F(PrintDispatchTest, DataWindowPagesChooseTheirReport) {
  // Only ConexPrint has its tables opened and closed around the preview. TabComent appears twice:
  // without the focus in the error grid it has no printout, with it the errors are listed through
  // Listas and the preferences panel is shown again.
  const struct {
    const char* page;
    bool errorsFocused;
    TLog expected;
  } cases[] = {
      {"TabConex", false, {"make ConexPrint", "open ConexPrint", "preview ConexPrint", "close ConexPrint"}},
      {"TabNomAsg", false, {"make Listas", "preview Listas"}},
      {"TabAsig", false, {"make Listas", "preview Listas"}},
      {"TabAsigProf", false, {"make Listas", "preview Listas"}},
      {"TabResPref", false, {"make Listasb", "preview Listasb"}},
      {"TabPGA", false, {"make Listasc", "preview Listasc"}},
      {"TabComent", false, {}},
      {"TabDepart", false, {}},
      {"TabComent", true, {"make Listas", "preview Listas", "ShowPreferencesPanel"}},
  };
  ShowPanel(true, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + (c.errorsFocused ? " errors" : ""));
    data->page = c.page;
    data->errorsFocused = c.errorsFocused;
    // Needed in each round, or the box from TabComent would still be counted when TabDepart
    // expects exactly one.
    Application->MessageBoxes.clear();
    EXPECT_EQ(Print(), c.expected);
    // A page without a printout says so.
    if (c.expected.empty()) {
      ASSERT_EQ(Application->MessageBoxes.size(), 1u);
      EXPECT_EQ(Application->MessageBoxes[0].Text, "No hay nada que imprimir.");
    } else {
      EXPECT_TRUE(Application->MessageBoxes.empty());
    }
  }
}

TEST_F(PrintDispatchTest, EntityPagesAskWhetherToListTheSubjects) {
  ShowPanel(true, false);
  for (const char* page : {"TabProfes", "TabGrupos", "TabAulas"}) {
    SCOPED_TRACE(page);
    data->page = page;
    Application->MessageBoxes.clear();
    // Yes leads to EstructPr and No, given below, to Listas, so one page reaches two different
    // reports.
    Application->MessageBoxAnswers = {IDYES};
    EXPECT_EQ(Print(), (TLog{"make EstructPr", "preview EstructPr"}));
    ASSERT_EQ(Application->MessageBoxes.size(), 1u);
    EXPECT_EQ(Application->MessageBoxes[0].Text, "\xBFIncluir lista de asignaturas?");
    EXPECT_EQ(Application->MessageBoxes[0].Caption, CaptionAttention);
    EXPECT_EQ(Application->MessageBoxes[0].Flags, MB_YESNO | MB_ICONQUESTION);
    Application->MessageBoxAnswers = {IDNO};
    EXPECT_EQ(Print(), (TLog{"make Listas", "preview Listas"}));
  }
}

TEST_F(PrintDispatchTest, SolutionWindowPagesChooseTheirPrintout) {
  // The first name decides when it has a printout of its own: TabProfe ignores TabFijas, and
  // TabSinColocar prints Listasd although TabInfHorProf alone would give ListasE. The singular
  // pages print timetables and the plural ones overviews, so one letter changes the result. With
  // TabComent and an empty second name, nothing is printed.
  const struct {
    const char* page;
    const char* other;
    TLog expected;
  } cases[] = {
      {"TabProfe", "TabFijas", {"PrintTimetables"}},
      {"TabGrupo", "", {"PrintTimetables"}},
      {"TabAula", "", {"PrintTimetables"}},
      {"TabProfes", "", {"PrintOverviewTimetables"}},
      {"TabGrupos", "", {"PrintOverviewTimetables"}},
      {"TabAulas", "", {"PrintOverviewTimetables"}},
      {"TabSinColocar", "TabInfHorProf", {"make Listasd", "preview Listasd"}},
      {"TabColocadas", "", {"make Listasd", "preview Listasd"}},
      // Any other page follows the page last chosen inside "Otros informes".
      {"TabComent", "TabFijas", {"make Listasd", "preview Listasd"}},
      {"TabOtros", "TabMarcadas", {"make Listasd", "preview Listasd"}},
      {"TabOtros", "TabNoProhib", {"make Listasd", "preview Listasd"}},
      {"TabOtros", "TabNoPrefer", {"make Listasd", "preview Listasd"}},
      {"TabOtros", "TabNoAlter", {"make Listasd", "preview Listasd"}},
      {"TabOtros", "TabLibres", {"make Listasd", "preview Listasd"}},
      {"TabOtros", "TabInfHorProf", {"make ListasE", "preview ListasE"}},
      {"TabComent", "TabProfDisp", {"make ListasE", "preview ListasE"}},
      {"TabComent", "", {}},
  };
  ShowPanel(false, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + "/" + c.other);
    solution->page = c.page;
    solution->other = c.other;
    EXPECT_EQ(Print(), c.expected);
  }
}

TEST_F(PrintDispatchTest, IncidentsWindowWinsOverTheWindowInFront) {
  // The same data page is printed twice with only the hook's answer changed. While it says true,
  // TabConex is passed over for the list of incidents; once it says false, the page decides again.
  IncidentsWindowActive = [] { return true; };
  ShowPanel(true, false);
  data->page = "TabConex";
  EXPECT_EQ(Print(), (TLog{"make Listas", "preview Listas", "ShowPreferencesPanel"}));
  IncidentsWindowActive = [] { return false; };
  EXPECT_EQ(Print(), (TLog{"make ConexPrint", "open ConexPrint", "preview ConexPrint", "close ConexPrint"}));
}

TEST_F(PrintDispatchTest, NothingInFrontPrintsNothing) {
  ShowPanel(false, false);
  // Both windows get pages that would print if their panel were visible, so the empty log comes
  // from the panels alone.
  data->page = "TabAsig";
  solution->page = "TabProfe";
  EXPECT_EQ(Print(), TLog{});
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(Application->MessageBoxes[0].Text, "No hay ninguna ventana abierta cuyo contenido imprimir.");
}

TEST_F(PrintDispatchTest, ACancelledFormIsFreedWithoutPreview) {
  // With tag 0 the preview is missing, yet the tables are opened and closed as before: cancelling
  // must not skip the closing step.
  RegisterAll(0);
  ShowPanel(true, false);
  data->page = "TabConex";
  EXPECT_EQ(Print(), (TLog{"make ConexPrint", "open ConexPrint", "close ConexPrint"}));
}

TEST_F(PrintDispatchTest, UnregisteredRowsDoNothingAndAskNothing) {
  // Empties the whole set of entries, as when no report has been registered.
  PrintEntries = {};
  ShowPanel(true, false);
  // TabProfes matters most here: it normally asks about the subject list, so the entry has to be
  // checked before the question is put.
  for (const char* page : {"TabProfes", "TabConex", "TabAsig", "TabResPref", "TabPGA"}) {
    data->page = page;
    EXPECT_EQ(Print(), TLog{}) << page;
  }
  EXPECT_TRUE(Application->MessageBoxes.empty());
  ShowPanel(false, true);
  // This page leads to a plain call and not to a form, so an unset entry of that kind has to be
  // passed over too.
  solution->page = "TabProfes";
  EXPECT_EQ(Print(), TLog{});
}

}  // namespace
