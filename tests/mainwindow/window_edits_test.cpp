// Every command that reads, writes, replaces or closes the project first
// has the windows store what is typed in them: a value they refuse stops the
// command before its first step; a value they take is in what the command
// saves or asks about.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/generation_entry.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "mainwindow/pending_globals.h"
#include "mainwindow/state_dialogs.h"
#include "mainwindow/wizard_entries.h"
#include "platform/core/message_box.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
#include "storage/project_digest.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

using TLog = std::vector<std::string>;

// The text must be shorter than 1200 bytes: the cleared rest of the buffer supplies its
// terminating zero, and nothing of a longer earlier comment stays behind.
void SetComment(char* comment, const std::string& text) {
  std::memset(comment, 0, 1200);
  std::memcpy(comment, text.data(), text.size());
}

// What a window holds typed and not stored: refused when asked, or put into
// the comment of the data.
struct TTypedEdits {
  TLog* log = nullptr;
  bool refuse = false;
  std::string typed;
  // The call is logged before the answer is decided, so a refusal leaves a trace too. Empty typed
  // text leaves DataComment alone, and accepted text is cleared so that a second call does not
  // write it again over a later change.
  bool Store(const char* window) {
    log->push_back(std::string("store ") + window);
    if (refuse) return false;
    if (!typed.empty()) SetComment(DataComment, typed);
    typed.clear();
    return true;
  }
};

// Only the logging and the answer are replaced; the edits belong to the fixture, which must
// outlive the window because the pointer is used whenever a command asks for storing.
struct TTypingDataWindow : TDataWindow {
  TTypedEdits* edits;
  TTypingDataWindow(TComponent* owner, TTypedEdits* e) : TDataWindow(owner), edits(e) {}
  bool WriteTyped() override { return edits->Store("data"); }
  void ShowPreferencesPanel() override { edits->log->push_back("ShowPreferencesPanel"); }
};

// The three placing and moving clicks become log entries, so a command that gets past the storing
// shows up as a later entry in the same log.
struct TTypingSolutionWindow : TSolutionWindow {
  TTypedEdits* edits;
  TTypingSolutionWindow(TComponent* owner, TTypedEdits* e) : TSolutionWindow(owner), edits(e) {}
  bool WriteTyped() override { return edits->Store("solution"); }
  void MPonerClick(TComponent*) override { edits->log->push_back("MPonerClick"); }
  void MPonerGenerarClick(TComponent*) override { edits->log->push_back("MPonerGenerarClick"); }
  void MMoverGenerarClick(TComponent*) override { edits->log->push_back("MMoverGenerarClick"); }
};

class WindowEditsTest : public MainFormTest {
 protected:
  // The factories come before the base set-up, so a window opened at any time from then on is a
  // typing one. The project is written once before the windows open, which gives the tests a
  // CENTRO.DAT to compare with and to read back.
  void SetUp() override {
    DataWindowFactory = [this](TComponent* owner) { return new TTypingDataWindow(owner, &dataEdits); };
    SolutionWindowFactory = [this](TComponent* owner) { return new TTypingSolutionWindow(owner, &solutionEdits); };
    MainFormTest::SetUp();
    DialogAnswers.clear();
    DialogsShown.clear();
    RecordEveryStep();
    WriteCurrentProject = [] { return WriteDataFile(nullptr); };
    CurrentDataPath = folder.Path() + "/CENTRO.DAT";
    DataLoaded = SolutionExists = 1;
    SetComment(DataComment, "curso");
    ASSERT_EQ(WriteDataFile(nullptr), 1);
    OpenDataWindow(0);
    OpenSolutionWindow();
    // Kept to tell later whether a command closed or replaced a window: the globals must still
    // equal these pointers.
    data = MarcoDatos;
    solution = MarcoSoluc;
    ASSERT_TRUE(data && solution);
  }
  // Most of these hooks hold lambdas that capture the fixture, so they must be emptied before it
  // is destroyed. The two window factories go last, after the base class has taken down the form.
  void TearDown() override {
    GenerationEntry = nullptr;
    ReorganizeEntry = nullptr;
    GenerationWizardFactory = nullptr;
    IncidentsWindowActive = nullptr;
    MergeWizardFactory = ImportWizardFactory = ExportWizardFactory = nullptr;
    ExchangeRoutines = {};
    Application->OnModalShow = nullptr;
    DialogAnswers.clear();
    MainFormTest::TearDown();
    DataWindowFactory = nullptr;
    SolutionWindowFactory = nullptr;
  }

