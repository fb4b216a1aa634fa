// The converter window: its two looks, the command line and hand-shake,
// and the failures that leave it open.
#include <filesystem>

#include "converter_fixture.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/system/ini_file.h"

namespace {

using TColumnValues = std::vector<std::string>;

// The subject, the course and the unit share the key 6001, and the only slot belongs to J1, the
// only template, so an export has no template to ask for. A failure case uses Small[0] alone as a
// file without a template, so JORNADAS_ESCOLARES must not move to the front.
const std::vector<TXmlSequence> Small = {
    {"MATERIAS", {}, {{"6001", "M1", "Lengua"}}},
    {"CURSOS_DEL_CENTRO", {}, {{"6001", "1º ESO"}}},
    {"UNIDADES", {}, {{"U1", "1º ESO A", "6001"}}},
    {"JORNADAS_ESCOLARES", {}, {{"J1", "Ordinaria", "01/09/2025", "30/06/2026"}}},
    {"TRAMOS_HORARIOS", {}, {{"T1", "1ª", "510", "565", "J1"}}}};

class MFormTest : public ConverterTest {
 protected:
  // The hand-shake key beside the program; 99 when it was not written.
  int Handshake() {
    // 99 is the default for a missing key, so it must stay apart from 1, 0 and -1, which the cases
    // expect as written values.
    return TIniFile(program / "Tesselar.ini").ReadInteger("Transformadores", "Transformado", 99);
  }
};

TEST_F(MFormTest, EachProfileGivesTheWindowItsTexts) {
  struct Case {
    const TConverterProfile& (*Profile)();
    const char* Screenshot;
    int VersionWidth;
  };
  for (const Case& c : {Case{YedraProfile, "TMForm.png", 217}, Case{RayuelaProfile, "TMForm-Rayuela.png", 230}}) {
    TMForm& f = Form(c.Profile());
    SCOPED_TRACE(c.Screenshot);
    // The form's texts are in code page 1252 and the profile's in UTF-8, so they are converted
    // before the comparison.
    EXPECT_EQ(Cp1252ToUtf8(f.Caption()), c.Profile().Caption);
    EXPECT_EQ(Cp1252ToUtf8(f.Label3->Caption()), c.Profile().LeftCaption);
    EXPECT_EQ(Cp1252ToUtf8(f.Label1->Caption()), c.Profile().VersionText);
    EXPECT_EQ(f.Label1->Width(), c.VersionWidth);
    EXPECT_EQ(f.wwTableNIVELEX->TableName(), c.Profile().LevelTable);
    EXPECT_EQ(f.ClientWidth(), 632);
    f.Show();
    EXPECT_TRUE(f.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/" + c.Screenshot));
    f.Button1->Click();
    ASSERT_FALSE(Application->HelpCalls.empty());
    EXPECT_EQ(Application->HelpCalls.back().File, c.Profile().HelpFile);
    EXPECT_EQ(Application->HelpCalls.back().Command, 3);
    // F1 must add a help call of its own: its command is 1 where Button1 gave 3, so back() cannot
    // pass on the earlier call.
    DispatchKey(f.BImportar, VK_F1, 0, 0);
    EXPECT_EQ(Application->HelpCalls.back().Command, 1);
    EXPECT_EQ(Application->HelpCalls.back().Data, 3);
  }
}

TEST_F(MFormTest, TheCommandLineChoosesTheModeAndTheHandshake) {
  struct Case {
    TColumnValues Params;
    bool ChooseFile;
    int Handshake;  // 99: not written
    bool Closed;
  };
  // EXPORTAR and Exportar both select the mode, and 00a1B2c3 is accepted as second argument while
  // no-hex ends in -1. With one or three arguments the window stays open and no key is written.
  const Case cases[] = {
      {{"EXPORTAR", "0"}, true, 1, true},
      {{"Exportar", "00a1B2c3"}, true, 1, true},
      {{"otra", "0"}, true, 0, false},
      {{"exportar"}, true, 99, false},
      {{"exportar", "0", "x"}, true, 99, false},
      {{"exportar", "no-hex"}, false, -1, true},
      {{"IMPORTAR", "0"}, false, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Params[0] + " with " + std::to_string(c.Params.size()) + " arguments");
    // The cases share the program folder, so a key left by the case before would hide that this
    // one writes none.
    std::filesystem::remove(program / "Tesselar.ini");
    DialogAnswers.clear();
    DialogsShown.clear();
    if (c.ChooseFile) ChooseXml(Small);
    TMForm& f = Form(YedraProfile(), c.Params);
    f.Show();
    // The operation waits until the window is shown.
    EXPECT_TRUE(DialogsShown.empty());
    Application->ProcessMessages();
    // Visibility is read before Close(), which would make every case look closed. The hand-shake
    // is read after it, when the windows left open are closed too.
    EXPECT_EQ(!f.Visible(), c.Closed);
    f.Close();
    EXPECT_EQ(Handshake(), c.Handshake);
  }
}

TEST_F(MFormTest, FailuresLeaveTheWindowOpenWithoutResult) {
  struct Case {
    const char* Name;
    std::string Xml;
    bool LevelTable;
    std::string Message;  // a part of it
  };
  // The course key file has no template either, yet its one message must name '6x', so that key is
  // reported ahead of the missing template.
  const Case cases[] = {
      {"not well-formed", "<SERVICIO><BLOQUE_DATOS></SERVICIO>", true, "centro.xml no es un XML bien formado"},
      {"no template", ExchangeXmlText("2025", {Small[0]}), true, "centro.xml no tiene ninguna plantilla"},
      {"course key", ExchangeXmlText("2025", {{"CURSOS_DEL_CENTRO", {}, {{"6x", "1º"}}}}), true, "'6x' no es"},
      {"level table", ExchangeXmlText("2025", Small), false, "NIVELCAN.DBF No encontrado"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Application->MessageBoxes.clear();
    // The loop does not put the table back, so this case has to stay the last.
    if (!c.LevelTable) std::filesystem::remove(program / "NIVELCAN.DBF");
    data.Write("centro.xml", c.Xml);
    TDialogAnswer answer;
    answer.Text = data / "centro.xml";
    DialogAnswers.push_back(answer);
    TMForm& f = Form(YedraProfile(), {"exportar", "0"});
    f.BExportarClick(&f);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts()[0].find(c.Message), std::string::npos) << BoxTexts()[0];
    EXPECT_EQ(f.ResultadoProceso, 0);
  }
  // The not well-formed file touched no table.
  EXPECT_FALSE(std::filesystem::exists(Exchange() + "/DIASHORAST.DBF"));
}

TEST_F(MFormTest, ASecondOperationInOneRunWorksAsTheFirst) {
  ChooseXml(Small);
  TMForm& f = Form(RayuelaProfile());
  f.BExportarClick(&f);
  ASSERT_TRUE(std::filesystem::is_directory(Exchange()));
  // Cancelled, the dialog keeps the file chosen before.
  f.BExportarClick(&f);
  EXPECT_EQ(BoxTexts(), (TColumnValues{"Proceso finalizado", "Proceso finalizado"}));
  // One row each after two runs: the second did not add its rows to those of the first. The codes
  // are the starts of the names, Lengua giving Leng and 1º ESO A giving 1º E.
  EXPECT_EQ(Column("ASIGNOMT", "COD"), TColumnValues{"Leng"});
  EXPECT_EQ(Column("ASIGT", "CGRUP"), TColumnValues{"1º E"});
  ASSERT_NE(f.wwTableSoluc, nullptr);
}

// Started by hand, a name typed in the file dialog that does not exist is
// refused there, once, and the dialog stays one; Cancel then says
// "No existe archivo" once.
TEST_F(MFormTest, ATypedNameThatDoesNotExistKeepsOneFileDialog) {
  TMForm& f = Form(YedraProfile());
  ShowForInput(f);
  Application->Scripted = false;
  int refusals = 0, shownWithRefusal = 0, shownAfter = 0;
  const auto shown = [] {
    int count = 0;
    for (const TShownWindow& window : RealShownWindows()) count += window.Title == "Archivo XML";
    return count;
  };
  // Queued before the click, which does not return while the file dialog is open. The inner step
  // is queued before Return for the same reason: it has to dismiss the refusal that Return brings
  // up.
  RealLater([&] {
    RealType("zz_no_existe.xml");
    RealLater([&] {  // the refusal, once it is up
      ++refusals;
      shownWithRefusal = shown();
      RealKey(VK_RETURN);
    });
    RealKey(VK_RETURN);
    shownAfter = shown();
    Application->Scripted = true;  // the message after Cancel is recorded
    RealKey(VK_ESCAPE);
  });
  f.BExportar->Click();
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(shownWithRefusal, 2);  // the dialog and its message
  EXPECT_EQ(shownAfter, 1);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"No existe archivo"}));
  EXPECT_EQ(f.ResultadoProceso, 0);
}

}  // namespace
