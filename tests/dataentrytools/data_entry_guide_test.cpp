// The data-entry guide over the main window of a new data set.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "apps/program_fixture.h"
#include "dataentry/marco_datos.h"
#include "dataentrytools/form_asistente.h"
#include "dataentrytools/register_tools.h"
#include "generation/parameters/form_para_gen.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/core/message_box.h"
#include "platform/forms/menus.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"
#include "storage/data_module.h"
#include "storage/project_digest.h"
#include "storage/settings.h"

namespace {

// Drives the data-entry guide through the real main window, from the menu command that makes a new
// data set to the closing of the guide. While the guide is open the main window loses its menu,
// tool bar and lower pane, and the data window shows just the tab of the current step; closing
// puts them back. The tests share global flags and window pointers, so SetUp and TearDown both
// reset the flags. The data module and the window registrations must be in place before the main
// form is made.
class DataEntryGuideTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;  // whatever a test before left
    CreateDataModule();
    RegisterDataWindow();
    RegisterDataEntryTools();
    // A new data set opens the parameters dialog, and this accepts it at once so that no test
    // waits for a user. The cast to a reference throws if some other dialog appears.
    Application->OnModalShow = [](TForm& dialog) { dynamic_cast<TFormParaGen&>(dialog).BOK->Click(); };
    main = std::make_unique<TMainForm>(nullptr);
    main->SetBounds(0, 0, 1100, 760);
    main->Show();
  }
  void TearDown() override {
    // The main window owns the guide and goes first, while the data module its windows use still
    // exists.
    main.reset();
    FreeDataModule();
    DataModified = SolutionModified = DataLoaded = SolutionExists = 0;
    CurrentDataPath.clear();
    ProgramTest::TearDown();
  }

  // The start menu's command: a new data set, then the guide.
  TFormAsistenteEntrarDatos* StartGuide() {
    // Cleared first, so a command that opens no guide returns null and not the guide of an earlier
    // call.
    FormAsistenteEntrarDatos = nullptr;
    static_cast<TMenuItem*>(main->FindComponent("MAsistenteEntrarDatos1"))->Click();
    return FormAsistenteEntrarDatos;
  }
  static TMarcoDatos* Data() { return dynamic_cast<TMarcoDatos*>(MarcoDatos); }
  // Names come in page order. The data window must be open, as Data() gives null without it.
  static std::vector<std::string> VisibleTabs() {
    std::vector<std::string> names;
    TPageControl* pages = Data()->PageControl;
    for (int i = 0; i < pages->PageCount(); ++i)
      if (pages->Pages(i)->TabVisible()) names.push_back(pages->Pages(i)->Name);
    return names;
  }

  std::unique_ptr<TMainForm> main;
};

TEST_F(DataEntryGuideTest, OpensAtTheLowerRightCornerOnTheFirstStepWithTheMainWindowReduced) {
  TFormAsistenteEntrarDatos* guide = StartGuide();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->Owner(), main.get());
  EXPECT_TRUE(guide->Visible());
  // Ten pixels stay free at the right edge, and the top sits 150 pixels above the bottom of the
  // screen.
  EXPECT_EQ(guide->Left(), Screen->Width() - guide->Width() - 10);
  EXPECT_EQ(guide->Top(), Screen->Height() - 150);
  EXPECT_EQ(guide->Step, 1);
  EXPECT_EQ(VisibleTabs(), std::vector<std::string>{"TabNomAsg"});
  EXPECT_EQ(main->Menu(), nullptr);
  EXPECT_FALSE(main->SpeedBarInicio->Visible());
  EXPECT_EQ(main->PanelSol->Height(), 0);
}

