#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/state_dialogs.h"
#include "mainwindow/main_form.h"
#include "mainwindow/pending_globals.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/project_digest.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

TDialogAnswer Answer(const std::string& file) {
  TDialogAnswer answer;
  answer.Text = file;
  return answer;
}

class ProjectCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    DialogAnswers.clear();
    DialogsShown.clear();
    saved_ = fs::current_path();
    fs::current_path(folder.Path());
    form = std::make_unique<TMainForm>(nullptr);
  }
  // A project is open, as its file holds it.
  static void Loaded() {
    DataLoaded = 1;
    TakeSavedDigest();
  }
  void TearDown() override {
    form.reset();
    DataModified = SolutionModified = DataLoaded = 0;
    CurrentDataPath.clear();
    DialogAnswers.clear();
    fs::current_path(saved_);
  }

  // The file of that name in the test's folder, found without regard to
  // case (the program spells names in either); empty when there is none.
  std::string Found(const std::string& name) const {
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      if (Upper(entry.path().filename().string()) == Upper(name)) return entry.path().string();
    return "";
  }
  std::string Content(const std::string& name) const {
    std::ifstream file(Found(name));
    std::string text;
    std::getline(file, text);
    return text;
  }
  static std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  static void AddTeacher(int slot, const char* abbrev) {
    Teachers[slot].Id = slot;
    CopyField(Teachers[slot].Abbrev, sizeof Teachers[slot].Abbrev, abbrev);
    if (slot >= TeacherCount) TeacherCount = slot + 1;
  }

  TScopedTempFolder folder;
  std::unique_ptr<TMainForm> form;

 private:
  fs::path saved_;
};

// Yes to the save question, then No to saving under "anonimo": nothing was
// saved, so the command ends before anything is closed or read.
TEST_F(ProjectCommandsTest, AYesWhoseSaveIsDeclinedEndsTheCommand) {
  CurrentDataPath = folder.Path() + "/anonimo.dat";
  Loaded();
  DataComment[0] = 'x';
  DataModified = 1;
  Application->MessageBoxAnswers = {IDYES, IDNO};
  form->FileOpen(nullptr);
  EXPECT_TRUE(DialogsShown.empty());
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(Application->MessageBoxes.size(), 2u);
  Application->MessageBoxAnswers = {IDYES, IDNO};
  form->NuevaSolucClick(nullptr);
  EXPECT_EQ(Application->MessageBoxes.size(), 4u) << "no question about the solution";
}

// A file that cannot be read leaves an empty project that is anonymous,
// so a save cannot put it over the file.
TEST_F(ProjectCommandsTest, AFailedOpenLeavesAnAnonymousProject) {
  std::ofstream(folder.Path() + "/CURSO.DAT") << "not a project";
  DialogAnswers.push_back(Answer(folder.Path() + "/curso.dat"));
  form->FileOpen(nullptr);
  EXPECT_EQ(DataLoaded, 0);
  EXPECT_EQ(fs::path(CurrentDataPath).filename().string().find("anonimo.dat") != std::string::npos, true)
      << CurrentDataPath;
  std::ifstream file(folder.Path() + "/CURSO.DAT");
  std::string text;
  std::getline(file, text);
  EXPECT_EQ(text, "not a project");
}