  // Each step a command could take beyond its first is recorded.
  void RecordEveryStep() {
    // Both windows share one log with the steps, so the order between the data window, the
    // solution window and whatever follows can be read from it.
    dataEdits.log = solutionEdits.log = &log;
    GenerationEntry = [this](const char* mode) { log.push_back(std::string("generate ") + mode); };
    ReorganizeEntry = [this] {
      log.push_back("reorganize");
      return 1;
    };
    // A factory of factories: the outer call fixes the name, the inner one runs when a command
    // builds the wizard and logs "make" with that name. The name is kept as a bare pointer, which
    // is enough for the string literals passed here.
    const auto modal = [this](const char* name) {
      return [this, name](TComponent* owner) {
        log.push_back(std::string("make ") + name);
        return std::make_unique<TForm>(owner);
      };
    };
    GenerationWizardFactory = modal("generation wizard");
    MergeWizardFactory = modal("merge wizard");
    ImportWizardFactory = modal("import wizard");
    ExportWizardFactory = modal("export wizard");
    ExchangeRoutines.Exportar = ExchangeRoutines.Exportar2 = [this] {
      log.push_back("export");
      return 1;
    };
    IncidentsWindowActive = [] { return true; };
    // Showing is logged apart from making, so a dialog that does not come from one of the
    // factories above leaves an entry as well.
    Application->OnModalShow = [this](TForm& f) { log.push_back("modal " + f.Name); };
  }

  // Every file of the folder with what it holds.
  std::map<std::string, std::string> Files() const {
    // The map orders by file name, so comparing two snapshots does not depend on the order in
    // which the directory is listed. Binary mode keeps the bytes as they are on disk.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder.Path())) {
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }
  // The first recent file's item, naming the project's own file.
  TMenuItem* RecentItem() { return static_cast<TMenuItem*>(form->FindComponent("MHist1")); }

  // The name serves the trace of a failing case. The command gets the fixture as an argument
  // because the table is built in a static function, and RecentItem needs the form of the running
  // test.
  struct TCommand {
    const char* name;
    std::function<void(WindowEditsTest&)> run;
  };
  static std::vector<TCommand> Commands() {
    return {
        {"Salvar datos", [](WindowEditsTest& t) { t.form->MSalvarDatosClick(nullptr); }},
        {"Salvar datos como", [](WindowEditsTest& t) { t.form->MSalvarDatosComoClick(nullptr); }},
        {"Abrir datos", [](WindowEditsTest& t) { t.form->FileOpen(nullptr); }},
        {"Nuevos datos", [](WindowEditsTest& t) { t.form->FileNew(nullptr); }},
        {"Historia", [](WindowEditsTest& t) { t.form->MHistClick(t.RecentItem()); }},
        {"Nueva solución", [](WindowEditsTest& t) { t.form->NuevaSolucClick(nullptr); }},
        {"Salir", [](WindowEditsTest& t) { t.form->FileExit(nullptr); }},
        {"close box", [](WindowEditsTest& t) { t.form->Close(); }},
        {"Importar", [](WindowEditsTest& t) { t.form->MImportardatosClick(nullptr); }},
        {"Combinar", [](WindowEditsTest& t) { t.form->MAsistenteCombinarHorarios2Click(nullptr); }},
        {"Salvar estado", [](WindowEditsTest& t) { t.form->MSalvarestadoactualClick(nullptr); }},
        {"Recuperar estado", [](WindowEditsTest& t) { t.form->MRecuperarEstadosAnterioresClick(nullptr); }},
        {"Poner todas", [](WindowEditsTest& t) { t.form->MPonerTodasClick(nullptr); }},
        {"Poner no colocadas", [](WindowEditsTest& t) { t.form->MPonerNoColocadasClick(nullptr); }},
        {"Poner editada", [](WindowEditsTest& t) { t.form->MPonerEditadaClick(nullptr); }},
        {"Poner actual", [](WindowEditsTest& t) { t.form->MPonerActualClick(nullptr); }},
        {"Mover no condic", [](WindowEditsTest& t) { t.form->MMoverNoCondicClick(nullptr); }},
        {"Mover marcadas", [](WindowEditsTest& t) { t.form->MMoverMarcadasClick(nullptr); }},
        {"Mover editada", [](WindowEditsTest& t) { t.form->MMoverEditadaClick(nullptr); }},
        {"Mover actual", [](WindowEditsTest& t) { t.form->MMoverActualClick(nullptr); }},
        {"Reorganizar sistema", [](WindowEditsTest& t) { t.form->MReorganizarSistemaClick(nullptr); }},
        {"Asistente generar", [](WindowEditsTest& t) { t.form->MAsistenteGenerarClick(nullptr); }},
        {"Poner sesión", [](WindowEditsTest& t) { t.form->SpeedButtonPonerClick(nullptr); }},
        {"Imprimir", [](WindowEditsTest& t) { t.form->FilePrint(nullptr); }},
        {"Exportar", [](WindowEditsTest& t) { t.form->MExportarClick(nullptr); }},
        {"Parámetros generales", [](WindowEditsTest& t) { t.form->MParametrosGeneralesClick(nullptr); }},
        {"Nuevo marco de soluciones", [](WindowEditsTest& t) { t.form->MMarcoSolucionesClick(nullptr); }},
    };
  }

