// The import and export wizards: their steps, the converter they start
// and the wait for its result in the hand-shake key.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/form_asistente.h"
#include "exchange_fixture.h"
#include "mainwindow/project_steps.h"
#include "platform/system/process.h"

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// Installed in the start folder without an extension, though the command lines they record begin
// with the name plus ".exe". Lunavia is not listed because it is installed in a folder of its own.
const char* const ConverterNames[] = {"TransMirtalDelphos", "TransMirtalValencia", "TransMirtalSaga",
                                      "TransMirtalSauce",   "TransMirtalSeneca",   "TransMirtalSice",
                                      "TransMirtalRayuela", "TransMirtalDAE",      "TransMirtalIB",
                                      "TransMirtalEduca",   "TransMirtalYedra"};

class WizardTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A wait that no result can end any more is closed: no converter runs
    // and the key is still empty.
    Application->OnProcessMessages = [this] {
      // Both conditions are needed: a running converter may still write its result, and a key
      // other than 0 ends the wait without help. The null check covers passes made before a test
      // has built its wizard.
      if (wizard && !ProcessRunning(wizard->Converter().Process) && Key() == 0) wizard->BCerrar->Click();
    };
  }
  void TearDown() override {
    // The handler captures the fixture or locals of the test, so it is removed before the base
    // class takes its state down.
    Application->OnProcessMessages = nullptr;
    ExchangeTest::TearDown();
  }

  // The stand-in converter under that name in the folder, with the result
  // it is to write ("1", "-1", or "" for none). The file takes the name by
  // a rename, so that a converter of an earlier case that is still ending
  // keeps its own file.
  static void Install(const std::string& folder, const std::string& name, const std::string& result) {
    fs::create_directories(folder);
    const std::string program = folder + "/" + name;
    fs::copy_file(MIRTAL_FAKE_CONVERTER, program + ".new", fs::copy_options::overwrite_existing);
    fs::rename(program + ".new", program);
    // One behaviour file serves the whole folder, so the last Install decides the result of every
    // converter in it. The temporary stream closes at the end of the statement, so the text is on
    // disk before a converter can start.
    std::ofstream(folder + "/behaviour.txt") << result;
  }
  // The command lines the converters of the folder were started with.
  static Strings CommandLines(const std::string& folder) {
    // A missing file gives an empty list, because getline fails at once on a stream that did not
    // open. Callers use this to see that nothing has started yet.
    Strings lines;
    std::ifstream in(folder + "/commandline.txt");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static Strings Tokens(const std::string& line) {
    std::istringstream in(line);
    Strings tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
  }
  // 0 stands for no result yet, whether the key is cleared or absent; the converter writes 1 or
  // -1.
  static int Key() { return ProgramIni().ReadInteger("Transformadores", "Transformado", 0); }

  void Choose(int item) {
    wizard->RadioGroup1->SetItemIndex(item);
    wizard->BSiguiente->Click();
  }

  std::unique_ptr<TFormAsistente> wizard;
  int passes = 0;
};

TEST_F(WizardTest, TheConverterIsStartedWithTheOperationAndTheWizardsWindow) {
  Install(start.Path(), "TransMirtalYedra", "1");
  wizard = std::make_unique<TFormAsistenteImportarDatos>(nullptr);
  Choose(14);
  const Strings lines = CommandLines(start.Path());
  ASSERT_EQ(lines.size(), 1u);
  // The handle is expected as at least eight upper-case hex digits padded with zeros, so 0x2A
  // would read 0000002A.
  char window[16];
  std::snprintf(window, sizeof window, "%08lX", wizard->NativeHandle());
  EXPECT_EQ(Tokens(lines[0]), (Strings{"TransMirtalYedra.exe", "exportar", window}));
}

TEST_F(WizardTest, AResultOrTheCloseButtonEndsTheWait) {
  struct Case {
    const char* result;
    int key;
    int tag;
  };
  // Either result, 1 or -1, leaves the chosen item 14 in Tag; only the close button gives -1.
  for (const Case c : {Case{"1", 1, 14}, Case{"-1", -1, 14}, Case{"", 0, -1}}) {
    SCOPED_TRACE(c.result);
    Install(start.Path(), "TransMirtalYedra", c.result);
    wizard = std::make_unique<TFormAsistenteImportarDatos>(nullptr);
    TProcessId converter = 0;
    // The three cases append to the same command line file, so a new start shows as growth over
    // this count and not as a file that exists.
    const std::size_t startedBefore = CommandLines(start.Path()).size();
    // A converter with a result ends the wait itself; one without waits
    // for ever once started, until the close button. A converter that
    // ended without its result closes the wait too, as a failure.
    Application->OnProcessMessages = [&] {
      // The process id must be caught during the wait, since the wizard has set it back to 0 by
      // the time Choose returns.
      if (!converter) converter = wizard->Converter().Process;
      const bool started = CommandLines(start.Path()).size() > startedBefore;
      // Closing waits until the converter has recorded its command line. This makes sure that a
      // live process is being ended, not one that has yet to start.
      if (!*c.result && started) {
        EXPECT_TRUE(ProcessRunning(converter));
        wizard->BCerrar->Click();
      } else if (*c.result && !ProcessRunning(converter) && Key() == 0) {
        ADD_FAILURE() << "the converter ended without its result";
        wizard->BCerrar->Click();
      }
    };
    Choose(14);
    EXPECT_EQ(Key(), c.key);
    EXPECT_EQ(wizard->Tag, c.tag);
    EXPECT_EQ(wizard->Converter().Process, 0);
    EXPECT_NE(converter, 0);
    EXPECT_FALSE(ProcessRunning(converter));
  }
}

