// After the assignment check: the filter bar and commands come back, and
// a faulty line lifts every filter of the assignment table so that the
// error list's line numbers match the rows.
#include <string>
#include <vector>

#include "data_window_fixture.h"
#include "kernel/window_services.h"
#include "platform/forms/application.h"

namespace {

using Strings = std::vector<std::string>;

class AssignmentFilterTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    InitApplication();
    Application->Scripted = true;
    AddSubject(0, "MAT");
    AddSubject(1, "FIS");
    AddSubject(2, "LEN");
    AddEntity(Groups, GroupCount, 0, "1A");
    AddEntity(Teachers, TeacherCount, 0, "ANA");
    AddEntity(Teachers, TeacherCount, 1, "LUIS");
    AddLine(0, "MAT", "1A", "ANA");
    AddLine(1, "FIS", "1A", "LUIS");
    AddLine(2, "LEN", "1A", "ANA");
    w = &MakeWindow();
    lines = DataMod->TablaAsig;
    lines->Open();
    lines->SetIndexName("N");
  }

  // The page as the filter bar and the filter dialog leave it.
  void Filter() {
    w->CBProfFiltro->SetText("ANA");
    lines->SetFilter("PROF='ANA'");
    lines->SetFiltered(true);
    w->wwFilterDialogAsig->SetCondition("PROF", "ANA");
    w->wwFilterDialogAsig->Apply();
    w->MFiltro->SetEnabled(false);
    w->Draw3D8->Hide();
  }

  TMarcoDatos* w = nullptr;
  TTable* lines = nullptr;
};

// A connection box that is not a number is refused with a message and the
// filter stays as it was.
TEST_F(AssignmentFilterTest, AConnectionThatIsNoNumberLeavesTheFilter) {
  w->PageControl->SelectPage(w->TabAsig);
  w->CBProfFiltro->SetText("ANA");
  w->CBFiltroChange(w->CBProfFiltro);
  ASSERT_EQ(lines->Filter(), "PROF='ANA'");
  for (const char* typed : {"abc", "8x", " 1 2 "}) {
    HeadlessKernelWindow().Clear();
    w->CBConexFiltro->SetText(typed);
    w->CBFiltroChange(w->CBConexFiltro);
    ASSERT_EQ(HeadlessKernelWindow().Boxes.size(), 1u) << typed;
    EXPECT_NE(HeadlessKernelWindow().Boxes[0].Text.find("no es un n"), std::string::npos) << typed;
    EXPECT_TRUE(lines->Filtered()) << typed;
    EXPECT_EQ(lines->Filter(), "PROF='ANA'") << typed;
    EXPECT_EQ(Column(*lines, "ASIG"), (Strings{"LEN", "MAT"})) << typed;
  }
}

// The bar keeps its place: the rows under it never move after a check.
TEST_F(AssignmentFilterTest, WithoutFaultsTheFilterAndTheBarStay) {
  Filter();
  w->CurrentDataSet = lines;
  DataEntryLink()->AfterAssignmentChecks(false);
  EXPECT_FALSE(w->Draw3D8->Visible());  // the dialog's condition holds
  EXPECT_TRUE(w->Draw3D8->Enabled());
  EXPECT_TRUE(w->MFiltro->Enabled());
  EXPECT_EQ(w->CBProfFiltro->Text(), "ANA");
  EXPECT_TRUE(lines->Filtered());
  EXPECT_EQ(Column(*lines, "ASIG"), (Strings{"MAT", "LEN"}));
}

