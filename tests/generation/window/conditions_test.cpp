// The condition tree, the spin edits and the stored weight configurations
// of the generation window, into the globals and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "generation/window/condition_nodes.h"
#include "generation/window/conf_gen_table.h"
#include "generation/window/form_conf_gen_av2.h"
#include "kernel/model.h"
#include "platform/core/message_box.h"
#include "platform/db/table.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/text/cp1252.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the line ends as they are stored, so the comparisons are byte for byte. A file
// that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path DataFolder = fs::path(MIRTAL_SOURCE_DIR) / "data";

// The conditions live in globals, which outlast a test. This fixture saves the limits and weights
// before each test and puts them back after it, and returns the other conditions listed in
// TearDown to fixed values.
class ConditionsTest : public GenerationWindowTest {
 protected:
  void SetUp() override {
    GenerationWindowTest::SetUp();
    // TearDown restores both lists by position, so a change of order here needs the same change
    // there. Note that the weights go Ponder, Alter here, while the checks further down use Alter,
    // Ponder.
    saved_ = {PondMin, PondMax, AltMin, AltMax, ContigMin, ContigMax, PrefMin, PrefMax};
    savedWeights_ = {WeightGaps, WeightProhib, WeightPrefer, WeightPonder, WeightAlter};
    HalfHourMode = 0;
  }
  void TearDown() override {
    PondMin = saved_[0], PondMax = saved_[1], AltMin = saved_[2], AltMax = saved_[3];
    ContigMin = saved_[4], ContigMax = saved_[5], PrefMin = saved_[6], PrefMax = saved_[7];
    WeightGaps = savedWeights_[0], WeightProhib = savedWeights_[1], WeightPrefer = savedWeights_[2];
    WeightPonder = savedWeights_[3], WeightAlter = savedWeights_[4];
    ProhibitionsOn = 1;
    HighWeightPlace = '?';
    BuildingChangeAtBreaks = 1;
    MinSessionsPerTeacher = 0;
    HalfHourMode = 0;
    // The base class goes last, the reverse of SetUp.
    GenerationWindowTest::TearDown();
  }
  // Chooses one setting of a condition as a click in the tree would. A setting already checked is
  // left alone, since the call toggles. The function returns void because ASSERT_NE requires it,
  // and a failure there ends only this helper, not the test that called it.
  static void Check(TFormGenerar& f, TConditionNode node, int child) {
    TCheckTreeNode* n = FindCondition(*f.TreeCondiciones, node);
    ASSERT_NE(n, nullptr);
    if (!n->Items(child)->Checked()) f.TreeCondiciones->ToggleNode(n->Items(child));
  }
  // Index of the first checked setting of a condition, or -1 when none is checked or the tree on
  // show lacks the condition.
  static int Checked(TFormGenerar& f, TConditionNode node) {
    TCheckTreeNode* n = FindCondition(*f.TreeCondiciones, node);
    for (int i = 0; n && i < n->Count(); ++i)
      if (n->Items(i)->Checked()) return i;
    return -1;
  }

 private:
  std::vector<signed char> saved_;
  std::vector<int> savedWeights_;
};

