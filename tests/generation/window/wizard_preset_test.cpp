// The strength chosen in the generation wizard, as the generation window
// takes it: conditions, time limits, power and the weight configuration
// found or added.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "apps/program_fixture.h"
#include "generation/conditions.h"
#include "generation/run_control.h"
#include "generation/window/condition_nodes.h"
#include "generation/window/form_asistente_generar.h"
#include "generation/window/run_generation.h"
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/generation_entry.h"
#include "mainwindow/main_form.h"
#include "platform/db/table.h"
#include "platform/forms/menus.h"
#include "platform/text/cp1252.h"
#include "storage/settings.h"
#include "window_fixture.h"

namespace {

using W = TFormAsistenteGenerar;

// The settings a preset reaches, put back after each test.
struct TPresetGlobals {
  int weights[5] = {WeightGaps, WeightProhib, WeightPrefer, WeightAlter, WeightPonder};
  signed char levels[9] = {PondMin, PondMax, AltMin, AltMax, ContigMin, ContigMax, PrefMin, PrefMax,
                           MinSessionsPerTeacher};
  unsigned char flags[2] = {ProhibitionsOn, BuildingChangeAtBreaks};
  char place = HighWeightPlace;
  int window[6] = {Potencia, MaxMinutesPerSession, StopSeconds, AdvancedGeneration, ShowChanges, HalfHourStarts};

  void Restore() const {
    Potencia = static_cast<signed char>(window[0]);
    MaxMinutesPerSession = window[1], StopSeconds = window[2], AdvancedGeneration = window[3];
    ShowChanges = static_cast<unsigned char>(window[4]);
    HalfHourStarts = window[5];
    WeightGaps = weights[0], WeightProhib = weights[1], WeightPrefer = weights[2];
    WeightAlter = weights[3], WeightPonder = weights[4];
    PondMin = levels[0], PondMax = levels[1], AltMin = levels[2], AltMax = levels[3];
    ContigMin = levels[4], ContigMax = levels[5], PrefMin = levels[6], PrefMax = levels[7];
    MinSessionsPerTeacher = levels[8];
    ProhibitionsOn = flags[0], BuildingChangeAtBreaks = flags[1];
    HighWeightPlace = place;
  }
};

class WizardPresetTest : public GenerationWindowTest {
 protected:
  void SetUp() override {
    GenerationWindowTest::SetUp();
    saved_ = TPresetGlobals();
    SetConditions();
  }
  // Settings a preset must override or keep: weighting "Si",
  // prohibitions on, the minimum of sessions "No".
  static void SetConditions() {
    PondMin = 0, PondMax = 1;
    ProhibitionsOn = 1;
    MinSessionsPerTeacher = 0;
  }
  void TearDown() override {
    wizard.reset();
    form.reset();
    saved_.Restore();
    GenerationWindowTest::TearDown();
  }

  // The wizard on screen with that strength chosen.
  TFormAsistenteGenerar& Choose(TRadioButton* W::*strength, bool showChanges = false) {
    wizard = std::make_unique<TFormAsistenteGenerar>(nullptr);
    (wizard.get()->*strength)->SetChecked(true);
    wizard->CBMostrarCambios->SetChecked(showChanges);
    wizard->Show();
    return *wizard;
  }
  static void AddConfiguration(const char* description, std::array<int, 5> weights) {
    TTable* table = DataMod->TablaConfGen;
    table->Append();
    table->FieldByName("DESCRIP")->SetAsString(SourceText(description));
    const char* fields[] = {"HUECOS", "PROHIB", "PREFER", "ALTER", "PONDER"};
    for (int i = 0; i < 5; ++i) table->FieldByName(fields[i])->SetAsInteger(weights[i]);
    table->Post();
  }
  static void EmptyConfigurations() {
    TTable* table = DataMod->TablaConfGen;
    while (!table->IsEmpty()) {
      table->First();
      table->Delete();
    }
  }
  // The current configuration: description and weights in field order.
  static std::pair<std::string, std::array<int, 5>> CurrentConfiguration() {
    TTable* table = DataMod->TablaConfGen;
    std::array<int, 5> weights{};
    const char* fields[] = {"HUECOS", "PROHIB", "PREFER", "ALTER", "PONDER"};
    for (int i = 0; i < 5; ++i) weights[i] = table->FieldByName(fields[i])->AsInteger();
    return {Cp1252ToUtf8(table->FieldByName("DESCRIP")->AsString()), weights};
  }
  static int CheckedChild(TFormGenerar& f, TConditionNode which) {
    TCheckTreeNode* node = FindCondition(*f.TreeCondiciones, which);
    for (int i = 0; node && i < node->Count(); ++i)
      if (node->Items(i)->Checked()) return i;
    return -1;
  }