// On the assignment page itself the filter goes only when the table is
// filtered; beside an entity it always goes, and that page stays current.
TEST_F(AssignmentFilterTest, AFaultyLineShowsEveryLineInSubjectOrder) {
  for (bool onAssignmentPage : {true, false}) {
    SCOPED_TRACE(onAssignmentPage);
    Filter();
    TDataSet* current = onAssignmentPage ? lines : DataMod->TablaAsigEstruct;
    w->CurrentDataSet = current;
    DataEntryLink()->AfterAssignmentChecks(true);
    EXPECT_EQ(w->CurrentDataSet, current);
    EXPECT_EQ(w->CBProfFiltro->Text(), "");  // no filter of the bar holds
    EXPECT_TRUE(w->Draw3D8->Visible());  // the dialog's condition is gone
    EXPECT_TRUE(w->Draw3D8->Enabled());
    EXPECT_FALSE(w->MFiltro->Enabled());
    EXPECT_EQ(w->wwFilterDialogAsig->ConditionCount(), 0);
    EXPECT_FALSE(lines->Filtered());
    EXPECT_EQ(Column(*lines, "ASIG"), (Strings{"FIS", "LEN", "MAT"}));
    EXPECT_EQ(Column(*lines, "N2"), (Strings{"1", "2", "3"}));
    lines->SetIndexName("N");
  }
}

// An unfiltered assignment page is left in its order; the bar shows no
// filter, as none holds.
TEST_F(AssignmentFilterTest, AnUnfilteredAssignmentPageKeepsItsOrder) {
  w->CurrentDataSet = lines;
  w->CBAsigFiltro->SetText("X");
  DataEntryLink()->AfterAssignmentChecks(true);
  EXPECT_EQ(w->CBAsigFiltro->Text(), "");
  EXPECT_TRUE(w->Draw3D8->Visible());
  EXPECT_TRUE(w->Draw3D8->Enabled());
  EXPECT_TRUE(w->MFiltro->Enabled());
  EXPECT_EQ(Column(*lines, "ASIG"), (Strings{"MAT", "FIS", "LEN"}));
}

// A change of the bar while a line is faulty lists the errors from the
// first and leaves the bar usable: once the line is sound, the next change
// filters.
TEST_F(AssignmentFilterTest, TheBarStaysUsableWhileALineIsFaulty) {
  w->PageControl->SelectPage(w->TabAsig);
  Copy(Assignments[1].GroupCode, 5, "9Z");
  KeysDirty = 1;
  w->CBProfFiltro->SetText("ANA");
  w->CBFiltroChange(w->CBProfFiltro);
  ASSERT_EQ(HasAssignmentErrors, 1);
  EXPECT_FALSE(lines->Filtered());
  EXPECT_TRUE(w->Draw3D8->Visible());
  EXPECT_TRUE(w->Draw3D8->Enabled());
  TTable* errors = DataMod->TablaErrores;
  ASSERT_GE(errors->RecordCount(), 2);
  EXPECT_EQ(errors->RecNo(), 1);  // the list opens at its heading

  Copy(Assignments[1].GroupCode, 5, "1A");
  KeysDirty = 1;
  w->CBProfFiltro->SetText("ANA");
  w->CBFiltroChange(w->CBProfFiltro);
  EXPECT_EQ(HasAssignmentErrors, 0);
  EXPECT_TRUE(lines->Filtered());
  EXPECT_EQ(lines->Filter(), "PROF='ANA'");
}

// The filter dialog's rows hide lines as the bar's do: a faulty line lifts
// them too, though the table's own filter is off.
TEST_F(AssignmentFilterTest, AFaultyLineLiftsTheDialogsFilterAlone) {
  w->CurrentDataSet = lines;
  w->wwFilterDialogAsig->SetCondition("PROF", "ANA");
  w->wwFilterDialogAsig->Apply();
  ASSERT_EQ(lines->RecordCount(), 2);
  DataEntryLink()->AfterAssignmentChecks(true);
  EXPECT_EQ(w->wwFilterDialogAsig->ConditionCount(), 0);
  EXPECT_EQ(Column(*lines, "N2"), (Strings{"1", "2", "3"}));
}

TEST_F(AssignmentFilterTest, TheChecksCanBringTheTeacherAssignmentPageBack) {
  w->TabAsigProf->SetTabVisible(false);
  DataEntryLink()->ShowTeacherAssignmentPage();
  EXPECT_TRUE(w->TabAsigProf->TabVisible());
}

}  // namespace