// Each setting of each condition: the globals it gives, and the tree of
// the next window shows the same setting again.
TEST_F(ConditionsTest, EverySettingReachesTheGlobalsAndComesBack) {
  struct Case {
    TConditionNode node;
    int child;
    const char* mode;
    // A function rather than a value, so that the globals are read after the window has stored its
    // conditions and not while the table is being built.
    std::function<std::vector<int>()> globals;
    std::vector<int> expected;
  };
  auto pond = [] { return std::vector<int>{PondMin, PondMax}; };
  auto alt = [] { return std::vector<int>{AltMin, AltMax}; };
  auto contig = [] { return std::vector<int>{ContigMin, ContigMax}; };
  auto pref = [] { return std::vector<int>{PrefMin, PrefMax}; };
  // Most conditions give a pair of limits, minimum and maximum: setting 1 of cnPonderacion gives 0
  // to 1, setting 2 gives 1 to 1. The mode can matter too: setting 1 of cnContiguidad has the
  // minimum 0 in PonerTodas but 1 in MoverNoCondic. HighWeightPlace is a letter, compared here by
  // its character code.
  const Case cases[] = {
      {cnPonderacion, 0, "PonerTodas", pond, {0, 0}},
      {cnPonderacion, 1, "PonerTodas", pond, {0, 1}},
      {cnPonderacion, 2, "PonerTodas", pond, {1, 1}},
      {cnAlternancia, 1, "PonerTodas", alt, {0, 2}},
      {cnAlternancia, 2, "PonerTodas", alt, {2, 2}},
      {cnAlternancia, 3, "PonerTodas", alt, {3, 3}},
      {cnContiguidad, 1, "PonerTodas", contig, {0, 2}},
      {cnContiguidad, 1, "MoverNoCondic", contig, {1, 2}},
      {cnContiguidad, 2, "PonerTodas", contig, {2, 2}},
      {cnPreferencias, 2, "PonerTodas", pref, {1, 1}},
      {cnProhibiciones, 0, "PonerTodas", [] { return std::vector<int>{ProhibitionsOn}; }, {0}},
      {cnPonderacionAlta, 2, "PonerTodas", [] { return std::vector<int>{HighWeightPlace}; }, {'F'}},
      {cnPonderacionAlta, 3, "PonerTodas", [] { return std::vector<int>{HighWeightPlace}; }, {'A'}},
      {cnCambioEdificio, 0, "PonerTodas", [] { return std::vector<int>{BuildingChangeAtBreaks}; }, {0}},
      {cnMinimoSesiones, 1, "PonerTodas", [] { return std::vector<int>{MinSessionsPerTeacher}; }, {1}},
  };
  // The cases use eight different conditions and the simple tree has only five, so the advanced
  // one is needed.
  AdvancedGeneration = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(ConditionKey(c.node) + " " + std::to_string(c.child) + " " + c.mode);
    // Set before the window opens and before its conditions are read, as the limits can depend on
    // it.
    ModeName = c.mode;
    TFormGenerar& f = OpenWindow();
    Check(f, c.node, c.child);
    f.ReadGenerationConditions();
    EXPECT_EQ(c.globals(), c.expected);
    // Opened once the globals are set, so its tree shows whether they lead back to the same
    // setting.
    TFormGenerar& next = OpenWindow();
    EXPECT_EQ(Checked(next, c.node), c.child);
    TCheckTreeNode* node = FindCondition(*next.TreeCondiciones, c.node);
    // The condition's own picture follows its chosen setting. For cnPonderacionAlta the pictures
    // start 3 further on, so setting 2 shows image 5 and setting 3 shows image 6.
    const int image = c.node == cnPonderacionAlta ? c.child + 3 : c.child;
    EXPECT_EQ(node->ImageIndex(), image);
  }
}

TEST_F(ConditionsTest, HalfHourStartsAreOffOutsideHalfHourMode) {
  AdvancedGeneration = 1;
  TFormGenerar& f = OpenWindow();
  Check(f, cnMitadHora, 1);
  // SetUp left HalfHourMode at 0, so reading the conditions refuses the setting and also moves the
  // check in the tree back to setting 0.
  f.ReadGenerationConditions();
  EXPECT_EQ(HalfHourStarts, 0);
  EXPECT_EQ(Checked(f, cnMitadHora), 0);
  HalfHourMode = 1;
  // The refused choice is not remembered, so it has to be made again after the mode changes.
  Check(f, cnMitadHora, 1);
  f.ReadGenerationConditions();
  EXPECT_EQ(HalfHourStarts, 1);
}

TEST_F(ConditionsTest, ShowingChangesComesWithTheAdvancedGeneration) {
  AdvancedGeneration = 1;
  TFormGenerar& f = OpenWindow();
  EXPECT_TRUE(f.wwDBEditConfGen->Visible());
  EXPECT_EQ(f.TreeCondiciones->Height(), 144);
  Check(f, cnMostrarCambios, 1);
  // Changing the box swaps the tree at once. The setting chosen just above goes with its node, and
  // ShowChanges ends at 0.
  f.CBGenAvanzada->SetChecked(false);  // the simple tree has no such node
  EXPECT_EQ(f.TreeCondiciones->Height(), 177);
  EXPECT_FALSE(f.BConfGenAv->Visible());
  EXPECT_EQ(FindCondition(*f.TreeCondiciones, cnMostrarCambios), nullptr);
  EXPECT_EQ(ShowChanges, 0);
  // The reverse case: the global is on while the simple tree, which cannot show it, is in use.
  // Reading the conditions then turns the advanced generation on, swaps the tree and checks the
  // setting there.
  ShowChanges = 1;
  f.ReadGenerationConditions();
  EXPECT_TRUE(f.CBGenAvanzada->Checked());
  EXPECT_EQ(AdvancedGeneration, 1);
  EXPECT_EQ(Checked(f, cnMostrarCambios), 1);
}