TEST_F(WizardTest, BackAndNextAgainStartASecondConverter) {
  Install(start.Path(), "TransMirtalYedra", "");
  wizard = std::make_unique<TFormAsistenteImportarDatos>(nullptr);
  std::vector<TProcessId> started;
  // Each step waits until the converter it started has recorded itself.
  Application->OnProcessMessages = [&] {
    const std::size_t recorded = CommandLines(start.Path()).size();
    // The number of ids collected tells which wait this is. The id is stored before going back, so
    // a nested message pass cannot enter this branch a second time.
    if (started.size() == 0 && recorded == 1) {
      started.push_back(wizard->Converter().Process);
      wizard->BAnteriorClick(wizard.get());
      EXPECT_EQ(wizard->CurrentStep, 1);
      EXPECT_FALSE(ProcessRunning(started[0]));
      // This click starts the second wait inside the first one's handler, so the handler runs
      // nested until the close button in the other branch ends it.
      wizard->BSiguiente->Click();
    } else if (started.size() == 1 && recorded == 2) {
      started.push_back(wizard->Converter().Process);
      wizard->BCerrar->Click();
    }
  };
  Choose(14);
  ASSERT_EQ(started.size(), 2u);
  EXPECT_NE(started[0], started[1]);
  EXPECT_FALSE(ProcessRunning(started[1]));
  EXPECT_EQ(wizard->Tag, -1);
  EXPECT_EQ(wizard->Converter().Process, 0);
}

// What one choice must lead to. An item of -1 leaves the radio group as the wizard set it, and tag
// is compared for imports only.
struct ItemCase {
  int item;
  int tag;
  const char* program;  // first token of the command line; "" none
  bool matibDeleted;
  bool message;
};

class WizardItemsTest : public WizardTest {
 protected:
  // Plays one choice from a fresh wizard to the end of its wait, then checks the programs started,
  // the MATIB files, the messages and the current folder. It is called many times within one test,
  // so it first removes what the case before left behind.
  void Run(const ItemCase& c, bool import) {
    SCOPED_TRACE(c.item);
    fs::remove(start / "commandline.txt");
    fs::remove(drive / "lunavia/commandline.txt");
    fs::remove(drive / "lunavia/Tesselar.ini");
    // Nothing or the program of "c:\lunavia" gives no result here: the
    // wait is closed once that program has ended.
    const bool noResult = !*c.program || std::string(c.program) == "Lunavia.exe";
    Application->OnProcessMessages = [&, noResult] {
      ++passes;
      // At least three passes must go by, which shows that the wizard really waits. With Lunavia
      // the ini file in its folder must have appeared as well, or the close could come before the
      // program has done its work.
      if (noResult && passes >= 3 && (!*c.program || fs::exists(drive / "lunavia/Tesselar.ini")))
        wizard->BCerrar->Click();
    };
    // Written anew for each case, because most import choices delete them and the next case has to
    // see its own deletion.
    for (const char* file : {"MATIB.DBF", "MATIB.MDX"}) std::ofstream(drive / (std::string("MTEMP/") + file)) << "x";
    HeadlessKernelWindow().Clear();
    if (import)
      wizard = std::make_unique<TFormAsistenteImportarDatos>(nullptr);
    else
      wizard = std::make_unique<TFormAsistenteExportar>(nullptr);
    // Reset after construction, so that only passes from the click onwards count.
    passes = 0;
    if (c.item >= 0) wizard->RadioGroup1->SetItemIndex(c.item);
    wizard->BSiguiente->Click();

    Strings started = CommandLines(start.Path());
    // Both folders are joined into one list, so the count below also catches a second program
    // started from the other folder.
    for (const std::string& line : CommandLines(drive / "lunavia")) started.push_back(line);
    EXPECT_EQ(started.empty() ? "" : Tokens(started[0])[0], c.program);
    EXPECT_EQ(started.size(), *c.program ? 1u : 0u);
    if (import) {
      EXPECT_EQ(wizard->Tag, c.tag);
    }
    EXPECT_EQ(!fs::exists(drive / "MTEMP/MATIB.DBF"), c.matibDeleted);
    EXPECT_EQ(!fs::exists(drive / "MTEMP/MATIB.MDX"), c.matibDeleted);
    EXPECT_EQ(BoxTexts(), c.message ? Strings{"Proceso terminado"} : Strings{});
    // The start folder must be the current one again after each case, Lunavia's included, although
    // that program lives elsewhere.
    EXPECT_EQ(fs::current_path(), fs::path(start.Path()));
  }
  // Each converter answers 1, so a choice that starts one from the start folder ends its wait by
  // itself.
  void SetUp() override {
    WizardTest::SetUp();
    for (const char* name : ConverterNames) Install(start.Path(), name, "1");
    Install(drive / "lunavia", "Lunavia", "1");
  }
};