  std::unique_ptr<TFormAsistenteGenerar> wizard;

 private:
  TPresetGlobals saved_;
};

// Each strength on a table without configurations: the window's settings,
// the weights, the configuration added under its description; a second
// use finds that configuration and adds nothing.
TEST_F(WizardPresetTest, EachStrengthSetsTheWindowAndItsConfiguration) {
  struct Case {
    TRadioButton* W::*strength;
    bool showChanges;
    bool advanced;
    int maxMinutes, stopSeconds, power;
    std::array<int, 5> weights;  // gaps, prohib, prefer, alternation, weighting
    const char* description;
  };
  const Case cases[] = {
      {&W::RBPrueba, false, false, 1, 0, 2, {100, 0, 0, 0, 0}, "Mínimo de huecos (100,0,0,0,0)"},
      {&W::RBMedia1, true, true, 1, 0, 3, {100, 100, 0, 0, 0}, "Mínimo de huecos y prohibiciones (100,100,0,0,0)"},
      {&W::RBMedia2, false, true, 0, 0, 4, {100, 80, 50, 100, 50},
       "Mínimo de huecos intentando respetar las prohibiciones y teniendo en cuenta las preferencias con "
       "alternancia y ponderación (100,80,50,100,50)"},
      {&W::RBAlta, false, true, 0, 0, 6, {100, 100, 25, 100, 25},
       "Mínimo de huecos respetando las prohibiciones, con alternancia y teniendo en cuenta las preferencias "
       "y la ponderación (100,100,25,100,25)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    SetConditions();
    AdvancedGeneration = c.advanced ? 0 : 1;  // the preset turns it round
    ShowChanges = 0;
    TFormAsistenteGenerar& w = Choose(c.strength, c.showChanges);
    TFormGenerar& f = OpenWindow();
    EmptyConfigurations();
    f.ApplyWizardPreset();
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(f.CBGenAvanzada->Checked(), c.advanced);
    EXPECT_EQ(f.EdTiempoMaxSesion->IntValue(), c.maxMinutes);
    EXPECT_EQ(f.EdTiempoParada->IntValue(), c.stopSeconds);
    EXPECT_EQ(f.TrackBarPotencia->Position(), c.power);
    EXPECT_EQ((std::array<int, 5>{WeightGaps, WeightProhib, WeightPrefer, WeightAlter, WeightPonder}), c.weights);
    EXPECT_EQ(DataMod->TablaConfGen->RecordCount(), 1);
    EXPECT_EQ(CurrentConfiguration(), std::make_pair(std::string(c.description), c.weights));
    // The quick test relaxes the weighting; the others keep it.
    EXPECT_EQ(CheckedChild(f, cnPonderacion), c.advanced ? 1 : 0);
    EXPECT_EQ(FindCondition(*f.TreeCondiciones, cnPonderacion)->ImageIndex(), c.advanced ? 1 : 0);
    if (c.advanced) {
      EXPECT_EQ(CheckedChild(f, cnMinimoSesiones), 1);
      EXPECT_EQ(CheckedChild(f, cnMostrarCambios), c.showChanges ? 1 : 0);
      EXPECT_EQ(CheckedChild(f, cnCambioEdificio), 0);
    }
    f.ReadGenerationConditions();
    EXPECT_EQ(AdvancedGeneration, c.advanced ? 1 : 0);
    EXPECT_EQ(ShowChanges, c.showChanges ? 1 : 0);
    EXPECT_EQ(ProhibitionsOn, c.advanced ? 1 : 0);
    EXPECT_EQ(Potencia, c.power);
    EXPECT_EQ(WeightAlter, c.weights[3]);
    EXPECT_EQ(WeightPonder, c.weights[4]);

    TFormGenerar& again = OpenWindow();
    Choose(c.strength, c.showChanges);
    again.ApplyWizardPreset();
    EXPECT_EQ(DataMod->TablaConfGen->RecordCount(), 1);
    EXPECT_EQ(CurrentConfiguration().second, c.weights);
  }
}

// The delivered configurations: a strength stands on its record; a
// record with the alternation and weighting weights the other way round
// is another configuration.
TEST_F(WizardPresetTest, StrengthStandsOnTheMatchingConfiguration) {
  OpenWindow();
  TTable* table = DataMod->TablaConfGen;
  const int delivered = table->RecordCount();
  AddConfiguration("Alternancia y ponderación cambiadas (100,100,25,25,100)", {100, 100, 25, 25, 100});
  Choose(&W::RBMedia2);
  form->ApplyWizardPreset();
  EXPECT_EQ(table->RecordCount(), delivered + 1);
  EXPECT_EQ(table->RecNo(), 4);
  EXPECT_EQ(CurrentConfiguration().second, (std::array<int, 5>{100, 80, 50, 100, 50}));
  Choose(&W::RBAlta);
  form->ApplyWizardPreset();
  EXPECT_EQ(table->RecordCount(), delivered + 2);
  EXPECT_EQ(CurrentConfiguration().second, (std::array<int, 5>{100, 100, 25, 100, 25}));
}

// Without the wizard, or without a strength chosen in it, the window's
// settings and the configurations stay as they are.
TEST_F(WizardPresetTest, NothingChangesWithoutTheWizard) {
  TFormGenerar& f = OpenWindow();
  const int position = f.TrackBarPotencia->Position();
  const int records = DataMod->TablaConfGen->RecordCount();
  f.ApplyWizardPreset();
  EXPECT_EQ(f.TrackBarPotencia->Position(), position);
  EXPECT_EQ(DataMod->TablaConfGen->RecordCount(), records);
  // A wizard without a strength: no configuration without a description.
  TFormAsistenteGenerar& w = Choose(&W::RBMedia1);
  w.RBMedia1->SetChecked(false);
  f.ApplyWizardPreset();
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(f.CBGenAvanzada->Checked());
  EXPECT_EQ(f.TrackBarPotencia->Position(), position);
  EXPECT_EQ(DataMod->TablaConfGen->RecordCount(), records);
}

// The program as main() makes it, with the data window of a project
// that has no lessons yet.
class WizardProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(CreateDataModule());
    RegisterDataWindow();
    RegisterGenerationWindow();
    main = std::make_unique<TMainForm>(nullptr);
    ASSERT_TRUE(main->ModelReady);
    ResetSessions(1);  // a project without lessons
    OpenDataWindow(0);
  }
  void TearDown() override {
    main.reset();
    FreeDataModule();
    UnregisterGenerationWindow();
    saved_.Restore();
    ProgramTest::TearDown();
  }