TEST_F(ConditionsTest, PowerAndTimesAreReadBackWithNegativesAsZero) {
  TFormGenerar& f = OpenWindow();
  f.TrackBarPotencia->SetPosition(5);
  // The minimum is lowered first so that the box can hold the -3 whose reading is tested.
  f.EdTiempoMaxSesion->SetMinValue(-5);
  f.EdTiempoMaxSesion->SetValue(-3);
  f.EdTiempoParada->SetValue(240);
  f.ReadGenerationConditions();
  EXPECT_EQ(Potencia, 5);
  EXPECT_EQ(MaxMinutesPerSession, 0);
  EXPECT_EQ(StopSeconds, 240);
  // In a second pass the power is 1 whatever the track bar says; it still stands at 5 here.
  SecondPass = 1;
  f.ReadGenerationConditions();
  EXPECT_EQ(Potencia, 1);
  SecondPass = 0;
}

TEST_F(ConditionsTest, MissingTreeFilesFallBackToTheBuiltInTrees) {
  AdvancedGeneration = 0;
  TFormGenerar& f = OpenWindow();
  // Five conditions in the simple tree and ten in the advanced one, both available with no tree
  // file in StartFolder.
  EXPECT_EQ(f.TreeCondiciones->Count(), 5);
  f.CBGenAvanzada->SetChecked(true);
  EXPECT_EQ(f.TreeCondiciones->Count(), 10);
}

TEST_F(ConditionsTest, DeliveredTreeFilesAreTheBuiltInTrees) {
  // The files in the data folder and the texts built into the program must stay identical, so a
  // change to one has to be made in the other as well.
  EXPECT_EQ(ReadFile(DataFolder / "nodos1.tvw"), BuiltInConditionTreeText(false));
  EXPECT_EQ(ReadFile(DataFolder / "nodos2.tvw"), BuiltInConditionTreeText(true));
  // Copied before the window opens, so that its tree is loaded from the file. The accented text
  // below then shows that the characters survive the loading.
  fs::copy_file(DataFolder / "nodos2.tvw", fs::path(StartFolder) / "nodos2.tvw");
  AdvancedGeneration = 1;
  TFormGenerar& f = OpenWindow();
  ASSERT_EQ(f.TreeCondiciones->Count(), 10);
  EXPECT_EQ(f.TreeCondiciones->Items(6)->Text(), SourceText("Asig. con ponderación alta"));
  EXPECT_EQ(f.TreeCondiciones->Items(6)->Items(3)->Text(), "Alternas");
}

TEST_F(ConditionsTest, MissingConfigurationsAreCreatedAndExistingOnesKept) {
  const std::string path = (fs::path(StartFolder) / "confgen.DBF").string();
  ASSERT_FALSE(fs::exists(path));
  // True says that the table was created and filled, false that one was already there and was left
  // as it is.
  EXPECT_TRUE(EnsureConfGenTable());
  auto table = Open("confgen.DBF");
  EXPECT_EQ(table->RecordCount(), static_cast<int>(DeliveredConfigurations().size()));
  // Removing one record makes the two outcomes differ: a table filled again would have the full
  // count, a kept one has one record less.
  table->First();
  table->Delete();
  // Closed before the second call, so that EnsureConfGenTable meets the table as a file and not as
  // one in use.
  table->Close();
  EXPECT_FALSE(EnsureConfGenTable());
  table->Open();
  EXPECT_EQ(table->RecordCount(), static_cast<int>(DeliveredConfigurations().size()) - 1);
}

TEST_F(ConditionsTest, DeliveredConfigurationFileHoldsTheDeliveredRecords) {
  auto table = Open("confgen.DBF", DataFolder.string());
  std::vector<std::string> rows;
  for (table->First(); !table->Eof(); table->Next()) {
    // The table holds its text in code page 1252 and the descriptions in the program are UTF-8, so
    // it is converted before comparing. Each row becomes one string, the description and then the
    // five weights in the order of the field list, which the expected rows must follow.
    std::string row = Cp1252ToUtf8(table->FieldByName("DESCRIP")->AsString());
    for (const char* field : {"HUECOS", "PROHIB", "PREFER", "ALTER", "PONDER"})
      row += " " + std::to_string(table->FieldByName(field)->AsInteger());
    rows.push_back(row);
  }
  std::vector<std::string> expected;
  for (const TWeightConfiguration& c : DeliveredConfigurations())
    expected.push_back(c.Description + " " + std::to_string(c.Gaps) + " " + std::to_string(c.Prohib) + " " +
                       std::to_string(c.Prefer) + " " + std::to_string(c.Alter) + " " + std::to_string(c.Ponder));
  // Comparing the whole lists checks the number of records and their order too.
  EXPECT_EQ(rows, expected);
}

