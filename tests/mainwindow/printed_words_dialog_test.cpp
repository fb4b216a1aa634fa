/*
 * Runs the dialog for the words printed on timetables against language files in a temporary
 * folder. Show opens it through the main form's command and hands it to a script, which types into
 * edits and table cells as a user would. The results are then read from two places, the globals in
 * memory and the .IDI files, because OK and the close box differ in which of them they change.
 */
#include <fstream>
#include <string>

#include "kernel/model.h"
#include "main_form_fixture.h"
#include "mainwindow/language_dialog.h"
#include "mainwindow/printed_words_dialog.h"
#include "platform/system/ini_file.h"

namespace {

class PrintedWordsDialogTest : public MainFormTest {
 protected:
  void SetUp() override {
    // The files are written before the base set-up and hold very few keys, so most words have to
    // come from defaults and a key written later by OK is easy to tell.
    Write("Castellano.IDI", "[Otros]\r\nSProfe=Profesor\r\nSLunes=Lunes\r\n");
    Write("ingles.IDI", "[Otros]\r\nSProfe=Teacher\r\n");
    MainFormTest::SetUp();
  }
  void TearDown() override {
    // The last test leaves this global at 1, which would change the hour table for tests that
    // follow.
    HalfHourMode = 0;
    MainFormTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder.Path() + "/" + name, std::ios::binary) << text;
  }
  // Opens the file anew at each call, so it sees what is on disk; "(none)" tells a missing key
  // from a stored word.
  std::string Stored(const char* file, const char* key) const {
    return TIniFile(folder.Path() + "/" + file).ReadString("Otros", key, "(none)");
  }
  void Show(const std::function<void(TFormCambioIdioma&)>& script) {
    // The cast is unchecked, so this handler fits only the command called below. It refers to the
    // script by reference and is removed before the script goes out of scope.
    Application->OnModalShow = [&](TForm& dialog) { script(static_cast<TFormCambioIdioma&>(dialog)); };
    form->MCambioTextosImpHorariosClick(nullptr);
    Application->OnModalShow = nullptr;
  }
  static void Type(TCellTable* table, int row, int col, const std::string& text) {
    ASSERT_TRUE(table->SetActiveCell(row, col));
    table->TypeKey(VK_F2);
    // F2 starts editing with the old text in place; 40 backspaces, more than any text typed here,
    // erase it before the new one, and Return commits.
    table->TypeText(std::string(40, '\b') + text);
    table->TypeKey(VK_RETURN);
  }
};

// A word comes from the current language's file; OK writes the words (20
// characters at most) and the day names there.
TEST_F(PrintedWordsDialogTest, OkWritesTheWordsAndDayNamesIntoTheCurrentLanguageFile) {
  Show([&](TFormCambioIdioma& dialog) {
    EXPECT_EQ(dialog.Caption(), "Cambio de textos en impresi\xF3n de horarios") << "CP1252";
    EXPECT_EQ(dialog.EdProf->Text(), "Profesor");
    EXPECT_EQ(dialog.EdHorario->Text(), "Horario") << "the Spanish default of a missing key";
    dialog.EdProf->SetText("Docente");
    dialog.EdHorario->SetText("Horario del curso escolar");  // 25 characters
    // Row 0 is the heading, so row 1 is Monday and ends up under SLunes.
    Type(dialog.OvcTableDias, 1, 1, "LUN");
    dialog.BOK->Click();
  });
  EXPECT_STREQ(PrintWords[1], "Docente");
  EXPECT_STREQ(PrintWords[0], "Horario del curso es");
  EXPECT_EQ(Stored("Castellano.IDI", "SProfe"), "Docente");
  EXPECT_EQ(Stored("Castellano.IDI", "SHorario"), "Horario del curso es");
  EXPECT_EQ(Stored("Castellano.IDI", "SLunes"), "LUN");
  // The file had no such key: OK writes the day names that were not edited as well.
  EXPECT_EQ(Stored("Castellano.IDI", "SDomingo"), "Domingo");

  Application->OnModalShow = [](TForm& dialog) {
    auto& language = static_cast<TFormCambioIdioma2&>(dialog);
    language.ComboBoxIdiomas->SelectItem(language.ComboBoxIdiomas->Items().IndexOf("ingles"));
  };
  form->MCambioIdiomaClick(nullptr);
  EXPECT_STREQ(PrintWords[1], "Teacher");
  Show([&](TFormCambioIdioma& dialog) { EXPECT_EQ(dialog.EdProf->Text(), "Teacher"); });
}

