// The connection panel docked on the connections page: made through its
// factory, told the connection and whether it is flexible; a number that
// names no connection leaves it empty.
#include <string>

#include "data_window_fixture.h"
#include "dataentry/connection_panel.h"
#include "dataentry/table_fields.h"
#include "kernel/key_resolution.h"
#include "platform/forms/std_controls.h"
#include "platform/text/cp1252.h"

namespace {

class FakeConnectionPanel : public TConnectionPanel {
 public:
  // The four sample controls have to exist before the window uses the panel, since the window
  // paints the connection's colours into them. They are owned by the panel.
  explicit FakeConnectionPanel(TComponent* owner) : TConnectionPanel(owner) {
    ShapeMuestraConex = new TShape(this);
    ShapeMuestraSolidoConex = new TShape(this);
    LMuestraConex = new TLabel(this);
    LMuestraSolidoConex = new TLabel(this);
  }
  void ShowCommands(bool f) override { flexible = f ? 1 : 0; }
  void LoadConnection(int n) override { loaded = n; }
  void RepaintGrid() override { ++repaints; }
  // -1 means ShowCommands was not called, which a plain false, stored as 0, could not be told
  // from.
  int flexible = -1;
  int loaded = 0;
  int repaints = 0;
};

// The model holds two lines of flexible connection 7, so the connections page has one record to
// show and two lines under it.
class ConnectionPanelTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    StartScriptedPlainSchool();
    AddSubject(0, "MAT");
    AddEntity(Teachers, TeacherCount, 0, "P1");
    AddEntity(Groups, GroupCount, 0, "1A");
    AddLine(0, "MAT", "1A", "P1").FlexConnection = 7;  // a flexible connection
    AddLine(1, "MAT", "1A", "P1").FlexConnection = 7;
    // The keys are resolved before a window is made, so that connection 7 already has its members
    // when the model is copied into the tables.
    KeysDirty = 1;
    ResolveAssignmentKeys();  // the connection's members
    Connections[7].BackColor = 0x123456;
  }
  // The factories set by the tests capture a local variable by reference. The global is cleared so
  // that a window made by a later test cannot call one whose variable is gone.
  void TearDown() override {
    ConnectionPanelFactory = nullptr;
    DataWindowTest::TearDown();
  }
};

TEST_F(ConnectionPanelTest, TheFactorysPanelShowsTheFlexibleConnection) {
  FakeConnectionPanel* made = nullptr;
  // The factory also remembers the panel it made, which lets the test compare it with
  // FormDistriConex and read the recorded calls.
  ConnectionPanelFactory = [&](TComponent* owner) { return made = new FakeConnectionPanel(owner); };
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabConex);
  ASSERT_FALSE(DataMod->TablaConex->IsEmpty());
  w.ShowConnectionPanel();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(FormDistriConex, made);
  EXPECT_TRUE(made->Visible());
  EXPECT_EQ(made->loaded, 7);
  EXPECT_EQ(made->flexible, 1);
  EXPECT_EQ(w.LFlex->Caption(), "Flexible");
  EXPECT_EQ(made->ShapeMuestraConex->Brush().Color, 0x123456u);
  // On another page the panel is hidden, not freed, so made can still be read.
  w.PageControl->SelectPage(w.TabProfes);
  w.ShowConnectionPanel();
  EXPECT_FALSE(made->Visible());
}

TEST_F(ConnectionPanelTest, ANumberThatNamesNoConnectionLeavesThePanelEmpty) {
  FakeConnectionPanel* made = nullptr;
  ConnectionPanelFactory = [&](TComponent* owner) { return made = new FakeConnectionPanel(owner); };
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabConex);
  // Selecting the page is enough to have the panel made, without a call of ShowConnectionPanel.
  ASSERT_NE(made, nullptr);
  // The cases are an empty text, zero, a number beyond the range and a text that merely begins
  // with the existing connection 7.
  for (const char* abbrev : {"", "0", "1000", "7a"}) {
    // Cleared in each pass, so a 7 left from showing the page or from an earlier pass is not
    // mistaken for a new load.
    made->loaded = 0;
    TTable* table = DataMod->TablaConex;
    DataMod->Filling = 1;
    table->Edit();
    Put(table, "ABREV", abbrev);
    table->Post();
    DataMod->Filling = 0;
    w.ShowConnectionPanel();
    EXPECT_EQ(made->loaded, 0) << abbrev;
    EXPECT_EQ(w.LFlex->Caption(), "") << abbrev;
  }
}

// The connection's grid follows a line deleted or recovered on the page.
TEST_F(ConnectionPanelTest, DeleteAndRecoverLineRepaintThePanelsGrid) {
  FakeConnectionPanel* made = nullptr;
  ConnectionPanelFactory = [&](TComponent* owner) { return made = new FakeConnectionPanel(owner); };
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabConex);
  ASSERT_NE(made, nullptr);
  // DeleteLine and RecoverLine are called without naming a grid, so the test first makes sure that
  // the connections grid is the current one.
  ASSERT_EQ(w.CurrentGrid, w.DBGridConex);
  ASSERT_EQ(DataMod->TablaAsigEstruct->RecordCount(), 2);
  // Showing the page may already have repainted the grid; from here the count must rise by exactly
  // one for each operation.
  made->repaints = 0;
  w.DeleteLine();
  EXPECT_EQ(DataMod->TablaAsigEstruct->RecordCount(), 1);
  EXPECT_EQ(made->repaints, 1);
  w.RecoverLine();
  EXPECT_EQ(DataMod->TablaAsigEstruct->RecordCount(), 2);
  EXPECT_EQ(made->repaints, 2);
}

TEST_F(ConnectionPanelTest, WithoutThePanelThePageStillSaysFlexible) {
  TMarcoDatos& w = MakeWindow();
  w.PageControl->SelectPage(w.TabProfes);
  // The preferences panel is made on the teachers page first, to show that the connections page
  // hides it even when no factory supplies a panel to take its place.
  w.ShowPreferencesPanel();
  ASSERT_NE(FormPref, nullptr);
  w.PageControl->SelectPage(w.TabConex);
  w.ShowConnectionPanel();
  EXPECT_EQ(FormDistriConex, nullptr);
  EXPECT_FALSE(FormPref->Visible());
  EXPECT_EQ(w.LFlex->Caption(), "Flexible");
}

}  // namespace
