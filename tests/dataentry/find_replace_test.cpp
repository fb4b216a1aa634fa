// The find-and-replace dialog on the assignment page: what matches, a
// search that finds nothing, replace all backward, and the dialog kept
// with its texts when it is closed and opened again.
#include <filesystem>
#include <string>
#include <vector>

#include "data_window_fixture.h"
#include "dataentry/form_buscar.h"
#include "kernel/window_services.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"

namespace {

using Strings = std::vector<std::string>;

// The four lines share one group and one teacher, so the subject tells them apart. On the page
// they stand as FIS, LEN, MAT, MAT, not in the order they were added, so record numbers in the
// tests count in that sorted order and differ from the model's indexes.
class FindReplaceTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    AddSubject(0, "MAT");
    AddSubject(1, "FIS");
    AddSubject(2, "LEN");
    AddEntity(Teachers, TeacherCount, 0, "P1");
    AddEntity(Groups, GroupCount, 0, "1A");
    AddLine(0, "MAT", "1A", "P1");
    AddLine(1, "FIS", "1A", "P1");
    AddLine(2, "LEN", "1A", "P1");
    AddLine(3, "MAT", "1A", "P1");
    KeysDirty = 1;
  }
  void TearDown() override {
    // OpenOnAssignments pointed this global at the test's window. It is cleared before the base
    // class tears down, so that no later test finds a pointer to an old window.
    MarcoDatos = nullptr;
    Application->ClearScript();
    DataWindowTest::TearDown();
  }

  // The assignment page with the find dialog open on the column.
  TFormBuscar& OpenOnAssignments(TMarcoDatos& w, const char* field) {
    MarcoDatos = &w;  // the dialog works on the window of the global
    w.PageControl->SelectPage(w.TabAsig);
    // The page and the column are chosen before the dialog is asked for, because the dialog takes
    // its column, and its caption with it, from the grid at that moment.
    w.DBGridAsig->SetSelectedField(field);
    w.MBuscarClick(nullptr);
    return *static_cast<TFormBuscar*>(FormBuscar);
  }

  // Reads by walking the table itself, so the cursor is left at the end. A caller that cares about
  // the current record must position it again afterwards.
  static Strings Column(TDataSet* table, const char* field) {
    Strings values;
    for (table->First(); !table->Eof(); table->Next()) values.push_back(table->FieldByName(field)->AsString());
    return values;
  }
};

// Without the whole-value option a part is enough: "MA" is found in "MAT". With it the same pair
// gives 0. An empty search text matches nothing in the partial mode, but equals an empty value in
// the whole mode. The accented pair checks that ignoring case also covers letters outside ASCII.
TEST_F(FindReplaceTest, TextMatchesFollowsTheCaseAndWholeValueOptions) {
  TMarcoDatos& w = MakeWindow();
  TFormBuscar& f = OpenOnAssignments(w, "ASIG");
  struct Case {
    bool anyCase;
    bool whole;
    const char* value;
    const char* searched;
    int expected;
  } cases[] = {
      {true, false, "Matemáticas", "mat", 1}, {true, false, "xMaTx", "MAT", 1}, {true, false, "FIS", "mat", 0},
      {true, true, "MAT", "MA", 0},           {true, true, "mat", "MAT", 1},    {false, false, "MAT", "mat", 0},
      {false, false, "MAT", "MA", 1},         {true, false, "MAT", "", 0},      {true, true, "", "", 1},
      {true, false, "ÉTICA", "ética", 1},     {false, true, "MAT", "MAT", 1},
  };
  for (const Case& c : cases) {
    f.CBMayoMin->SetChecked(c.anyCase);
    f.CBPalabraCompleta->SetChecked(c.whole);
    EXPECT_EQ(f.TextMatches(SourceText(c.value), SourceText(c.searched)), c.expected)
        << c.value << " / " << c.searched << " any case " << c.anyCase << " whole " << c.whole;
  }
}