  std::unique_ptr<TMainForm> main;

 private:
  TPresetGlobals saved_;
};

// "Asistente" of the generation menu: with nothing placed the wizard asks
// only for the strength, then the generation window opens with it, the
// wizard hidden behind, and both are gone afterwards.
TEST_F(WizardProgramTest, TheMenuRunsTheGenerationWithTheWizardsStrength) {
  bool generationShown = false;
  Application->OnModalShow = [&](TForm& shown) {
    if (shown.Name == "FormAsistenteGenerar") {
      ASSERT_NE(FormAsistenteGenerar, nullptr);
      EXPECT_EQ(FormAsistenteGenerar->Step, 2);
      FormAsistenteGenerar->RBAlta->SetChecked(true);
      FormAsistenteGenerar->BSiguiente->Click();
      return;
    }
    ASSERT_EQ(shown.Name, "FormGenerar");
    generationShown = true;
    EXPECT_EQ(MainForm->FromGenerationWizard, 1);
    EXPECT_FALSE(FormAsistenteGenerar->Visible());
    EXPECT_EQ(ModeName, "PonerTodas");
    EXPECT_EQ(FormGenerar->TrackBarPotencia->Position(), 6);
    EXPECT_TRUE(FormGenerar->CBGenAvanzada->Checked());
    FormGenerar->BSalir->Click();
  };
  TComponent* item = main->FindComponent("MAsistenteGenerar");
  ASSERT_NE(dynamic_cast<TMenuItem*>(item), nullptr);
  static_cast<TMenuItem*>(item)->Click();
  EXPECT_TRUE(generationShown);
  EXPECT_EQ(Application->ModalForms, (std::vector<std::string>{"FormAsistenteGenerar", "FormGenerar"}));
  EXPECT_EQ(main->FromGenerationWizard, 0);
  EXPECT_EQ(FormAsistenteGenerar, nullptr);
  EXPECT_EQ(Potencia, 6);
  EXPECT_EQ(WeightPrefer, 25);
}

// The generation menu's own commands leave the window's settings alone.
TEST_F(WizardProgramTest, AGenerationWithoutTheWizardKeepsTheSettings) {
  Potencia = 2;
  Application->OnModalShow = [&](TForm& shown) {
    ASSERT_EQ(shown.Name, "FormGenerar");
    EXPECT_EQ(FormGenerar->TrackBarPotencia->Position(), 2);
    FormGenerar->BSalir->Click();
  };
  main->MPonerTodasClick(main.get());
  EXPECT_EQ(Application->ModalForms, std::vector<std::string>{"FormGenerar"});
}

}  // namespace