  TLog log;
  TTypedEdits dataEdits, solutionEdits;
  TDataWindow* data = nullptr;
  TSolutionWindow* solution = nullptr;
};

// A refused value, in either window, stops every command where it starts:
// no question, dialog or step, the windows and the project as they were.
TEST_F(WindowEditsTest, ARefusedValueStopsEveryCommandBeforeItsFirstStep) {
  // Written straight into the model and not to the file, so project and CENTRO.DAT differ from
  // here on. The snapshot taken next therefore also shows whether a command saved "curso editado".
  SetComment(DataComment, "curso editado");  // a save question would come
  const std::map<std::string, std::string> files = Files();
  // In the first pass the data window refuses, in the second the solution window does while the
  // data window accepts. Its typed text is empty then, so accepting changes nothing in the
  // comment.
  for (TTypedEdits* refusing : {&dataEdits, &solutionEdits}) {
    refusing->refuse = true;
    for (const TCommand& command : Commands()) {
      SCOPED_TRACE(std::string(command.name) + (refusing == &dataEdits ? ", data window" : ", solution window"));
      log.clear();
      Application->MessageBoxes.clear();
      DialogsShown.clear();
      command.run(*this);
      // Must be fatal: back() on an empty vector is undefined, and an empty log means the command
      // asked no window at all.
      ASSERT_FALSE(log.empty());
      // The last entry is compared, not the whole log, because the window that accepts may be
      // asked before the one that refuses. Any recorded step after the refusal would take the last
      // place and fail here.
      EXPECT_EQ(log.back(), refusing == &dataEdits ? "store data" : "store solution") << "the only step";
      EXPECT_TRUE(Application->MessageBoxes.empty());
      EXPECT_TRUE(DialogsShown.empty());
      EXPECT_EQ(MarcoDatos, data);
      EXPECT_EQ(MarcoSoluc, solution);
      // Slot 1 still free means that no further solution window was opened, which matters for
      // "Nuevo marco de soluciones".
      EXPECT_EQ(form->SolutionSlotInUse[1], 0);
      EXPECT_EQ(std::string(DataComment), "curso editado");
      EXPECT_TRUE(Files() == files) << "no file written";
      EXPECT_EQ(CurrentDataPath, folder.Path() + "/CENTRO.DAT");
      EXPECT_FALSE(Application->Terminated());
      EXPECT_TRUE(form->Visible());
    }
    // Taken back so that the next pass is stopped by the other window alone.
    refusing->refuse = false;
  }
}

