// The generation wizard: the options it offers for the timetable at hand,
// its steps, the mode it starts, and the strength it hands to the
// generation window.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "generation/session_description.h"
#include "generation/window/condition_nodes.h"
#include "generation/window/form_asistente_generar.h"
#include "generation/window/run_generation.h"
#include "kernel/text_helpers.h"
#include "mainwindow/generation_entry.h"
#include "mainwindow/main_form.h"
#include "platform/db/table.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/text/cp1252.h"
#include "storage/settings.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

enum TSessionState { ssNone, ssPlaced, ssUnplaced, ssPlaceholder };

class GenerationWizardTest : public GenerationWindowTest {
 protected:
  void SetUp() override {
    GenerationWindowTest::SetUp();
    saved_ = {SelectedSession, PanelSession, WeightGaps, WeightProhib, WeightPrefer, WeightAlter, WeightPonder,
              MinSessionsPerTeacher};
    SelectedSession = PanelSession = -1;
  }
  void TearDown() override {
    wizard.reset();
    GenerationEntry = nullptr;
    SelectedSession = saved_[0], PanelSession = saved_[1];
    WeightGaps = saved_[2], WeightProhib = saved_[3], WeightPrefer = saved_[4];
    WeightAlter = saved_[5], WeightPonder = saved_[6];
    MinSessionsPerTeacher = static_cast<unsigned char>(saved_[7]);
    ShowChanges = 0;
    GenerationWindowTest::TearDown();
  }

  // Sessions 0..placed-1 placed, then the unplaced ones, then a
  // placeholder (no real assignment, unplaced). `marked` sessions are
  // marked: the placeholder and the first ones.
  void MakeTimetable(int placed, int unplaced, int marked = 0) {
    const int count = placed + unplaced;
    for (int i = 0; i <= count; ++i) {
      TSessionRec& s = Sessions[i];
      ResetSessionRecord(s);
      AddSubject(i, "S" + std::to_string(i));
      s.Subject = i;
      s.Length = 1;
      s.Next = i;
      s.Assignment = i < count ? i : NoneId;
      s.Start = i < placed ? i : -1;
      if (marked > 0 && (i == count || i < marked - 1)) s.Flags = 2;
    }
    LastSession = count;
  }
  // A session of that state in the timetable made above, or -1.
  int SessionIn(TSessionState state) const {
    switch (state) {
      case ssPlaced: return 0;
      case ssUnplaced: return LastSession - 1;
      case ssPlaceholder: return LastSession;
      default: return -1;
    }
  }

  TFormAsistenteGenerar& OpenWizard(int tag = 1) {
    wizard.reset();
    wizard = std::make_unique<TFormAsistenteGenerar>(nullptr);
    wizard->Tag = tag;
    return *wizard;
  }

  static std::string Described(int session) {
    char buffer[DescriptionSize];
    return TrimRight(DescribeSession(Sessions[session], buffer));
  }

  std::unique_ptr<TFormAsistenteGenerar> wizard;

 private:
  std::array<int, 8> saved_{};
};

std::array<bool, 8> EnabledModes(const TFormAsistenteGenerar& w) {
  return {w.RBPonerTodas->Enabled(),    w.RBPonerNoColocadas->Enabled(), w.RBPonerEditada->Enabled(),
          w.RBPonerActual->Enabled(),   w.RBMoverNoCondic->Enabled(),    w.RBMoverMarcadas->Enabled(),
          w.RBMoverEditada->Enabled(),  w.RBMoverActual->Enabled()};
}