// Tag returns the chosen item. Choice 0 alone keeps the MATIB files, and choices 0 to 3 start no
// program.
TEST_F(WizardItemsTest, EveryImportChoice) {
  const ItemCase cases[] = {{0, 0, "", false, false},
                            {1, 1, "", true, false},
                            {2, 2, "", true, false},
                            {3, 3, "", true, false},
                            {4, 4, "TransMirtalDelphos.exe", true, false},
                            {5, 5, "TransMirtalValencia.exe", true, false},
                            {6, 6, "Lunavia.exe", true, false},
                            {7, 7, "TransMirtalSaga.exe", true, false},
                            {8, 8, "TransMirtalSauce.exe", true, false},
                            {9, 9, "TransMirtalSeneca.exe", true, false},
                            {10, 10, "TransMirtalSice.exe", true, false},
                            {11, 11, "TransMirtalRayuela.exe", true, false},
                            {12, 12, "TransMirtalDAE.exe", true, false},
                            {13, 13, "TransMirtalIB.exe", true, false},
                            {14, 14, "TransMirtalYedra.exe", true, false}};
  for (const ItemCase& c : cases) Run(c, true);
}

// From Delphos to IB the items are one lower than in the import wizard: Delphos is 3 here and 4
// there. Educa exists only here, at 13, which brings Yedra back to 14 in both. Choices 0, 1, 2 and
// 15 start no program and report the end in a message.
TEST_F(WizardItemsTest, EveryExportChoice) {
  // With no choice the wizard waits until its close button.
  const ItemCase cases[] = {{-1, 0, "", false, false},
                            {0, 0, "", false, true},
                            {1, 0, "", false, true},
                            {2, 0, "", false, true},
                            {3, 0, "TransMirtalDelphos.exe", false, false},
                            {4, 0, "TransMirtalValencia.exe", false, false},
                            {5, 0, "Lunavia.exe", false, false},
                            {6, 0, "TransMirtalSaga.exe", false, false},
                            {7, 0, "TransMirtalSauce.exe", false, false},
                            {8, 0, "TransMirtalSeneca.exe", false, false},
                            {9, 0, "TransMirtalSice.exe", false, false},
                            {10, 0, "TransMirtalRayuela.exe", false, false},
                            {11, 0, "TransMirtalDAE.exe", false, false},
                            {12, 0, "TransMirtalIB.exe", false, false},
                            {13, 0, "TransMirtalEduca.exe", false, false},
                            {14, 0, "TransMirtalYedra.exe", false, false},
                            {15, 0, "", false, true}};
  for (const ItemCase& c : cases) Run(c, false);
  // Run again because the loop leaves the wizard of item 15 behind, and the check below needs the
  // one without a choice.
  Run(cases[0], false);
  EXPECT_EQ(wizard->Converter().WaitCancelled, 1) << "no choice waits until the close button";
}

TEST_F(WizardTest, EscapeClosesTheImportWizardWithoutAChoice) {
  wizard = std::make_unique<TFormAsistenteImportarDatos>(nullptr);
  EXPECT_TRUE(DispatchKey(wizard.get(), VK_ESCAPE, 0, 0));
  EXPECT_EQ(wizard->Tag, -1);
  EXPECT_EQ(wizard->ModalResult(), mrCancel);
}

TEST_F(WizardTest, FirstStepsAsShown) {
  // The old result has to be in the file before the wizard is built, as building it is what clears
  // the key. A leftover 1 would otherwise look like the answer of the next converter.
  std::ofstream(start / "Tesselar.ini") << "[Transformadores]\nTransformado=1\n";
  wizard = std::make_unique<TFormAsistenteImportarDatos>(nullptr);
  EXPECT_EQ(Key(), 0) << "the first step clears the key";
  EXPECT_EQ(wizard->RadioGroup1->ItemIndex(), 0);
  EXPECT_FALSE(wizard->BAnterior->Visible());
  EXPECT_TRUE(wizard->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormAsistenteImportarDatos.png"));
  wizard = std::make_unique<TFormAsistenteExportar>(nullptr);
  // The export wizard starts with nothing selected, unlike the import wizard, which preselects
  // item 0.
  EXPECT_EQ(wizard->RadioGroup1->ItemIndex(), -1);
  EXPECT_TRUE(wizard->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormAsistenteExportar.png"));
}

}  // namespace
