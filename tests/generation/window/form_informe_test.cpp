// The placement report dialog: what it offers after an analysis and what
// each of its answers returns to the solution view.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generation/combination_cells.h"
#include "generation/combinations.h"
#include "generation/run_loops.h"
#include "generation/window/form_informe.h"
#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "platform/forms/application.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/text/cp1252.h"
#include "solution/manual_placement.h"
#include "solution/placement_rules.h"
#include "storage/settings.h"

namespace fs = std::filesystem;

namespace {

// Runs the placement report dialog against a hand-made analysis result and checks which answers it
// enables, what each returns and how it reacts to keys and resizing. ShowReport builds the form,
// adds the lines and plays the user through Application->OnModalShow; the changes view opened from
// the report passes through the same handler and goes to onView. The analysis itself lives in
// globals (Sessions, DisplacedSessions, PlacementImpossible), so a test sets them before showing
// the report, and SetUp and TearDown clear them.
class InformeTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    ClearCombinations(1);
    PlacementImpossible = 0;
  }
  void TearDown() override {
    ClearCombinations(1);
    PlacementImpossible = 0;
    MainFormTest::TearDown();
  }

  // A displaced ring in the working record, as an analysis leaves it.
  static void RecordDisplacedRing() {
    // The reset comes first so that the fields set below are not wiped. Next points back to 3,
    // which makes a ring of a single session, and its Assignment 5 is the number
    // DisplacedAssignments must hold later.
    ResetSessionRecord(Sessions[3]);
    Sessions[3].Assignment = 5;
    Sessions[3].Next = 3;
    LastSession = 3;
    DisplacedSessions[0] = {3, -1, 14};
    DisplacedCount = 1;
  }

  // Shows a report with the lines, plays the user in it, and returns its
  // result.
  int ShowReport(const std::vector<std::string>& lines, const std::function<void(TFormInforme&)>& play) {
    TFormInforme report(nullptr);
    for (const std::string& l : lines) AddReportLine(report, l.c_str());
    // Forms are told apart by name, and the cast to TFormInforme is valid only after that check,
    // because the changes view arrives here too.
    Application->OnModalShow = [&](TForm& form) {
      if (form.Name == "FormInforme") play(static_cast<TFormInforme&>(form));
      if (form.Name == "FormVerCambios" && onView) onView(form);
    };
    return report.ShowModal();
  }

  // Plays the user in the changes view. While it is empty that view is left alone; once set, it
  // stays for later reports of the same test.
  std::function<void(TForm&)> onView;
};

struct TAnswerCase {
  const char* name;
  bool impossible;
  bool displaced;
  TButton* TFormInforme::*button;
  int result;
  bool put, view, putDisplaced;  // enabled
};