// What each option offers for the timetable at hand: counts of unplaced
// and marked sessions, the edited (selected) and current (panel) sessions
// by their state.
TEST_F(GenerationWizardTest, ModesPageOffersWhatTheTimetableAllows) {
  struct Case {
    const char* name;
    int placed, unplaced, marked;
    TSessionState panel, selected;
    std::array<bool, 8> enabled;  // in the order of the page
  };
  const Case cases[] = {
      {"panel placed, edited unplaced", 35, 5, 0, ssPlaced, ssUnplaced, {1, 1, 1, 0, 1, 0, 0, 1}},
      {"panel unplaced, edited placed", 35, 5, 3, ssUnplaced, ssPlaced, {1, 1, 0, 1, 1, 1, 1, 0}},
      {"everything placed", 6, 0, 2, ssPlaced, ssPlaced, {1, 0, 0, 0, 1, 1, 1, 1}},
      {"no sessions chosen", 6, 2, 0, ssNone, ssNone, {1, 1, 0, 0, 1, 0, 0, 0}},
      {"chosen sessions without an assignment", 6, 2, 0, ssPlaceholder, ssPlaceholder, {1, 1, 0, 0, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeTimetable(c.placed, c.unplaced, c.marked);
    PanelSession = SessionIn(c.panel);
    SelectedSession = SessionIn(c.selected);
    TFormAsistenteGenerar& w = OpenWizard();
    w.FormActivate(&w);
    EXPECT_EQ(w.Step, 1);
    EXPECT_TRUE(w.Draw3D1->Visible());
    EXPECT_FALSE(w.Draw3D2->Visible());
    EXPECT_EQ(EnabledModes(w), c.enabled);
    const std::string unplaced = c.unplaced ? " (" + std::to_string(c.unplaced) + ")" : "";
    EXPECT_EQ(Cp1252ToUtf8(w.RBPonerNoColocadas->Caption()), "Poner las sesiones no colocadas." + unplaced);
    // The marked placeholder counts: marks count whatever the assignment.
    const std::string marked = c.marked ? " (" + std::to_string(c.marked) + ")" : "";
    EXPECT_EQ(Cp1252ToUtf8(w.RBMoverMarcadas->Caption()), "Mover las sesiones marcadas." + marked);
    struct Described_ {
      TRadioButton* option;
      const char* caption;
      int session;
    } described[] = {{w.RBPonerEditada, "Poner sesión editada.", SelectedSession},
                     {w.RBPonerActual, "Poner sesión actual (de lista de no colocadas)", PanelSession},
                     {w.RBMoverEditada, "Mover sesión editada.", SelectedSession},
                     {w.RBMoverActual, "Mover sesión actual.", PanelSession}};
    for (const Described_& d : described) {
      const std::string expected = d.option->Enabled() ? std::string(d.caption) + " (" + Described(d.session) + ")"
                                                       : d.caption;
      EXPECT_EQ(Cp1252ToUtf8(d.option->Caption()), expected) << d.option->Name;
    }
  }
}

TEST_F(GenerationWizardTest, WithNothingPlacedTheModesPageIsPassedOver) {
  MakeTimetable(0, 4);
  TFormAsistenteGenerar& w = OpenWizard(3);
  w.FormActivate(&w);
  EXPECT_EQ(w.Step, 2);
  EXPECT_TRUE(w.RBPonerTodas->Checked());
  EXPECT_TRUE(w.Draw3D2->Visible());
  EXPECT_FALSE(w.Draw3D1->Visible());
  EXPECT_TRUE(w.RBPrueba->Enabled());
  w.BAnterior->Click();
  EXPECT_EQ(w.Step, 2);
  EXPECT_TRUE(w.Draw3D2->Visible());
}

// The counts go on the captions as translated when the wizard was first
// activated; walking the steps, or the wizard being activated again when
// a window over it closes, neither piles them up nor undoes the user's
// step and choice.
TEST_F(GenerationWizardTest, CountsFollowTheTranslatedCaptionsOnce) {
  MakeTimetable(35, 5, 2);
  PanelSession = SessionIn(ssPlaced);
  TFormAsistenteGenerar& w = OpenWizard(3);
  w.RBPonerNoColocadas->SetCaption("Place the unplaced sessions.");  // as a language file would
  w.FormActivate(&w);
  EXPECT_EQ(WizardOptionCaptions[0], "Place the unplaced sessions.");
  EXPECT_TRUE(w.RBMoverActual->Checked());
  for (int i = 0; i < 3; ++i) {
    w.BSiguiente->Click();
    w.BAnterior->Click();
  }
  w.RBMoverNoCondic->SetChecked(true);
  w.BSiguiente->Click();
  w.FormActivate(&w);
  EXPECT_EQ(w.Step, 2);
  EXPECT_TRUE(w.RBMoverNoCondic->Checked());
  w.BAnterior->Click();
  EXPECT_EQ(w.RBPonerNoColocadas->Caption(), "Place the unplaced sessions. (5)");
  EXPECT_EQ(Cp1252ToUtf8(w.RBMoverMarcadas->Caption()), "Mover las sesiones marcadas. (2)");
}

// The quick test is for a whole new timetable only; the medium strength
// replaces it when it was chosen, and it comes back with "Poner todas".
TEST_F(GenerationWizardTest, QuickTestOnlyForPlacingEverything) {
  MakeTimetable(6, 2);
  struct Case {
    const char* name;
    bool placeAll;
    TRadioButton* TFormAsistenteGenerar::*strength;
    bool quickEnabled;
    TRadioButton* TFormAsistenteGenerar::*checkedAfter;
  };
  using W = TFormAsistenteGenerar;
  const Case cases[] = {
      {"all, quick test", true, &W::RBPrueba, true, &W::RBPrueba},
      {"unplaced, quick test", false, &W::RBPrueba, false, &W::RBMedia1},
      {"unplaced, high", false, &W::RBAlta, false, &W::RBAlta},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFormAsistenteGenerar& w = OpenWizard();
    w.FormActivate(&w);
    (c.placeAll ? w.RBPonerTodas : w.RBPonerNoColocadas)->SetChecked(true);
    (w.*c.strength)->SetChecked(true);
    w.BSiguiente->Click();
    EXPECT_EQ(w.RBPrueba->Enabled(), c.quickEnabled);
    EXPECT_TRUE((w.*c.checkedAfter)->Checked());
  }
  TFormAsistenteGenerar& w = *wizard;
  w.BAnterior->Click();
  w.RBPonerTodas->SetChecked(true);
  w.BSiguiente->Click();
  EXPECT_TRUE(w.RBPrueba->Enabled());
}

// Step 3 starts the mode of the checked option, the current session as
// the edited one, and closes the wizard.
TEST_F(GenerationWizardTest, StepThreeStartsTheModeOfTheChoice) {
  MakeTimetable(35, 5, 1);
  using W = TFormAsistenteGenerar;
  struct Case {
    TRadioButton* W::*option;
    const char* mode;
    bool current;  // the current session becomes the edited one
  };
  const Case cases[] = {{&W::RBPonerTodas, "PonerTodas", false},      {&W::RBPonerNoColocadas, "PonerNoColocadas", false},
                        {&W::RBPonerEditada, "PonerEditada", false},  {&W::RBPonerActual, "PonerEditada", true},
                        {&W::RBMoverNoCondic, "MoverNoCondic", false}, {&W::RBMoverMarcadas, "MoverMarcadas", false},
                        {&W::RBMoverEditada, "MoverEditada", false},  {&W::RBMoverActual, "MoverEditada", true}};
  std::vector<std::pair<std::string, int>> runs;
  GenerationEntry = [&](const char* mode) { runs.emplace_back(mode, SelectedSession); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    runs.clear();
    SelectedSession = 1;
    PanelSession = 2;
    TFormAsistenteGenerar& w = OpenWizard();
    w.FormActivate(&w);
    (w.*c.option)->SetChecked(true);
    w.BSiguiente->Click();
    w.BSiguiente->Click();
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, int>>{{c.mode, c.current ? 2 : 1}}));
    EXPECT_FALSE(w.Visible());
  }
}