// The close box keeps what the tables changed in memory and writes nothing;
// the main window, active again, reloads the day names from the file.
TEST_F(PrintedWordsDialogTest, TheCloseBoxKeepsTableEditsInMemoryOnly) {
  // The script clicks no button, so the dialog ends as if by its close box.
  Show([&](TFormCambioIdioma& dialog) {
    dialog.EdProf->SetText("Docente");
    Type(dialog.OvcTableDias, 2, 1, "Mar.");
    EXPECT_STREQ(DayNames[1], "Mar.");
    Type(dialog.OvcTableHoras, 1, 1, "Primera");
  });
  // The edit seen inside the dialog is gone, since the reload finds no SMartes in the file and
  // falls back to the default; the hour label is not reloaded and keeps its edit.
  EXPECT_STREQ(DayNames[1], "Martes");
  EXPECT_STREQ(HourLabels[0].Label, "Primera");
  EXPECT_STREQ(PrintWords[1], "Profesor");
  EXPECT_EQ(Stored("Castellano.IDI", "SProfe"), "Profesor");
  EXPECT_EQ(Stored("Castellano.IDI", "SMartes"), "(none)");
}

// Texts are cut to their columns; a start time or a duration stays
// terminated in its field and its length byte counts it.
TEST_F(PrintedWordsDialogTest, HourCellsAreCutAndTheirLengthBytesFollow) {
  struct TCase {
    int col;
    std::string typed, stored;
  };
  // The limits are 3, 15, 5 and 3 characters for columns 0 to 3. The order counts: "9:5" must
  // follow "10:30" for the check after the dialog.
  const TCase cases[] = {{0, "12345", "123"},
                         {1, "Un texto de veinte letras", "Un texto de vei"},
                         {2, "10:305", "10:30"},
                         {2, "9:5", "9:5"},
                         {3, "1200", "120"},
                         {3, "45", "45"}};
  Show([&](TFormCambioIdioma& dialog) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(c.typed);
      Type(dialog.OvcTableHoras, 3, c.col, c.typed);
      const THourLabelRec& label = HourLabels[2];
      const char* fields[] = {label.Number, label.Label, label.StartTime, label.Minutes};
      EXPECT_EQ(std::string(fields[c.col]), c.stored);
      // Only the last two columns have a length byte; the zeros merely keep the index equal to the
      // column.
      const unsigned char lengths[] = {0, 0, label.StartTimeLength, label.MinutesLength};
      if (c.col >= 2) {
        EXPECT_EQ(lengths[c.col], c.stored.size());
      }
    }
  });
  // "10:30" had put its last '0' at index 4, and the shorter "9:5" ends at index 3, so a zero here
  // shows that the old tail was wiped.
  EXPECT_EQ(HourLabels[2].StartTime[4], '\0') << "the rest of the field cleared";
}

TEST_F(PrintedWordsDialogTest, OneRowPerHourUnlessHalfHoursAreUsed) {
  for (int mode : {0, 1}) {
    HalfHourMode = mode;
    Show([&](TFormCambioIdioma& dialog) {
      // That is 40 rows with half hours and 20 without, plus the heading.
      EXPECT_EQ(dialog.OvcTableHoras->RowCount(), mode ? 41 : 21) << "heading row included";
      EXPECT_EQ(dialog.OvcTableHoras->RowHidden(2), mode == 0);
      EXPECT_EQ(dialog.OvcTableHoras->Cells(2, 3), "02:00");
      if (mode == 0) {
        EXPECT_TRUE(dialog.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormCambioIdioma.png"));
      }
    });
  }
}

}  // namespace