// What a window takes is in the model before the command reads it: in the
// file saved, in the state saved, and in the save question when closing.
TEST_F(WindowEditsTest, AnAcceptedValueIsInWhatTheCommandSavesOrAsksAbout) {
  // Each case names the file in which the typed value must arrive and the number of questions on
  // the way. Leaving the program comes last because it ends it.
  const struct {
    const char* name;
    void (*run)(TMainForm&);
    std::string file;
    int questions;
  } cases[] = {
      {"Salvar datos", [](TMainForm& f) { f.MSalvarDatosClick(nullptr); }, "CENTRO.DAT", 0},
      {"Salvar estado", [](TMainForm& f) { f.MSalvarestadoactualClick(nullptr); }, "CENTRO.M01", 0},
      {"Salir, Sí", [](TMainForm& f) { f.FileExit(nullptr); }, "CENTRO.DAT", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With file and model equal at this point, the typed text is the one difference. So "Salir"
    // can ask its single question only if the window stored its text before the comparison.
    ASSERT_EQ(WriteDataFile(nullptr), 1);  // the file holds what the model holds
    dataEdits.typed = std::string("typed before ") + c.name;
    Application->ClearScript();
    // Set after ClearScript, which would otherwise come between the answer and its use. Yes makes
    // the exit save, so CENTRO.DAT can be checked like in the other cases.
    Application->MessageBoxAnswers = {IDYES};
    c.run(*form);
    EXPECT_EQ(Application->MessageBoxes.size(), static_cast<std::size_t>(c.questions));
    // Emptied first, so the text found after reading must come from the file and cannot be left
    // over in memory. A saved state, CENTRO.M01, is read by the same function as a project.
    SetComment(DataComment, "");
    ASSERT_EQ(ReadDataFile((folder.Path() + "/" + c.file).c_str(), false), 1);
    EXPECT_EQ(std::string(DataComment), std::string("typed before ") + c.name);
  }
}

// A restored state is not what the project's file holds: the question
// comes when they differ, and only then.
TEST_F(WindowEditsTest, ARestoredStateIsAskedAboutWhenItDiffersFromTheFile) {
  // First case: the state holds "estado" and the file "despues", so the restored project differs
  // and the exit asks. Second case: both hold "estado", nothing is asked and the program ends.
  const struct {
    const char* what;
    bool fileChangedAfterTheState;
    bool asked;
  } cases[] = {{"the file saved after the state", true, true},
               {"the file as the state", false, false}};  // last: the program closes
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the state of the pass before, so the existence check below speaks of the state saved
    // in this pass.
    fs::remove(folder.Path() + "/CENTRO.M01");
    SetComment(DataComment, "estado");
    ASSERT_EQ(WriteDataFile(nullptr), 1);
    form->MSalvarestadoactualClick(nullptr);
    ASSERT_TRUE(fs::exists(folder.Path() + "/CENTRO.M01"));
    if (c.fileChangedAfterTheState) {
      SetComment(DataComment, "despues");
      ASSERT_EQ(WriteDataFile(nullptr), 1);
    }
    Application->ClearScript();
    // Plays the user in the states dialog: the single saved state is at index 0 and must be
    // selected before the button is clicked.
    Application->OnModalShow = [](TForm& dialog) {
      auto& states = dynamic_cast<TFormEstados&>(dialog);
      states.ListBoxEstados->SetItemIndex(0);
      states.BRecuperar->Click();
    };
    form->MRecuperarEstadosAnterioresClick(nullptr);
    Application->OnModalShow = nullptr;
    ASSERT_EQ(std::string(DataComment), "estado");
    // In both cases the model equals its file until the restore, so a question here would be one
    // too many.
    ASSERT_TRUE(Application->MessageBoxes.empty()) << "nothing asked before the restore";
    // Checks the comparison itself before the exit uses it, which tells a wrong comparison from a
    // wrong command.
    EXPECT_EQ(ProjectChangedSinceSaved(), c.asked);

    // If the question comes, Cancel keeps the program open. If it does not come, the answer stays
    // unused and the exit goes through, hence Terminated is the opposite of asked.
    Application->MessageBoxAnswers = {IDCANCEL};
    form->FileExit(nullptr);
    EXPECT_EQ(Application->MessageBoxes.size(), c.asked ? 1u : 0u);
    EXPECT_EQ(Application->Terminated(), !c.asked) << "Cancel keeps the program";
  }
}

}  // namespace