// Opened to move the current session: the option is preselected, the
// user goes through both pages, and the run moves that session.
TEST_F(GenerationWizardTest, OpenedToMoveTheCurrentSessionMovesIt) {
  MakeTimetable(35, 5);
  PanelSession = 7;
  SelectedSession = 36;
  std::vector<std::pair<std::string, int>> runs;
  GenerationEntry = [&](const char* mode) { runs.emplace_back(mode, SelectedSession); };
  TFormAsistenteGenerar& w = OpenWizard(3);
  Application->OnModalShow = [&](TForm& form) {
    ASSERT_EQ(&form, static_cast<TForm*>(&w));
    EXPECT_TRUE(w.RBMoverActual->Checked());
    EXPECT_TRUE(w.RBMoverActual->Enabled());
    fs::create_directories(MIRTAL_SCREENSHOTS);
    EXPECT_TRUE(w.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormAsistenteGenerar.png"));
    w.BSiguiente->Click();
    EXPECT_FALSE(w.RBPrueba->Enabled());
    EXPECT_TRUE(w.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormAsistenteGenerar-fuerza.png"));
    w.BSiguiente->Click();
  };
  w.ShowModal();
  EXPECT_EQ(Application->ModalForms, std::vector<std::string>{"FormAsistenteGenerar"});
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, int>>{{"MoverEditada", 7}}));
  EXPECT_EQ(FormAsistenteGenerar, &w);
  wizard.reset();
  EXPECT_EQ(FormAsistenteGenerar, nullptr);
}

