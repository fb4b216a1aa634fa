// A school typed into the data window of the whole program, by the keys
// and buttons a user presses, saved and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "apps/program_fixture.h"
#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "storage/data_module.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace {

// Drives the program through its main form, from a new school to a file that is reopened. SetUp
// creates the data module before the form, and TearDown destroys them in the opposite order, then
// resets the global flags and path that tests share. The test fills grids with TypeRow and record
// panels with AddRecord, moving between pages of one data window. Saving and opening take their
// file name from the DialogAnswers queue. The reopened school is checked in the global model
// arrays, not in the window.
class DataEntryProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    DialogAnswers.clear();
    CreateDataModule();
    RegisterDataWindow();
    main = std::make_unique<TMainForm>(nullptr);
    main->SetBounds(0, 0, 1100, 760);
    main->Show();
  }
  // The form goes while the data module still exists. The flags and the path are globals that
  // outlive both, so a value left here would reach the next test.
  void TearDown() override {
    main.reset();
    FreeDataModule();
    DialogAnswers.clear();
    HasRoomLists = HalfHourMode = 0;
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  // The cast is unchecked: the name must be that of a menu item of the main form.
  void Click(const char* item) { static_cast<TMenuItem*>(main->FindComponent(item))->Click(); }
  // Dereferences the window pointer, so call it only once a new or opened school has made the
  // window; the test asserts that first.
  TMarcoDatos& Window() { return *DataEntryWindow(); }

  // Types a row into a grid, cell after cell, starting at its first
  // editable column; Return moves on.
  static void TypeRow(TDBGrid* grid, std::initializer_list<std::pair<const char*, const char*>> cells) {
    for (const auto& [field, text] : cells) {
      // The column is picked by field name for each pair, so a row may leave columns out: the
      // third line goes from PROF to NHORAS without naming a room.
      grid->SetSelectedField(field);
      grid->TypeText(text);
      grid->TypeKey(VK_RETURN);
    }
  }

  // A new record of a record panel through its navigator.
  static void AddRecord(TDBNavigator* navigator, std::initializer_list<std::pair<TDBEdit*, const char*>> edits) {
    navigator->BtnClick(nbInsert);
    for (const auto& [edit, text] : edits) {
      // The length is read once, before the first backspace shortens the text: an edit holding
      // "1A" gets two backspaces, an empty one none.
      for (std::size_t i = edit->Text().size(); i > 0; --i) edit->TypeChar('\b');
      for (char c : std::string(text)) edit->TypeChar(c);
    }
    // Posting comes last, so the record is stored with every edit already filled.
    navigator->BtnClick(nbPost);
  }

  void Shoot(const char* name) {
    main->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/" + name + ".png");
  }

  std::unique_ptr<TMainForm> main;
};