// ALTER holds the alternation weight and PONDER the weighting weight;
// with no configuration left the weights keep their values.
TEST_F(ConditionsTest, WeightsComeFromTheConfigurationOnShow) {
  TFormGenerar& f = OpenWindow();
  // Moves off the record the window opened on, so the weights have to come from the one now on
  // show.
  f.wwDBNavigatorConfGen->BtnClick(nbLast);
  f.ReadGenerationConditions();
  const TWeightConfiguration& last = DeliveredConfigurations().back();
  EXPECT_EQ(WeightGaps, last.Gaps);
  EXPECT_EQ(WeightProhib, last.Prohib);
  EXPECT_EQ(WeightPrefer, last.Prefer);
  EXPECT_EQ(WeightAlter, last.Alter);
  EXPECT_EQ(WeightPonder, last.Ponder);
  EXPECT_EQ(Cp1252ToUtf8(f.wwDBEditConfGen->Lines()[0]), last.Description);
  TTable* table = DataMod->TablaConfGen;
  // Deletes from the front until nothing is left; the next reading then finds no record to take
  // weights from.
  while (!table->IsEmpty()) {
    table->First();
    table->Delete();
  }
  f.ReadGenerationConditions();
  EXPECT_EQ(WeightGaps, last.Gaps);
  EXPECT_EQ(WeightPonder, last.Ponder);
}

// The dialog opens on the configuration in force (the first when none
// matches); a value typed there is posted by OK and becomes the weights.
TEST_F(ConditionsTest, ConfigurationDialogOpensOnTheWeightsInForceAndPostsEdits) {
  // Index 2 in the list is record number 3 in the table, which counts from 1.
  const TWeightConfiguration& third = DeliveredConfigurations()[2];
  WeightGaps = third.Gaps, WeightProhib = third.Prohib, WeightPrefer = third.Prefer;
  WeightAlter = third.Alter, WeightPonder = third.Ponder;
  AdvancedGeneration = 1;
  TFormGenerar& f = OpenWindow();
  int shownOn = 0;
  // Runs while the dialog is open, inside the click on BConfGenAv, so the locals it captures by
  // reference are still alive. A failed ASSERT_EQ leaves only this function.
  Application->OnModalShow = [&](TForm& dialog) {
    ASSERT_EQ(dialog.Name, "FormConfGenAv2");
    EXPECT_EQ(dialog.Caption(), "Configurar generaci\xF3n avanzada");
    shownOn = DataMod->TablaConfGen->RecNo();
    fs::create_directories(MIRTAL_SCREENSHOTS);
    EXPECT_TRUE(dialog.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormConfGenAv2.png"));
    f.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormGenerar-avanzada.png");
    // The text is typed but not posted; the checks after the click show that BOK posts it and
    // leaves the table browsing.
    FormConfGenAv2->DBSpinHuecos->SetText("77");
    FormConfGenAv2->BOK->Click();
  };
  f.BConfGenAv->Click();
  EXPECT_EQ(shownOn, 3);
  EXPECT_EQ(WeightGaps, 77);
  EXPECT_EQ(DataMod->TablaConfGen->FieldByName("HUECOS")->AsInteger(), 77);
  EXPECT_EQ(DataMod->TablaConfGen->State(), dsBrowse);

  // No configuration matches these weights now, so the dialog has to fall back to the first
  // record.
  WeightGaps = 1;
  Application->OnModalShow = [&](TForm&) { shownOn = DataMod->TablaConfGen->RecNo(); };
  f.BConfGenAv->Click();
  EXPECT_EQ(shownOn, 1);
}

// "+" starts a new configuration from the weights in force and leaves "-"
// to take it back; OK after either keeps those weights in force, never
// a configuration of zeros. A second "+" posts the one described and
// drops the one left untouched.
TEST_F(ConditionsTest, ANewConfigurationStartsFromTheWeightsInForce) {
  // A null text means no second "+", while an empty one means a second "+" with nothing typed
  // before it. That is why "+, +, OK" adds one record, the untouched first being dropped, and "+,
  // Mia, +, OK" adds two.
  const struct {
    const char* name;
    const char* described;  // typed before a second "+"
    bool takeBack;
    int added;
  } cases[] = {{"+, OK", nullptr, false, 1},
               {"+, +, OK", "", false, 1},
               {"+, Mia, +, OK", "Mia", false, 2},
               {"+, -, OK", nullptr, true, 0}};
  AdvancedGeneration = 1;
  TFormGenerar& f = OpenWindow();
  // The mouse and keyboard input below is real, so the window has to be ready to receive it.
  ShowForInput(f);
  const TWeightConfiguration& third = DeliveredConfigurations()[2];
  const std::vector<int> inForce{third.Gaps, third.Prohib, third.Prefer, third.Alter, third.Ponder};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for every case, so that each starts from the third configuration whatever the one
    // before left in force.
    WeightGaps = third.Gaps, WeightProhib = third.Prohib, WeightPrefer = third.Prefer;
    WeightAlter = third.Alter, WeightPonder = third.Ponder;
    TTable& table = *DataMod->TablaConfGen;
    // Counted for each case, because the records added by earlier cases stay in the table.
    const int before = table.RecordCount();
    bool takeBackEnabled = false;
    std::string shownGaps;
    Application->OnModalShow = [&](TForm& dialog) {
      ShowForInput(dialog);
      TDBNavigator& navigator = *FormConfGenAv2->DBNavigator;
      RealClick(*navigator.Button(nbInsert));
      if (c.described) {
        RealClick(*FormConfGenAv2->DBEditDescrip);
        RealType(c.described);
        RealClick(*navigator.Button(nbInsert));
      }
      takeBackEnabled = navigator.Button(nbDelete)->Enabled();
      shownGaps = FormConfGenAv2->DBSpinHuecos->Text();
      if (c.takeBack) {
        // The answer to the question that "-" asks is laid down before the click, since the click
        // does not return until it is answered.
        Application->MessageBoxAnswers = {IDOK};
        RealClick(*navigator.Button(nbDelete));
      }
      RealClick(*FormConfGenAv2->BOK);
    };
    RealClick(*f.BConfGenAv);
    EXPECT_TRUE(takeBackEnabled);
    // Read from the box while the dialog was open: the new record shows the gaps weight in force
    // and not an empty or zero figure.
    EXPECT_EQ(shownGaps, std::to_string(third.Gaps));
    EXPECT_EQ((std::vector<int>{WeightGaps, WeightProhib, WeightPrefer, WeightAlter, WeightPonder}), inForce);
    EXPECT_EQ(table.RecordCount(), before + c.added);
    EXPECT_EQ(table.State(), dsBrowse);
  }
}