TEST_F(InformeTest, OffersWhatTheAnalysisAllowsAndReturnsTheAnswer) {
  // An impossible placement outweighs the ring: that case records one, yet all three buttons are
  // disabled. With nothing displaced, only BPonerDesplazadas is.
  const TAnswerCase cases[] = {
      {"put", false, true, &TFormInforme::BPoner, mrOk, true, true, true},
      {"not put", false, true, &TFormInforme::BNoPoner, mrCancel, true, true, true},
      {"put and re-place", false, true, &TFormInforme::BPonerDesplazadas, mrYes, true, true, true},
      {"nothing displaced", false, false, &TFormInforme::BPoner, mrOk, true, true, false},
      {"impossible", true, true, &TFormInforme::BNoPoner, mrCancel, false, false, false},
  };
  const std::vector<std::string> lines{"Para poner MAT  1A   -> LUNES(1.0)", "Es necesario desplazar: "};
  for (const TAnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the ring recorded by the case before; otherwise "nothing displaced" would still find
    // one.
    ClearCombinations(1);
    if (c.displaced) RecordDisplacedRing();
    PlacementImpossible = c.impossible;
    std::vector<std::string> shown;
    bool put = false, view = false, putDisplaced = false;
    const int result = ShowReport(lines, [&](TFormInforme& r) {
      // Copied while the dialog is open, as the form is local to ShowReport and gone once it
      // returns.
      shown = r.ListBox->Items().Lines();
      put = r.BPoner->Enabled();
      view = r.BVerCambios->Enabled();
      putDisplaced = r.BPonerDesplazadas->Enabled();
      (r.*c.button)->Click();
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(shown, lines);
    EXPECT_EQ(put, c.put);
    EXPECT_EQ(view, c.view);
    EXPECT_EQ(putDisplaced, c.putDisplaced);
    // The list ends with -1: with the ring it reads 5, -1, and without it starts with -1. It is
    // filled whatever the answer, even for "not put" and "impossible".
    EXPECT_EQ(DisplacedAssignments[0], c.displaced ? 5 : -1);
    EXPECT_EQ(DisplacedAssignments[1], -1);
  }
}

// The view is opened on the working record (Tag 1); its answer is the
// report's, and an ending it does not offer here counts as "not put".
TEST_F(InformeTest, TheChangesViewAnswersForTheReport) {
  // 3 stands for an ending the report does not know, and 0 for a view left without setting a
  // result; both must come back as mrCancel.
  const struct {
    int view;
    int report;
  } cases[] = {{mrOk, mrOk}, {mrYes, mrYes}, {mrCancel, mrCancel}, {3, mrCancel}, {0, mrCancel}};
  RecordDisplacedRing();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    // The list of shown forms grows with each pass, and the check below expects the two forms of
    // this pass alone.
    Application->ModalForms.clear();
    int tag = 0;
    int combination = 0;
    onView = [&](TForm& view) {
      tag = view.Tag;
      // CurrentCombination is read while the view is open, the moment at which it has to be the
      // working one.
      combination = CurrentCombination;
      if (c.view) view.SetModalResult(c.view);
    };
    EXPECT_EQ(ShowReport({}, [](TFormInforme& r) { r.BVerCambios->Click(); }), c.report);
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(combination, WorkingCombination);
    EXPECT_EQ(Application->ModalForms, (std::vector<std::string>{"FormInforme", "FormVerCambios"}));
  }
}

TEST_F(InformeTest, SavingTheStateKeepsTheReportOpen) {
  CurrentDataPath = folder.Path() + "/CENTRO.DAT";
  int stillOpen = -1;
  const int result = ShowReport({"x"}, [&](TFormInforme& r) {
    r.BSalvarEstado->Click();
    // Taken between the two clicks: mrNone shows that saving did not answer the report, so the
    // mrCancel returned comes from BNoPoner.
    stillOpen = r.ModalResult();
    r.BNoPoner->Click();
  });
  EXPECT_EQ(stillOpen, mrNone);
  EXPECT_EQ(result, mrCancel);
  EXPECT_TRUE(fs::exists(folder.Path() + "/CENTRO.M01"));
}

// The manual placements reach the report through the generation window's
// module.
TEST_F(InformeTest, APlacementShowsItsReportOnceTheGenerationWindowIsRegistered) {
  RegisterGenerationWindow();
  // An assertion, not an expectation, because the test goes on to call this hook and it must not
  // be empty.
  ASSERT_TRUE(PlacementReportDialog);
  TPlacementReport report;
  AddReportLine(report, "Es necesario desplazar: ");
  std::vector<std::string> shown;
  Application->OnModalShow = [&](TForm& form) {
    auto& dialog = static_cast<TFormInforme&>(form);
    shown = dialog.ListBox->Items().Lines();
    dialog.BPonerDesplazadas->Click();
  };
  // Without a displaced ring the report disables BPonerDesplazadas, the button the handler
  // presses.
  RecordDisplacedRing();

  EXPECT_EQ(PlacementReportDialog(report), mrYes);
  EXPECT_EQ(shown, std::vector<std::string>{"Es necesario desplazar: "});
  UnregisterGenerationWindow();
}

#ifdef MIRTAL_SCREENSHOTS
TEST_F(InformeTest, Screenshot) {
  RecordDisplacedRing();
  const std::vector<std::string> lines{
      SourceText("Para poner MAT  1A   P03  A12  1.0        -> MARTES(2.0)"),
      SourceText("MAT  1A   , cambiará de edificio el grupo."),
      SourceText("Celda no deseada por el profesor P03"),
      SourceText("Se eliminará un texto del prof: P03 grupo:  y aula: . dia: 2 hora: 2.0"),
      "Es necesario desplazar: ",
      " - LEN  1A   P07  A12  1.0",
      " - ING  1A   P11  LAB  1.0        5",
  };
  bool saved = false;
  ShowReport(lines, [&](TFormInforme& r) {
    fs::create_directories(MIRTAL_SCREENSHOTS);
    saved = r.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormInforme.png");
    r.BNoPoner->Click();
  });
  EXPECT_TRUE(saved);
}
#endif

// A long report is read in a larger window: the list takes the size the
// window system gives the window, the buttons stay at its right.
TEST_F(InformeTest, TheListFollowsTheWindowsSize) {
  std::vector<std::string> lines;
  for (int i = 0; i < 117; ++i) lines.push_back(" - LEN  1A   P07  A12  1.0 " + std::to_string(i));
  const auto expectLaidOut = [](TFormInforme& r) {
    // The buttons keep 10 pixels from the right edge and the list ends 10 before them. With a
    // client width of 750 and buttons 120 wide they start at 620, and the list runs from 10 to
    // 610.
    const int buttons = r.ClientWidth() - 10 - r.BPoner->Width();
    EXPECT_EQ(r.ListBox->BoundsRect(), (TRect{10, 10, buttons - 10, r.ClientHeight() - 10}));
    for (TButton* b : {r.BPoner, r.BNoPoner, r.BVerCambios, r.BPonerDesplazadas, r.BSalvarEstado})
      EXPECT_EQ(b->Left(), buttons) << b->Name;
  };
  ShowReport(lines, [&](TFormInforme& r) {
    ShowForInput(r);
    RealResize(r, 760, 520);
    EXPECT_EQ(r.Height(), 520);
    expectLaidOut(r);
    RealMaximize(r);
    // The size of the screen is not known here, so the maximised window is only required to exceed
    // the 760 by 520 set before.
    EXPECT_GT(r.Width(), 760);
    EXPECT_GT(r.Height(), 520);
    expectLaidOut(r);
    fs::create_directories(MIRTAL_SCREENSHOTS);
    EXPECT_TRUE(r.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormInforme_maximised.png"));
    r.BNoPoner->Click();
  });
}

// No button of the report is its default button: Return presses none but
// a focused one. Escape presses "No poner", wherever the focus is.
TEST_F(InformeTest, ReturnPressesOnlyAFocusedButtonAndEscapeNoPoner) {
  // Return in the list leaves mrNone. On the focused BNoPoner it gives mrCancel because it presses
  // that button, so there both keys end alike.
  const struct {
    bool onButton;
    int key;
    int result;
  } cases[] = {{false, VK_RETURN, mrNone}, {false, VK_ESCAPE, mrCancel}, {true, VK_ESCAPE, mrCancel},
               {true, VK_RETURN, mrCancel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.onButton ? "on No poner" : "in the list") + (c.key == VK_RETURN ? ", Return" : ", Escape"));
    int result = -1;
    ShowReport({"Para poner MAT  1A   -> LUNES(1.0)"}, [&](TFormInforme& r) {
      ShowForInput(r);
      c.onButton ? r.BNoPoner->SetFocus() : r.ListBox->SetFocus();
      RealKey(c.key);
      // Read inside the handler, straight after the key, to see what the key itself set; -1 would
      // mean that this point was not reached.
      result = r.ModalResult();
    });
    EXPECT_EQ(result, c.result);
  }
}

}  // namespace