TEST_F(DataEntryProgramTest, ASchoolTypedIntoTheWindowIsSavedAndReadBack) {
  // Set before the menu click, because the parameters dialog opens and is answered inside that
  // click. The reference cast throws if some other dialog shows up.
  Application->OnModalShow = [](TForm& dialog) {
    auto& parameters = dynamic_cast<TFormParaGen&>(dialog);
    parameters.CBAulaIndet->SetChecked(true);
    parameters.BOK->Click();
  };
  Click("MNuevosdatos0");
  ASSERT_NE(DataEntryWindow(), nullptr);
  Application->OnModalShow = nullptr;
  main->SBLayout1->Click();  // the data window alone
  TMarcoDatos& w = Window();

  w.PageControl->SelectPage(w.TabNomAsg);
  TypeRow(w.DBGridNomAsg, {{"ABREV", "MAT"}, {"NOMBRE", "Matemáticas"}});
  // Down moves to a fresh row; without it the next TypeRow would write over MAT, since it types
  // into the current row.
  w.DBGridNomAsg->TypeKey(VK_DOWN);
  TypeRow(w.DBGridNomAsg, {{"ABREV", "LEN"}, {"NOMBRE", "Lengua"}});
  w.DBGridNomAsg->TypeKey(VK_UP);
  Shoot("TMarcoDatos-nomasg");

  // The lines first: entering the page of a teacher, group or room without
  // lines starts a new line there.
  w.PageControl->SelectPage(w.TabAsig);
  TypeRow(w.DBGridAsig, {{"ASIG", "MAT"}, {"GRUP", "1A"}, {"PROF", "ANA"}, {"AULA0", "A1"}, {"NHORAS", "4"},
                         {"SESI", "1111"}});
  w.DBGridAsig->TypeKey(VK_DOWN);
  TypeRow(w.DBGridAsig, {{"ASIG", "LEN"}, {"GRUP", "1B"}, {"PROF", "LUIS"}, {"AULA0", "A1"}, {"AULA1", "LAB"},
                         {"NHORAS", "3"}, {"SESI", "111"}});
  w.DBGridAsig->TypeKey(VK_DOWN);
  // The only line with a half in its hours and sessions, and with no room: it reads back as
  // "MAT/1B/ANA/,/2½/2½".
  TypeRow(w.DBGridAsig, {{"ASIG", "MAT"}, {"GRUP", "1B"}, {"PROF", "ANA"}, {"NHORAS", "2\""}, {"SESI", "2\""}});
  w.DBGridAsig->TypeKey(VK_UP);

  w.PageControl->SelectPage(w.TabProfes);
  AddRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "ANA"}, {w.wwDBEditNomProf, "Ana Gil"}});
  AddRecord(w.wwDBNavigator1, {{w.wwDBEditAbrevProf, "LUIS"}, {w.wwDBEditNomProf, "Luis Paz"}});
  w.PageControl->SelectPage(w.TabGrupos);
  AddRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, "1A"}, {w.wwDBEditNivelGrup, "ESO"}, {w.wwDBEditCursoGrup, "1"}});
  AddRecord(w.wwDBNavigator2, {{w.wwDBEditAbrevGrup, "1B"}, {w.wwDBEditNivelGrup, "ESO"}, {w.wwDBEditCursoGrup, "1"}});
  w.PageControl->SelectPage(w.TabAulas);
  AddRecord(w.wwDBNavigator3, {{w.wwDBEditAbrevAula, "A1"}, {w.wwDBEditNomAula, "Aula uno"}});
  AddRecord(w.wwDBNavigator3, {{w.wwDBEditAbrevAula, "LAB"}, {w.wwDBEditNomAula, "Laboratorio"}});
  Shoot("TMarcoDatos-aulas");

  w.PageControl->SelectPage(w.TabProfes);
  // LUIS was the last teacher added, so ANA has to be made current again. The line typed below
  // names no teacher and takes it from this record, as the expected "LEN/1A/ANA/,/1/1" shows.
  ASSERT_TRUE(DataMod->TablaProf->Locate("ABREV", {TValue("ANA")}));
  // Past Ana's last line, not over it.
  w.DBGridAsigProf->TypeKey(VK_NEXT);
  w.DBGridAsigProf->TypeKey(VK_DOWN);
  TypeRow(w.DBGridAsigProf, {{"ASIG", "LEN"}, {"GRUP", "1A"}, {"NHORAS", "1"}, {"SESI", "1"}});
  w.DBGridAsigProf->TypeKey(VK_UP);
  Shoot("TMarcoDatos-profes");

  w.PageControl->SelectPage(w.TabGrupos);
  Shoot("TMarcoDatos-grupos");
  w.PageControl->SelectPage(w.TabConex);
  Shoot("TMarcoDatos-conex");
  w.PageControl->SelectPage(w.TabComent);
  w.MemoComent->SetText("Horario de prueba");
  w.PageControl->SelectPage(w.TabAsig);
  Shoot("TMarcoDatos");

  // One answer serves twice: it is queued here for the save and again before the open, so both use
  // the same path.
  TDialogAnswer answer;
  answer.Text = start.Path() + "/tecleado.dat";
  DialogAnswers.push_back(answer);
  main->MSalvarDatosClick(nullptr);

  // Read back into an empty model, which the open asks about: No.
  AssignmentCount = TeacherCount = GroupCount = RoomCount = SubjectNameCount = 0;
  // Clears the comment as well as the counts, so the text compared at the end can only come from
  // the file.
  std::memset(DataComment, 0, 1200);
  DialogAnswers.push_back(answer);
  Application->MessageBoxAnswers = {IDNO};
  main->FileOpen(nullptr);
  // Asserted rather than expected, because the next check reads the first entry.
  ASSERT_EQ(SubjectNameCount, 2);
  EXPECT_EQ(FieldString(SubjectNames[0].Abbrev, 5), "MAT");
  EXPECT_EQ(TeacherCount, 2);
  EXPECT_EQ(FieldString(Teachers[1].Name, sizeof Teachers[1].Name), "Luis Paz");
  EXPECT_EQ(GroupCount, 2);
  EXPECT_EQ(RoomCount, 2);
  std::vector<std::string> lines;
  for (int i = 0; i < AssignmentCount; ++i) {
    // Each line becomes subject/group/teacher/room,second room/hours/sessions, as in
    // "LEN/1B/LUIS/A1,LAB/3/111". The strings are then searched for, so the order of the lines in
    // the model does not matter.
    const TAssignmentRec& a = Assignments[i];
    lines.push_back(FieldString(a.SubjectCode, 5) + "/" + FieldString(a.GroupCode, 5) + "/" +
                    FieldString(a.TeacherCode, 5) + "/" + FieldString(a.RoomCodes[0], 5) + "," +
                    FieldString(a.RoomCodes[1], 5) + "/" + a.Hours + "/" + a.Sessions);
  }
  // A typed double quote is the half sign.
  for (const char* typed : {"LEN/1A/ANA/,/1/1", "LEN/1B/LUIS/A1,LAB/3/111", "MAT/1A/ANA/A1,/4/1111",
                            "MAT/1B/ANA/,/2\xBD/2\xBD"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), typed), lines.end()) << typed << " in " << ::testing::PrintToString(lines);
  // Three lines from the assignments page and one from the teacher's page. With four different
  // strings found above, this count rules out a duplicate or stray line.
  EXPECT_EQ(AssignmentCount, 4);
  EXPECT_EQ(HalfHourMode, 1);
  EXPECT_STREQ(DataComment, "Horario de prueba");
}

}  // namespace