// A weight entered by Tab has its figure selected: what is typed replaces
// it, in the order the boxes stand.
TEST_F(ConditionsTest, WeightsTypedAfterTabReplaceTheOnesShown) {
  AdvancedGeneration = 1;
  TFormGenerar& f = OpenWindow();
  ShowForInput(f);
  Application->OnModalShow = [&](TForm& dialog) {
    ShowForInput(dialog);
    RealClick(*FormConfGenAv2->DBNavigator->Button(nbInsert));
    RealClick(*FormConfGenAv2->DBEditDescrip);
    // The tabs lead from the description to HUECOS and then to PROHIB. Were the shown figure not
    // selected, 77 would be joined to it instead of replacing it.
    RealType("Mia\t77\t9");
    RealClick(*FormConfGenAv2->BOK);
  };
  RealClick(*f.BConfGenAv);
  TTable& table = *DataMod->TablaConfGen;
  EXPECT_EQ(Cp1252ToUtf8(table.FieldByName("DESCRIP")->AsString()), "Mia");
  EXPECT_EQ(table.FieldByName("HUECOS")->AsInteger(), 77);
  EXPECT_EQ(table.FieldByName("PROHIB")->AsInteger(), 9);
}

// Closing the dialog otherwise than by OK takes back what is not posted,
// a new configuration above all: the configuration in force stays in
// force and on show, and nothing without a description is stored.
TEST_F(ConditionsTest, ClosingWithoutOkTakesBackWhatIsNotPosted) {
  // Each case has its own way of closing. The last one adds no record but edits a weight of the
  // third configuration, which must be taken back as well.
  const struct {
    const char* name;
    bool insert;
    std::function<void(TForm&)> close;
  } cases[] = {{"+, close box", true, [](TForm& dialog) { RealCloseBox(dialog); }},
               {"+, Escape", true, [](TForm&) { RealKey(VK_ESCAPE); }},
               {"+, Mia, Escape", true, [](TForm&) {
                  RealType("Mia");
                  RealKey(VK_ESCAPE);
                }},
               {"weight typed, close box", false, [](TForm& dialog) {
                  RealClick(*FormConfGenAv2->DBSpinPrefer);
                  RealKey('7');
                  RealCloseBox(dialog);
                }}};
  AdvancedGeneration = 1;
  const TWeightConfiguration& third = DeliveredConfigurations()[2];
  WeightGaps = third.Gaps, WeightProhib = third.Prohib, WeightPrefer = third.Prefer;
  WeightAlter = third.Alter, WeightPonder = third.Ponder;
  TFormGenerar& f = OpenWindow();
  ShowForInput(f);
  TTable& table = *DataMod->TablaConfGen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = table.RecordCount();
    bool closed = false;
    Application->OnModalShow = [&](TForm& dialog) {
      ShowForInput(dialog);
      if (c.insert) RealClick(*FormConfGenAv2->DBNavigator->Button(nbInsert));
      // Puts the input in the description, where the text of the third case is typed.
      RealClick(*FormConfGenAv2->DBEditDescrip);
      c.close(dialog);
      closed = dialog.ModalResult() == mrCancel;
      // Ends the dialog all the same when the way under test did not, so that the case reaches its
      // checks and fails there.
      if (!closed) dialog.SetModalResult(mrCancel);
    };
    RealClick(*f.BConfGenAv);
    EXPECT_TRUE(closed);
    EXPECT_EQ(table.State(), dsBrowse);
    EXPECT_EQ(table.RecordCount(), before);
    // The table has to be back on the third record, not merely rid of the new one.
    EXPECT_EQ(Cp1252ToUtf8(table.FieldByName("DESCRIP")->AsString()), third.Description);
    EXPECT_EQ(table.FieldByName("PREFER")->AsInteger(), third.Prefer);
    EXPECT_EQ(Cp1252ToUtf8(f.wwDBEditConfGen->Lines()[0]), third.Description);
    EXPECT_EQ((std::vector<int>{WeightGaps, WeightProhib, WeightPrefer, WeightAlter, WeightPonder}),
              (std::vector<int>{third.Gaps, third.Prohib, third.Prefer, third.Alter, third.Ponder}));
  }
}