TEST_F(DataEntryGuideTest, StepsShowTheirTabTextAndHelpAndStopAtBothEnds) {
  TFormAsistenteEntrarDatos* guide = StartGuide();
  ASSERT_NE(guide, nullptr);
  // The tabs of teachers, groups and rooms come twice, first to fill in their records and later to
  // check their hours. Tab and help number are equal both times, so only the start of the text
  // tells steps 2 and 8 apart.
  const struct {
    const char* tab;
    int help;
    const char* textStart;
  } steps[] = {{"TabNomAsg", 1032, "Escriba las abreviaturas"}, {"TabProfes", 1033, "Complete la ficha de todos los p"},
               {"TabGrupos", 1034, "Complete la ficha de todos los g"}, {"TabAulas", 1035, "Complete la ficha de todas"},
               {"TabDepart", 1036, "Escriba asignaturas de los"},     {"TabAsig", 1038, "Escriba una l"},
               {"TabConex", 1040, "Revise las conexiones."},           {"TabProfes", 1033, "Revise las horas de todos los p"},
               {"TabGrupos", 1034, "Revise las horas de todos los g"}, {"TabAulas", 1035, "Revise las horas de todas"}};
  // Going back from the first step must leave the guide on it.
  guide->BAnteriorClick(nullptr);
  EXPECT_EQ(guide->Step, 1);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(guide->Step, i + 1);
    EXPECT_EQ(VisibleTabs(), std::vector<std::string>{steps[i].tab});
    EXPECT_EQ(Data()->PageControl->ActivePage()->Name, steps[i].tab);
    EXPECT_EQ(guide->HelpContext, steps[i].help);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // caption begins with this text.
    EXPECT_EQ(guide->LTexto->Caption().rfind(steps[i].textStart, 0), 0u) << guide->LTexto->Caption();
    guide->BSiguienteClick(nullptr);
  }
  // The tenth press of the loop was made on step 10 and had nowhere to go.
  EXPECT_EQ(guide->Step, 10);
  EXPECT_EQ(guide->LTexto->Caption().back(), '.');
  // Five steps back from 10 lead to step 5, whose text does not end in a full stop as that of the
  // last step does.
  for (int i = 0; i < 5; ++i) guide->BAnteriorClick(nullptr);
  EXPECT_EQ(guide->Step, 5);
  EXPECT_NE(guide->LTexto->Caption().back(), '.');
}

TEST_F(DataEntryGuideTest, ADragPastAnEdgeLeavesTheGuideFlushWithIt) {
  TFormAsistenteEntrarDatos* guide = StartGuide();
  ASSERT_NE(guide, nullptr);
  guide->Draw3D1MouseDown(guide->LTitulo, mbLeft, {}, 10, 10);
  // The move is the release point less the press point, 4990 pixels both ways, far more than the
  // screen leaves; the guide stops at the right and bottom edges.
  guide->Draw3D1MouseUp(guide->LTitulo, mbLeft, {}, 5000, 5000);
  EXPECT_EQ(guide->Left(), Screen->Width() - guide->Width());
  EXPECT_EQ(guide->Top(), Screen->Height() - guide->Height());
  guide->Draw3D1MouseDown(guide->Draw3D1, mbLeft, {}, 10, 10);
  // Now the move is -5010 across, cut off at the left edge, and -20 - 10 = -30 down. The guide was
  // flush with the bottom, so it ends 30 pixels above it.
  guide->Draw3D1MouseUp(guide->Draw3D1, mbLeft, {}, -5000, -20);
  EXPECT_EQ(guide->Left(), 0);
  EXPECT_EQ(guide->Top(), Screen->Height() - guide->Height() - 30);
}