// From record 1 the partial, any-case text "at" stops at record 3 and then at record 4, both MAT.
// The later cases search for a text no line holds: forward from 1 the cursor ends on 4, backward
// from 4 it ends on 1, each with one message box.
TEST_F(FindReplaceTest, ASearchThatFindsNothingStopsAtTheEndItWalkedTo) {
  TMarcoDatos& w = MakeWindow();
  TFormBuscar& f = OpenOnAssignments(w, "ASIG");
  TDataSet* lines = w.CurrentDataSet;
  ASSERT_EQ(Column(lines, "ASIG"), (Strings{"FIS", "LEN", "MAT", "MAT"}));
  lines->First();
  f.TextoBuscar->SetText("at");
  f.BBusca->Click();  // the current line is passed over
  EXPECT_EQ(lines->RecNo(), 3);
  f.BBusca->Click();
  EXPECT_EQ(lines->RecNo(), 4);
  EXPECT_EQ(w.DBGridAsig->SelectedFieldName(), "ASIG");
  EXPECT_TRUE(Application->MessageBoxes.empty());
  struct Case {
    int direction;
    int start;
    int endsOn;
  } cases[] = {{0, 1, 4}, {1, 4, 1}};
  for (const Case& c : cases) {
    // Empties the list of recorded boxes, so the count of one below belongs to this search alone.
    Application->ClearScript();
    f.RBDireccion->ClickItem(c.direction);
    f.TextoBuscar->SetText("QUI");
    // MoveBy is relative, so the distance is worked out from the present record: from 4 to a start
    // of 1 it moves by -3.
    lines->MoveBy(c.start - lines->RecNo());
    f.BBusca->Click();
    EXPECT_EQ(lines->RecNo(), c.endsOn) << c.direction;
    ASSERT_EQ(Application->MessageBoxes.size(), 1u);
    EXPECT_EQ(Application->MessageBoxes[0].Text, "Se ha llegado al final de la lista");
    EXPECT_EQ(Application->MessageBoxes[0].Caption, CaptionAttention);
    EXPECT_EQ(Application->MessageBoxes[0].Icon(), 0);
  }
  EXPECT_EQ(Column(lines, "ASIG"), (Strings{"FIS", "LEN", "MAT", "MAT"}));
}

// From the line found, forward or backward: that line when it matches,
// then every matching line it walks to, each posted on the way.
TEST_F(FindReplaceTest, ReplaceAllTakesTheCurrentLineAndTheRestOfItsDirection) {
  const struct {
    int direction, startLine;
    const char* searched;
    Strings after;
    int endsOn;
  } cases[] = {
      {1, 4, "111", {"21", "21", "21", "21"}, 1},
      {0, 2, "111", {"111", "21", "21", "21"}, 4},
      {0, 3, "MAT", {"111", "111", "111", "111"}, 4},  // the current line does not match
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.direction) + " from line " + std::to_string(c.startLine));
    TMarcoDatos& w = MakeWindow();
    TFormBuscar& f = OpenOnAssignments(w, "SESI");
    TDataSet* lines = w.CurrentDataSet;
    // Puts every line back to "111", since the model keeps the replacements of the case before.
    // Moving on with Next posts each edit.
    for (lines->First(); !lines->Eof(); lines->Next()) {
      lines->Edit();
      lines->FieldByName("SESI")->SetAsString("111");
    }
    lines->First();
    lines->MoveBy(c.startLine - 1);
    f.RBDireccion->ClickItem(c.direction);
    f.CBPalabraCompleta->SetChecked(true);
    f.TextoBuscar->SetText(c.searched);
    f.TextoReemplazar->SetText("21");
    f.BReemplazaTodo->Click();
    EXPECT_EQ(lines->RecNo(), c.endsOn);
    EXPECT_TRUE(Application->MessageBoxes.empty());
    lines->First();
    lines->Next();  // posts nothing new: every replacement was posted on the way
    EXPECT_EQ(Column(lines, "SESI"), c.after);
    // The sorted table and the model array have different orders, so each row is matched to its
    // record by ID. This proves that the replacements reached the model and not just the table.
    for (lines->First(); !lines->Eof(); lines->Next()) {
      const int id = lines->FieldByName("ID")->AsInteger();
      EXPECT_EQ(std::string(Assignments[id].Sessions), lines->FieldByName("SESI")->AsString()) << id;
    }
  }
}

TEST_F(FindReplaceTest, ClosingHidesTheDialogAndFindShowsItAgainWithItsTexts) {
  TMarcoDatos& w = MakeWindow();
  TFormBuscar& f = OpenOnAssignments(w, "ASIG");
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.Caption(), "Buscar Asig.");
  EXPECT_EQ(f.FormStyle(), fsStayOnTop);
  f.TextoBuscar->SetText("MAT");
  f.CBPalabraCompleta->SetChecked(true);
#ifdef MIRTAL_SCREENSHOTS
  std::filesystem::create_directories(MIRTAL_SCREENSHOTS);
  EXPECT_TRUE(f.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormBuscar.png"));
#endif
  f.Close();
  EXPECT_FALSE(f.Visible());
  // Closing must only hide the form: the global still points to the same object, which is why the
  // search text and the check box survive until the next opening.
  ASSERT_EQ(FormBuscar, &f);
  w.DBGridAsig->SetSelectedField("NALUM");
  w.MBuscarClick(nullptr);
  EXPECT_EQ(FormBuscar, &f);
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.TextoBuscar->Text(), "MAT");
  EXPECT_TRUE(f.CBPalabraCompleta->Checked());
  // The texts are kept, but the caption is made anew from the column now selected. The expected
  // text goes through SourceText because it holds a character outside ASCII.
  EXPECT_EQ(f.Caption(), SourceText("Buscar Nº Alum"));
  w.PageControl->SelectPage(w.TabProfes);  // a page change hides it
  EXPECT_FALSE(f.Visible());
}

}  // namespace