// A configuration added with the weights of another stays the one in
// force: the dialog opens on it again and OK with no change keeps it.
TEST_F(ConditionsTest, ANewConfigurationStaysInForceWhenTheDialogOpensAgain) {
  AdvancedGeneration = 1;
  const TWeightConfiguration& first = DeliveredConfigurations()[0];
  // The new record takes these same weights, so afterwards two records match them. A search by
  // weights alone would stop at the first configuration instead of "Mia".
  WeightGaps = first.Gaps, WeightProhib = first.Prohib, WeightPrefer = first.Prefer;
  WeightAlter = first.Alter, WeightPonder = first.Ponder;
  TFormGenerar& f = OpenWindow();
  ShowForInput(f);
  Application->OnModalShow = [&](TForm& dialog) {
    ShowForInput(dialog);
    RealClick(*FormConfGenAv2->DBNavigator->Button(nbInsert));
    RealClick(*FormConfGenAv2->DBEditDescrip);
    RealType("Mia");
    RealClick(*FormConfGenAv2->BOK);
  };
  RealClick(*f.BConfGenAv);
  ASSERT_EQ(Cp1252ToUtf8(f.wwDBEditConfGen->Lines()[0]), "Mia");
  std::string shown;
  // Replaces the first handler: this time the description on show is noted and BOK is pressed with
  // nothing changed.
  Application->OnModalShow = [&](TForm& dialog) {
    ShowForInput(dialog);
    shown = Cp1252ToUtf8(FormConfGenAv2->DBEditDescrip->Text());
    RealClick(*FormConfGenAv2->BOK);
  };
  RealClick(*f.BConfGenAv);
  EXPECT_EQ(shown, "Mia");
  EXPECT_EQ(Cp1252ToUtf8(f.wwDBEditConfGen->Lines()[0]), "Mia");
  EXPECT_EQ(Cp1252ToUtf8(DataMod->TablaConfGen->FieldByName("DESCRIP")->AsString()), "Mia");
  EXPECT_EQ(WeightGaps, first.Gaps);
}

}  // namespace