// A choice greyed out for the timetable at hand gives way, on the first
// page, to the next one offered (never to placing everything anew), and
// Siguiente twice runs that one.
TEST_F(GenerationWizardTest, TheFirstPageStandsOnAChoiceItOffers) {
  using W = TFormAsistenteGenerar;
  struct Case {
    const char* name;
    int placed, unplaced, tag;
    TSessionState panel;
    TRadioButton* W::*checked;
    const char* mode;
  };
  const Case cases[] = {
      {"nothing left unplaced", 6, 0, 1, ssNone, &W::RBMoverNoCondic, "MoverNoCondic"},
      {"to place the current session, a placed one", 6, 2, 2, ssPlaced, &W::RBMoverNoCondic, "MoverNoCondic"},
      {"to move the current session, an unplaced one", 6, 2, 3, ssUnplaced, &W::RBPonerNoColocadas,
       "PonerNoColocadas"},
      {"unplaced sessions left", 6, 2, 1, ssNone, &W::RBPonerNoColocadas, "PonerNoColocadas"},
  };
  std::vector<std::string> runs;
  GenerationEntry = [&](const char* mode) { runs.emplace_back(mode); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runs.clear();
    MakeTimetable(c.placed, c.unplaced);
    PanelSession = SessionIn(c.panel);
    TFormAsistenteGenerar& w = OpenWizard(c.tag);
    Application->OnModalShow = [&](TForm&) {
      ShowForInput(w);
      EXPECT_TRUE((w.*c.checked)->Checked());
      EXPECT_TRUE((w.*c.checked)->Enabled());
      RealClick(*w.BSiguiente);
      RealClick(*w.BSiguiente);
    };
    w.ShowModal();
    EXPECT_EQ(runs, std::vector<std::string>{c.mode});
  }
}

TEST_F(GenerationWizardTest, CloseEndsTheWizardWithoutARun) {
  MakeTimetable(3, 1);
  int runs = 0;
  GenerationEntry = [&](const char*) { ++runs; };
  TFormAsistenteGenerar& w = OpenWizard();
  Application->OnModalShow = [&](TForm&) { w.BCerrar->Click(); };
  w.ShowModal();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(w.Step, 1);
}

// Keys as on the buttons: Alt+S is Siguiente, Alt+A Anterior, and Escape
// is Cerrar on either page: the wizard ends without a run.
TEST_F(GenerationWizardTest, KeysPressTheButtonsAndEscapeClosesOnEveryPage) {
  MakeTimetable(3, 1);
  int runs = 0;
  GenerationEntry = [&](const char*) { ++runs; };
  for (const int page : {1, 2}) {
    SCOPED_TRACE(page);
    TFormAsistenteGenerar& w = OpenWizard();
    std::vector<int> steps;
    int result = mrNone;
    Application->OnModalShow = [&](TForm&) {
      ShowForInput(w);
      RealKey('S', ssAlt);
      steps.push_back(w.Step);
      RealKey('A', ssAlt);
      steps.push_back(w.Step);
      if (page == 2) RealKey('S', ssAlt);
      RealKey(VK_ESCAPE);
      result = w.ModalResult();
    };
    w.ShowModal();
    EXPECT_EQ(steps, (std::vector<int>{2, 1}));
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(w.Step, page);
    EXPECT_EQ(runs, 0);
  }
}

}  // namespace