// A chosen file that does not open leaves the project in memory as it was:
// its model, its name and its flags; a save then writes its own file and
// leaves the chosen one alone.
TEST_F(ProjectCommandsTest, AFileThatDoesNotOpenKeepsThePreviousProject) {
  struct TCase {
    const char* name;
    void (*make)(const std::string& path);
  } const cases[] = {{"missing", [](const std::string&) {}},
                     {"folder", [](const std::string& path) { fs::create_directory(path); }},
                     {"named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    AddTeacher(0, "ANA");
    CurrentDataPath = folder.Path() + "/VIEJO.DAT";
    ASSERT_EQ(WriteDataFile(nullptr), 1);
    AddTeacher(0, "LUIS");  // edited, and not to be saved before the open
    DataLoaded = DataModified = 1;
    const std::string chosen = folder.Path() + "/" + c.name + ".dat";
    c.make(chosen);
    Application->ClearScript();
    Application->MessageBoxAnswers = {IDNO};
    DialogAnswers.push_back(Answer(chosen));
    form->FileOpen(nullptr);
    ASSERT_EQ(Application->MessageBoxes.size(), 2u);
    EXPECT_EQ(Application->MessageBoxes[1].Text, "Imposible abrir archivo.");
    EXPECT_EQ(CurrentDataPath, folder.Path() + "/VIEJO.DAT");
    EXPECT_STREQ(Teachers[0].Abbrev, "LUIS");
    EXPECT_EQ(DataLoaded + DataModified, 2);

    form->MSalvarDatosClick(nullptr);
    ASSERT_EQ(ReadDataFile((folder.Path() + "/VIEJO.DAT").c_str()), 1);
    EXPECT_STREQ(Teachers[0].Abbrev, "LUIS");
    EXPECT_EQ(fs::exists(chosen), c.make != cases[0].make);
    EXPECT_FALSE(fs::is_regular_file(chosen));
  }
}

// Of two files whose names differ in case only, the one chosen is opened
// and saved; the other stays as it was.
TEST_F(ProjectCommandsTest, TheFileChosenIsTheOneOpenedAndSaved) {
  const std::pair<const char*, const char*> files[] = {{"school.dat", "LOW"}, {"SCHOOL.DAT", "UP"}};
  for (const auto& [name, teacher] : files) {
    AddTeacher(0, teacher);
    ASSERT_EQ(WriteDataFile((folder.Path() + "/written.dat").c_str()), 1);
    fs::rename(folder.Path() + "/written.dat", folder.Path() + "/" + name);
  }
  std::ifstream upper(folder.Path() + "/SCHOOL.DAT", std::ios::binary);
  const std::string upperBytes{std::istreambuf_iterator<char>(upper), {}};
  DialogAnswers.push_back(Answer(folder.Path() + "/school.dat"));
  form->FileOpen(nullptr);
  EXPECT_STREQ(Teachers[0].Abbrev, "LOW");
  EXPECT_EQ(CurrentDataPath, folder.Path() + "/school.dat");

  AddTeacher(0, "NEW");
  form->MSalvarDatosClick(nullptr);
  ASSERT_EQ(ReadDataFile((folder.Path() + "/school.dat").c_str()), 1);
  EXPECT_STREQ(Teachers[0].Abbrev, "NEW");
  std::ifstream after(folder.Path() + "/SCHOOL.DAT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), upperBytes);
}

TEST_F(ProjectCommandsTest, OpeningAnotherExtensionIsRefused) {
  CurrentDataPath = "C:\\DATOS\\VIEJO.DAT";
  DialogAnswers.push_back(Answer(folder.Path() + "/curso.txt"));
  form->FileOpen(nullptr);
  ASSERT_FALSE(Application->MessageBoxes.empty());
  EXPECT_EQ(Application->MessageBoxes.back().Text, "La extensi\xF3n debe ser  'DAT'");
  EXPECT_EQ(CurrentDataPath, "C:\\DATOS\\VIEJO.DAT");
}

// Saving a state writes the next free number beside the project.
TEST_F(ProjectCommandsTest, SavingAStateTakesTheLowestFreeNumber) {
  Loaded();
  CurrentDataPath = folder.Path() + "/CENTRO.DAT";
  for (const char* name : {"CENTRO.M01", "CENTRO.MOM"}) std::ofstream(folder.Path() + "/" + name) << "x";
  form->MSalvarestadoactualClick(nullptr);
  EXPECT_TRUE(fs::exists(folder.Path() + "/CENTRO.M02"));
  EXPECT_EQ(CurrentDataPath, folder.Path() + "/CENTRO.DAT");
}

// A folder that cannot be listed hides which states exist: nothing is
// written, and the box says why.
TEST_F(ProjectCommandsTest, SavingAStateWhereTheFolderCannotBeReadWritesNothing) {
  Loaded();
  std::ofstream(folder.Path() + "/curso") << "x";  // a file where the folder should be
  CurrentDataPath = folder.Path() + "/curso/CENTRO.DAT";
  Application->MessageBoxes.clear();
  form->MSalvarestadoactualClick(nullptr);
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_EQ(Application->MessageBoxes[0].Text, "No se puede leer la carpeta " + folder.Path() +
                                                   "/curso/, as\xED que no se sabe qu\xE9 estados guarda ya. "
                                                   "No se ha salvado el estado.");
  EXPECT_FALSE(fs::exists(folder.Path() + "/curso/CENTRO.M01"));
}

struct TSaveAsCase {
  const char* chosen;       // the dialog's answer, in the test's folder
  const char* existing;     // a companion of the new name already there, or null
  const char* newCompanion; // what the new name's companion holds afterwards
  bool oldStays;
};

// The old ".MOM" follows the project to its new name unless a file of that
// name is there (whatever its case) or the project could not be written;
// then the project keeps its old name too.
TEST_F(ProjectCommandsTest, SaveAsTakesTheCompanionAlongOnlyToAFreeName) {
  Loaded();
  const TSaveAsCase cases[] = {{"nuevo.dat", nullptr, "old", false},
                               {"nuevo.dat", "NUEVO.MOM", "mine", true},
                               {"bloqueado/nuevo.dat", nullptr, "", true}};
  for (const TSaveAsCase& c : cases) {
    SCOPED_TRACE(c.chosen);
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
    std::ofstream(folder.Path() + "/bloqueado") << "a file, no folder";
    std::ofstream(folder.Path() + "/VIEJO.MOM") << "old";
    if (c.existing) std::ofstream(folder.Path() + "/" + c.existing) << "mine";
    CurrentDataPath = folder.Path() + "/VIEJO.DAT";
    DialogAnswers.push_back(Answer(folder.Path() + "/" + c.chosen));
    form->MSalvarDatosComoClick(nullptr);
    EXPECT_EQ(Content("NUEVO.MOM"), c.newCompanion);
    EXPECT_EQ(Content("VIEJO.MOM"), c.oldStays ? "old" : "");
    const bool written = !Found("NUEVO.DAT").empty();
    EXPECT_EQ(written, !c.oldStays || c.existing) << "the project is written";
    EXPECT_EQ(CurrentDataPath == folder.Path() + "/VIEJO.DAT", !written) << "a failed save keeps the old name";
  }
}

TEST_F(ProjectCommandsTest, SaveAsNamesTheWindowAfterTheNewFile) {
  Loaded();
  CurrentDataPath = folder.Path() + "/anonimo.dat";
  DialogAnswers.push_back(Answer(folder.Path() + "/centro.dat"));
  form->MSalvarDatosClick(nullptr);
  EXPECT_EQ(Upper(CurrentDataPath), Upper(folder.Path() + "/centro.DAT"));
  EXPECT_FALSE(Found("centro.dat").empty());
  EXPECT_EQ(Upper(form->Caption()), Upper("Tesselar  " + folder.Path() + "/centro"));
}

// After the question, the old timetable goes and the lessons of the data
// become a new, empty timetable in a solution window.
TEST_F(ProjectCommandsTest, ANewSolutionBuildsTheLessonsAndShowsThem) {
  SubjectNames[0].Id = 0;
  CopyField(SubjectNames[0].Abbrev, sizeof SubjectNames[0].Abbrev, "MAT");
  SubjectNames[0].Weighting = 1;
  SubjectNameCount = 1;
  Groups[0].Id = 0;
  CopyField(Groups[0].Abbrev, sizeof Groups[0].Abbrev, "1A");
  GroupCount = 1;
  AddTeacher(0, "ANA");
  TAssignmentRec& line = Assignments[0];
  line.Id = 0;
  CopyField(line.SubjectCode, sizeof line.SubjectCode, "MAT");
  CopyField(line.GroupCode, sizeof line.GroupCode, "1A");
  CopyField(line.TeacherCode, sizeof line.TeacherCode, "ANA");
  CopyField(line.Hours, sizeof line.Hours, "3");
  CopyField(line.Sessions, sizeof line.Sessions, "111");
  AssignmentCount = 1;
  SolutionExists = 0;
  SessionsInStep = 1;
  Application->MessageBoxAnswers = {IDYES};
  form->NuevaSolucClick(nullptr);
  ASSERT_EQ(Application->MessageBoxes.size(), 1u) << "only the question about the solution";
  EXPECT_EQ(Application->MessageBoxes[0].Text, "La soluci\xF3n actual ser\xE1" " eliminada. \xBF" "Continuar?");
  EXPECT_EQ(LastSession, 2);
  for (int i = 0; i <= LastSession; ++i) {
    EXPECT_EQ(Sessions[i].Assignment, 0) << i;
    EXPECT_EQ(Sessions[i].Start, -1) << i;
  }
  EXPECT_EQ(SolutionExists, 1);
  EXPECT_EQ(SessionsInStep, 0);
  EXPECT_EQ(AskBeforeChecks, 1);
  EXPECT_EQ(form->SolutionSlotInUse[0], 1);
  EXPECT_TRUE(form->MMarcoSoluciones->Enabled());
}

TEST_F(ProjectCommandsTest, NoToTheNewSolutionKeepsTheTimetable) {
  SolutionExists = 1;
  LastSession = 4;
  Application->MessageBoxAnswers = {IDNO};
  form->NuevaSolucClick(nullptr);
  EXPECT_EQ(LastSession, 4);
  EXPECT_EQ(form->SolutionSlotInUse[0], 0);
}

// A state saved earlier comes back under the project's own name.
TEST_F(ProjectCommandsTest, ARestoredStateBecomesTheProjectAgain) {
  Loaded();
  CurrentDataPath = folder.Path() + "/CENTRO.DAT";
  AddTeacher(0, "ANA");
  form->MSalvarestadoactualClick(nullptr);
  ASSERT_FALSE(Found("CENTRO.M01").empty());
  AddTeacher(0, "LUIS");
  CurrentDataPath = folder.Path() + "/CENTRO.M01";
  DataModified = DataLoaded = 0;
  Application->OnModalShow = [](TForm& dialog) {
    auto& states = dynamic_cast<TFormEstados&>(dialog);
    ASSERT_EQ(states.ListBoxEstados->Items().Count(), 1);
    states.ListBoxEstados->SetItemIndex(0);
    states.BRecuperar->Click();
  };
  form->MRecuperarEstadosAnterioresClick(nullptr);
  EXPECT_STREQ(Teachers[0].Abbrev, "ANA");
  EXPECT_EQ(DataLoaded, 1);
  EXPECT_EQ(SolutionExists, 1);
  EXPECT_EQ(Upper(CurrentDataPath), Upper(folder.Path() + "/CENTRO.DAT"));
  EXPECT_EQ(form->SolutionSlotInUse[0], 1);
}

// A timetable changed since the last save (the data not) is asked about
// before a command puts another project in its place; Cancel keeps it.
TEST_F(ProjectCommandsTest, AnUnsavedTimetableIsAskedAboutBeforeAnotherProjectIsRead) {
  Loaded();
  CurrentDataPath = folder.Path() + "/OTRO.DAT";
  AddTeacher(0, "ANA");
  ASSERT_EQ(WriteDataFile(nullptr), 1);
  form->MSalvarestadoactualClick(nullptr);
  ASSERT_FALSE(Found("OTRO.M01").empty());
  TMenuItem recent(nullptr);
  recent.SetCaption("&" + folder.Path() + "/OTRO.DAT");
  struct TCase {
    const char* name;
    void (*run)(TMainForm& form, TMenuItem& recent);
  } const cases[] = {
      {"open", [](TMainForm& form, TMenuItem&) { form.FileOpen(nullptr); }},
      {"recent file", [](TMainForm& form, TMenuItem& recent) { form.MHistClick(&recent); }},
      {"saved state", [](TMainForm& form, TMenuItem&) { form.MRecuperarEstadosAnterioresClick(nullptr); }}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    AddTeacher(0, "LUIS");
    DataLoaded = SolutionModified = 1;
    DataModified = 0;
    Application->ClearScript();
    Application->MessageBoxAnswers = {IDCANCEL};
    DialogAnswers.clear();
    DialogAnswers.push_back(Answer(folder.Path() + "/OTRO.DAT"));
    Application->OnModalShow = [](TForm& dialog) {
      auto& states = dynamic_cast<TFormEstados&>(dialog);
      states.ListBoxEstados->SetItemIndex(0);
      states.BRecuperar->Click();
      states.SetModalResult(mrCancel);
    };
    c.run(*form, recent);
    ASSERT_FALSE(Application->MessageBoxes.empty());
    EXPECT_EQ(Application->MessageBoxes[0].Text, "Archivo actual (OTRO) ha sido modificado. \xBFSalvar?");
    EXPECT_STREQ(Teachers[0].Abbrev, "LUIS");
    EXPECT_EQ(SolutionModified, 1);
  }
}

}  // namespace
