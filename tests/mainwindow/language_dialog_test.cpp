/*
 * Plays the language dialog by script inside a real main form and checks what reaches the menu,
 * the kernel's global texts and the files on disk. The fixture writes small language files into a
 * temporary folder before the form starts. Show() then opens the dialog from the menu item and
 * runs a test's script while it is modal. Tests about lasting effects destroy the form, spoil the
 * global language name and build a second form, so that the answer can come only from what was
 * stored. The last test uses no form and compares two delivered files.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "main_form_fixture.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/language_dialog.h"
#include "mainwindow/printed_words_dialog.h"
#include "platform/core/message_box.h"
#include "platform/forms/menus.h"
#include "platform/forms/standard_language.h"
#include "platform/system/ini_file.h"
#include "platform/text/cp1252.h"

namespace fs = std::filesystem;

namespace {

// Read in binary so that the \r\n line ends survive unchanged. A file that cannot be opened gives
// an empty string, not an error.
std::string Whole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A data window and a solution window that count their retranslations.
struct TRecordingData : TDataWindow {
  using TDataWindow::TDataWindow;
  int translated = 0;
  void TranslateDataWindow() override { ++translated; }
};
struct TRecordingSolution : TSolutionWindow {
  using TSolutionWindow::TSolutionWindow;
  int translated = 0;
  void TranslateSolutionWindow() override { ++translated; }
};

// Two languages in the start folder: Castellano with its reference copy,
// and ingles.
class LanguageDialogTest : public MainFormTest {
 protected:
  // The files must exist before the base SetUp, because that one enters the folder and constructs
  // the main form. Only the .IDI has MSalir in quotes; the .INI reference has it plain.
  void SetUp() override {
    Write("Castellano.IDI", "[Menu]\r\nMSalir=\"Sal&ir\"\r\nMUtilidades0=&Utilidades\r\n"
                            "[Otros]\r\nSProfe=Profesor\r\nSLunes=Lunes\r\n");
    Write("Castellano.INI", "[Menu]\r\nMSalir=Sal&ir\r\nMUtilidades0=&Utilidades\r\n");
    Write("ingles.IDI", "[Menu]\r\nMSalir=E&xit\r\n[Otros]\r\nSProfe=Teacher\r\nSLunes=Monday\r\n"
                        "SAtencion=Attention\r\n");
    MainFormTest::SetUp();
  }
  // The recording windows are locals of a test and are gone by now, so the globals are cleared
  // before the form is destroyed, also when a failed assertion left the test early. The language
  // of the standard dialogs outlives the form and is set back for the next test.
  void TearDown() override {
    MarcoDatos = nullptr;
    MarcoSoluc = nullptr;
    MainFormTest::TearDown();
    SetStandardLanguage("Castellano");
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder.Path() + "/" + name, std::ios::binary) << text;
  }
  // The cast is unchecked: item must be the name of an existing menu item of the form.
  std::string Caption(const char* item) const {
    return static_cast<TMenuItem*>(form->FindComponent(item))->Caption();
  }
  // Shows the dialog from its menu item, played by script.
  void Show(const std::function<void(TFormCambioIdioma2&)>& script) {
    // The handler refers to the caller's script, so it is removed as soon as the menu click
    // returns, which is after the dialog has closed. The cast is unchecked as well: no other modal
    // form may open during a script.
    Application->OnModalShow = [&](TForm& dialog) { script(static_cast<TFormCambioIdioma2&>(dialog)); };
    form->MCambioIdiomaClick(nullptr);
    Application->OnModalShow = nullptr;
  }
  // A failed ASSERT leaves only this helper, and the calling script runs on with the old
  // selection.
  static void Choose(TComboBox* combo, const std::string& item) {
    const int i = combo->Items().IndexOf(item);
    ASSERT_GE(i, 0) << item;
    combo->SelectItem(i);
  }
};

TEST_F(LanguageDialogTest, ASwitchRetranslatesEveryWindowAtOnceAndLastsIntoTheNextStart) {
  TRecordingData data(nullptr);
  data.Name = "MarcoDatos";
  TRecordingSolution solution(nullptr);
  solution.Name = "MarcoSoluc";
  MarcoDatos = &data;
  MarcoSoluc = &solution;
  SolutionExists = 1;
  Show([&](TFormCambioIdioma2& dialog) {
    // The list shows names without extension and in lower case, and the .INI copy adds no entry.
    // The label still spells the name as LanguageName has it.
    EXPECT_EQ(dialog.ComboBoxIdiomas->Items().Lines(), (std::vector<std::string>{"castellano", "ingles"}));
    EXPECT_EQ(dialog.labIdioma->Caption(), "Castellano");
    EXPECT_EQ(dialog.ComboBoxIdiomas->Text(), "castellano");
    Choose(dialog.ComboBoxIdiomas, "ingles");
    EXPECT_EQ(Caption("MSalir"), "E&xit") << "the main menu at once";
    EXPECT_EQ(dialog.labIdioma->Caption(), "ingles");
    EXPECT_EQ(dialog.ComboBoxSecciones->Items().Lines(), (std::vector<std::string>{"Menu", "Otros"}));
    // SAtencion stands only in ingles.IDI, so this text cannot be left over from Castellano.
    EXPECT_STREQ(CaptionAttention, "Attention");
    EXPECT_STREQ(DayNames[0], "Monday");
    EXPECT_STREQ(PrintWords[1], "Teacher");
    EXPECT_EQ(::LanguageFile, form->LanguageFile) << "one file object";
    EXPECT_STREQ(LookupText("SProfe", "Profesor", nullptr), "Teacher");
    EXPECT_EQ(Application->ButtonCaptions(MB_OKCANCEL).back(), "Cancel") << "the standard dialogs follow";
    dialog.BSalir->Click();
  });
  // At least one call is asked for, not an exact number, so a repeated retranslation is no
  // failure.
  EXPECT_GE(data.translated, 1);
  EXPECT_GE(solution.translated, 1);
  // Both windows are locals of this test, and neither the form's destruction nor the next start
  // may meet them through the globals.
  MarcoDatos = nullptr;
  MarcoSoluc = nullptr;
  SolutionExists = 0;

  form.reset();  // the next start
  // Without this the global would still hold "ingles" from the first form, and the check below
  // would pass even if nothing had been stored.
  std::strcpy(LanguageName, "Castellano");
  form = std::make_unique<TMainForm>(nullptr);
  EXPECT_STREQ(LanguageName, "ingles");
  EXPECT_EQ(fs::path(form->LanguageFile->Path()).filename(), "ingles.IDI");
  form->FormActivate(nullptr);
  EXPECT_EQ(Caption("MSalir"), "E&xit");
}

// A file name with an accent is listed as its letters and its language is
// used and kept; one whose name CP1252 cannot hold opens nothing and is
// refused.
TEST_F(LanguageDialogTest, ALanguageWithAnAccentIsUsedAndKeptAndOneThatDoesNotOpenIsRefused) {
  Write("Catal\xC3\xA0.IDI", "[Menu]\r\nMSalir=Sor&tir\r\n");
  Write("\xCE\x95\xCE\xBB.IDI", "[Menu]\r\nMSalir=Exodos\r\n");
  const std::string catalan = SourceText("catal\xC3\xA0");
  Show([&](TFormCambioIdioma2& dialog) {
    const std::vector<std::string> listed = dialog.ComboBoxIdiomas->Items().Lines();
    EXPECT_EQ(listed, (std::vector<std::string>{"??", "castellano", catalan, "ingles"}));
    Choose(dialog.ComboBoxIdiomas, catalan);
    EXPECT_EQ(dialog.labIdioma->Caption(), catalan);
    EXPECT_EQ(Caption("MSalir"), "Sor&tir");
    // The path keeps the capital letter and the UTF-8 bytes of the file on disk, while the list,
    // the label and LanguageName use the converted lower-case name.
    EXPECT_EQ(fs::path(form->LanguageFile->Path()).filename(), "Catal\xC3\xA0.IDI");
    Choose(dialog.ComboBoxIdiomas, "??");
    // A refusal has to leave everything as it was: one message naming the file, then the combo
    // box, LanguageName and the menu still at the language chosen before.
    ASSERT_EQ(Application->MessageBoxes.size(), 1u);
    EXPECT_NE(Application->MessageBoxes[0].Text.find("??.IDI"), std::string::npos);
    EXPECT_EQ(dialog.ComboBoxIdiomas->Text(), catalan);
    EXPECT_EQ(std::string(LanguageName), catalan);
    EXPECT_EQ(Caption("MSalir"), "Sor&tir");
    dialog.BSalir->Click();
  });
  form.reset();  // the next start
  std::strcpy(LanguageName, "Castellano");
  form = std::make_unique<TMainForm>(nullptr);
  EXPECT_EQ(std::string(LanguageName), catalan);
  form->FormActivate(nullptr);
  EXPECT_EQ(Caption("MSalir"), "Sor&tir");
}

// The list's lower-cased name still means the file as it is spelled: its
// texts are read and written there, and no second file appears beside it.
TEST_F(LanguageDialogTest, EditsReachTheFileWhenAnotherSectionIsChosenAndTheMenuShowsThem) {
  Show([&](TFormCambioIdioma2& dialog) {
    Choose(dialog.ComboBoxIdiomas, "castellano");
    Choose(dialog.ComboBoxSecciones, "Menu");
    // The first key of the section stands in row 1, not 0. Its value appears without the quotes it
    // has in the file.
    ASSERT_EQ(dialog.ValueListEditor1->Keys(1), "MSalir");
    EXPECT_EQ(dialog.ValueListEditor1->Values(1), "Sal&ir");
    // Typing replaces the whole cell: "Sal&ir" becomes "Terminar". Return ends the edit in the
    // grid only.
    dialog.ValueListEditor1->MoveTo(1, 1);
    dialog.ValueListEditor1->TypeText("Terminar");
    dialog.ValueListEditor1->TypeKey(VK_RETURN);
    // A new TIniFile is opened for each check, so the value comes from the disk and not from the
    // form's own language file object.
    EXPECT_EQ(TIniFile(folder.Path() + "/Castellano.IDI").ReadString("Menu", "MSalir", ""), "Sal&ir")
        << "nothing written before the change of section";
    Choose(dialog.ComboBoxSecciones, "Otros");
    EXPECT_EQ(TIniFile(folder.Path() + "/Castellano.IDI").ReadString("Menu", "MSalir", ""), "Terminar");
    EXPECT_EQ(Caption("MSalir"), "Terminar");
    EXPECT_EQ(dialog.ValueListEditor1->Keys(1), "SProfe");
  });
  // This tells something only on a case-sensitive file system, where the two spellings are two
  // files.
  EXPECT_FALSE(fs::exists(folder.Path() + "/castellano.IDI"));
  EXPECT_STREQ(LanguageName, "castellano");
}

TEST_F(LanguageDialogTest, RecoveringALineTakesTheReferenceTextOrEmptiesIt) {
  // Whole() has read the old text before Write() truncates the file. The section goes only into
  // the .IDI, so the .INI reference has no line for Nuevo.
  Write("Castellano.IDI", Whole(folder.Path() + "/Castellano.IDI") + "[Extra]\r\nNuevo=algo\r\n");
  Show([&](TFormCambioIdioma2& dialog) {
    Choose(dialog.ComboBoxSecciones, "Menu");
    dialog.ValueListEditor1->SetValue(1, "Otra cosa");
    // The recover button works on the current row, so the row is selected before the click.
    dialog.ValueListEditor1->MoveTo(1, 1);
    dialog.BRecuperar->Click();
    EXPECT_EQ(dialog.ValueListEditor1->Values(1), "Sal&ir");
    Choose(dialog.ComboBoxSecciones, "Extra");
    dialog.ValueListEditor1->MoveTo(1, 1);
    dialog.BRecuperar->Click();
    EXPECT_EQ(dialog.ValueListEditor1->Values(1), "");
    EXPECT_EQ(TIniFile(folder.Path() + "/Castellano.IDI").ReadString("Extra", "Nuevo", ""), "algo")
        << "nothing written yet";
  });
}

// Every row shown is written back, changed or not (the quoted value comes
// back plain); the language is stored in the global configuration.
TEST_F(LanguageDialogTest, LeavingWithoutAChangeRewritesTheShownSection) {
  Show([&](TFormCambioIdioma2& dialog) {
    Choose(dialog.ComboBoxSecciones, "Menu");
    dialog.BSalir->Click();
    // Leaving ends with mrCancel, yet the rows are saved.
    EXPECT_EQ(dialog.ModalResult(), mrCancel);
  });
  const std::string text = Whole(folder.Path() + "/Castellano.IDI");
  // The fixture wrote this value in quotes, so the plain form is found only if the section was
  // written again.
  EXPECT_NE(text.find("MSalir=Sal&ir"), std::string::npos) << text;
  EXPECT_TRUE(fs::exists(folder.Path() + "/TESSELAR.CFG"));
}

TEST_F(LanguageDialogTest, ScreenshotOfTheLanguageDialog) {
  Show([&](TFormCambioIdioma2& dialog) {
    EXPECT_EQ(dialog.WindowState(), wsMaximized);
    Choose(dialog.ComboBoxSecciones, "Menu");
    EXPECT_EQ(dialog.ValueListEditor1->TitleCaptions(0), "Elemento");
    EXPECT_TRUE(dialog.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormCambioIdioma2.png"));
  });
}

// Where the window is not maximised (a window manager that does not), it
// shows at its own size: nothing of the top panel lies past its edge.
TEST_F(LanguageDialogTest, TheTopPanelFitsTheWindowsOwnSize) {
  // Built directly and never shown modally, with the normal state set, so the measured width is
  // the form's own and not that of the screen.
  TFormCambioIdioma2 dialog(form.get());
  dialog.SetWindowState(wsNormal);
  ASSERT_GT(dialog.ClientWidth(), 0);
  for (int i = 0; i < dialog.Panel1->ControlCount(); ++i) {
    const TControl* c = dialog.Panel1->Controls(i);
    // The right edge is Left plus Width: a control at 500 that is 120 wide needs a client width of
    // at least 620.
    EXPECT_LE(c->Left() + c->Width(), dialog.ClientWidth()) << c->Name << " is cut at the right edge";
  }
}

// The reference copy delivered with the program is the language file.
TEST(DeliveredLanguageFiles, TheReferenceCopyEqualsTheLanguageFile) {
  const std::string data = std::string(MIRTAL_SOURCE_DIR) + "/data/";
  const std::string file = Whole(data + "Castellano.IDI");
  // Two missing files would both read as empty and compare equal, so the content is checked first.
  EXPECT_FALSE(file.empty());
  EXPECT_EQ(Whole(data + "Castellano.INI"), file);
}

}  // namespace