// On a wide window, with "Usar Vista Pr/Gr/As" ticked or not and the info
// pane dragged narrower: the tabs shown before the guide and the pane's
// width come back with both panes, the tool bar and the data menu.
TEST_F(DataEntryGuideTest, CloseGivesBackTheTabsAndPaneWidthOfBeforeBothPanesTheToolBarAndTheDataMenu) {
  for (const bool prGrAs : {false, true}) {
    SCOPED_TRACE(prGrAs ? "Pr/Gr/As view" : "no Pr/Gr/As view");
    main->SetBounds(0, 0, 1600, 1000);
    // Replaces the handler of SetUp for this pass. prGrAs is captured by value, so the handler
    // does not depend on the loop variable staying alive.
    Application->OnModalShow = [prGrAs](TForm& dialog) {
      auto& parameters = dynamic_cast<TFormParaGen&>(dialog);
      parameters.CBPrGrAs->SetChecked(prGrAs);
      parameters.BOK->Click();
    };
    TFormAsistenteEntrarDatos* guide = StartGuide();
    ASSERT_NE(guide, nullptr);
    // The guide has to be closed first, since it hides all tabs but one and the list below must be
    // the full set.
    guide->BCerrar->Click();  // the tabs of the new data set
    const std::vector<std::string> tabs = VisibleTabs();
    EXPECT_EQ(std::count(tabs.begin(), tabs.end(), "TabPGA"), prGrAs ? 1 : 0);
    main->PanelInfo->SetWidth(520);  // as the splitter leaves it
    // Setting the width does not report a drag, so the splitter's handler is called by hand to
    // have the new width taken over.
    main->SplitVertMoved(nullptr);
    const int paneWidth = main->PanelInfo->Width();
    // With a window 1600 wide the layout's own width would be 900. A pane of that width would make
    // the later comparison pass even if nothing had been remembered.
    ASSERT_NE(paneWidth, main->Width() - 700) << "the layout alone would give it";

    // This command opens the guide on the data set already loaded, so the tabs and width noted
    // above are what it must give back.
    static_cast<TMenuItem*>(main->FindComponent("MAsistenteEntrarDatos2"))->Click();
    guide = FormAsistenteEntrarDatos;
    // Four presses lead from step 1 to step 5 for the pictures.
    for (int step = 1; step < 5; ++step) guide->BSiguienteClick(nullptr);
    EXPECT_TRUE(main->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TMainForm-asistente.png"));
    EXPECT_TRUE(guide->SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormAsistenteEntrarDatos.png"));
    guide->BCerrar->Click();
    // The guide is still read after its closing, so closing must hide it and not destroy it on the
    // spot.
    EXPECT_FALSE(guide->Visible());
    EXPECT_EQ(VisibleTabs(), tabs);
    EXPECT_EQ(main->PanelInfo->Width(), paneWidth);
    EXPECT_EQ(InfoPaneWidth, paneWidth);
    EXPECT_EQ(main->Menu(), main->MenuDatos);
    EXPECT_TRUE(main->SpeedBarInicio->Visible());
    EXPECT_GT(main->PanelSol->Height(), 0);
  }
}

TEST_F(DataEntryGuideTest, ClosingAfterTheDataWindowWentStillRestoresTheMainWindow) {
  TFormAsistenteEntrarDatos* guide = StartGuide();
  ASSERT_NE(guide, nullptr);
  // Closes the data window but leaves the guide alive, so its closing has no tabs to restore and
  // must cope with a null MarcoDatos.
  CloseAllWindows();
  ASSERT_EQ(MarcoDatos, nullptr);
  guide->BCerrarClick(nullptr);
  EXPECT_EQ(main->Menu(), main->MenuDatos);
  EXPECT_TRUE(main->SpeedBarInicio->Visible());
}

TEST_F(DataEntryGuideTest, ACancelledNewDataSetShowsNoGuide) {
  DataLoaded = 1;
  // The digest is taken before the comment changes, so the data differ from it and the command has
  // to ask about the unsaved edit.
  TakeSavedDigest();
  DataComment[0] = 'x';  // an edit not yet saved
  // Queued before the command runs, because the question is answered from this list.
  Application->MessageBoxAnswers.push_back(IDCANCEL);
  EXPECT_EQ(StartGuide(), nullptr);
  EXPECT_EQ(MarcoDatos, nullptr);
  EXPECT_EQ(main->Menu(), main->MenuInicio);
}

TEST_F(DataEntryGuideTest, TheDataMenuOpensANewGuideEachTime) {
  TFormAsistenteEntrarDatos* first = StartGuide();
  ASSERT_NE(first, nullptr);
  first->BCerrarClick(nullptr);
  static_cast<TMenuItem*>(main->FindComponent("MAsistenteEntrarDatos2"))->Click();
  ASSERT_NE(FormAsistenteEntrarDatos, nullptr);
  EXPECT_NE(FormAsistenteEntrarDatos, first);
  EXPECT_EQ(FormAsistenteEntrarDatos->Owner(), main.get());
  // The second guide takes the main window's menu away again, just as the first did.
  EXPECT_EQ(main->Menu(), nullptr);
}

}  // namespace
