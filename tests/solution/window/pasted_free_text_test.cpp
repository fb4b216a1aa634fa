// A teacher's free text copied in the session panel and pasted with Ctrl+V
// into another row's week, in the docked window and in a floating one, at
// an hour where the first teacher has a lesson: the text is the row's
// alone, and the first teacher's lesson stays where it was, in the model
// and in the file saved.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generation/window/form_informe.h"
#include "kernel/field_text.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/text/cp1252.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/shown_hours.h"
#include "solution/window/form_info_sesion.h"
#include "storage/project_file.h"
#include "solution_window_fixture.h"

namespace {

const std::string Line1 = Utf8ToCp1252("Reunión");
const std::string Line2 = "Dpto. Lengua";

class PastedFreeTextTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    docked = &OpenSampleForClicks();
    // The docked week wide enough to show its navigator's ">".
    main->PanelInfo->SetWidth(240);
    ShowForInput(*main);
    teacher = docked->CurrentRow;
    const int* week = GridOf(Teachers[teacher]);
    for (int at = 0; at < WeekSlots() && textSlot < 0; at += 2)
      if (week[at] < 0) textSlot = at;
    ASSERT_GE(textSlot, 0);
    Application->OnModalShow = [this](TForm& form) {
      auto* report = dynamic_cast<TFormInforme*>(&form);
      if (!report) return;
      reportLines.insert(reportLines.end(), report->Lines.begin(), report->Lines.end());
      RealClick(*report->BPoner);
    };
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    SolutionWindowTest::TearDown();
  }

  static int WeekSlots() { return DayCount * HourCount * 2; }

  // The first teacher's text at its empty cell.
  void PutTeachersText() {
    const int text = NewFreeText();
    FreeTexts[text] = {static_cast<int16_t>(textSlot), {}, teacher, NoneId, NoneId, {}, {}};
    std::strcpy(FreeTexts[text].Lines[0], Line1.c_str());
    std::strcpy(FreeTexts[text].Lines[1], Line2.c_str());
  }

  // The window made the active one, as a click in it makes it.
  void Activate(TMarcoSoluc& window) {
    Application->Scripted = false;
    ShowForInput(window.Parent() ? *main : static_cast<TForm&>(window));
    Application->Scripted = true;
  }
  void ClickSlot(TMarcoSoluc& window, int slot) {
    const int col = slot / (HourCount * 2) + 1;
    const int row = slot % (HourCount * 2) / 2 - ShownHours(*window.Layout).First + 2;
    window.ActiveGrid->SetTopRow(row);
    window.ActiveGrid->SetLeftCol(col);
    ProcessInput();
    ASSERT_TRUE(RealClickCell(*window.ActiveGrid, col, row)) << slot;
  }

  // The text's cell clicked in the docked teacher's week and "Copiar" of
  // the panel's free-text page pressed.
  void CopyText() {
    Activate(*docked);
    ClickSlot(*docked, textSlot);
    TFormInfoSesion& panel = *SessionPanel();
    ASSERT_EQ(panel.PageControl->ActivePage(), panel.TabTextoLibre);
    RealClick(*panel.BCopiarTexto);
  }

  // The window turned to the next teacher with its navigator, or to the
  // page of its first group or room by the page's tab.
  void ShowTarget(TMarcoSoluc& window, char kind) {
    Activate(window);
    if (kind == 'T') {
      RealClick(*window.wwDBNavigatorProf->Button(nbNext));
    } else {
      ASSERT_TRUE(RealClickTab(*window.PageControl, kind == 'G' ? *window.TabGrupo : *window.TabAula));
    }
    ProcessInput();
    ASSERT_FALSE(window.Rows == Teachers && window.CurrentRow == teacher);
  }

  // A lesson of the first teacher that starts at an hour where the row in
  // view has nothing and takes no part.
  void ChooseLesson(const TMarcoSoluc& window) {
    const int* week = GridOf(Teachers[teacher]);
    for (int at = 0; at < WeekSlots() && lesson < 0; at += 2) {
      const int s = week[at];
      if (s < 0 || Sessions[s].Start != at || Sessions[s].Flags & 1) continue;
      if (CellSession(window.Rows, window.CurrentRow, at / (HourCount * 2), at % (HourCount * 2)) >= 0) continue;
      if (FindFreeText(at / (HourCount * 2), at % (HourCount * 2), window.Rows, window.CurrentRow) >= 0) continue;
      lesson = s;
      slot = at;
    }
    ASSERT_GE(lesson, 0);
  }

  // The pasted text at the row's cell, attached to the row alone.
  void ExpectTextOfTheRow(const TEntityRec* rows, int row) {
    const int text = FindFreeText(slot / (HourCount * 2), slot % (HourCount * 2), rows, row);
    ASSERT_GE(text, 0);
    const TFreeTextRec& f = FreeTexts[text];
    EXPECT_EQ(f.Teacher, rows == Teachers ? row : NoneId);
    EXPECT_EQ(f.Group, rows == Groups ? row : NoneId);
    EXPECT_EQ(f.Room, rows == Rooms ? row : NoneId);
    EXPECT_TRUE(FieldIs(f.Lines[0], Line1.c_str()));
    EXPECT_TRUE(FieldIs(f.Lines[1], Line2.c_str()));
  }

  TMarcoSoluc* docked = nullptr;
  int teacher = -1;
  int textSlot = -1;
  int lesson = -1;
  int slot = -1;
  std::vector<std::string> reportLines;
};

// The text typed in the panel's "Texto libre" page on an empty cell and
// put there, dragged to another empty cell of the week, copied there and
// pasted into the next teacher's week.
TEST_F(PastedFreeTextTest, ATextTypedAndDraggedIsPastedWhole) {
  const int* week = GridOf(Teachers[teacher]);
  int typedSlot = -1;
  for (int at = textSlot + 2; at < WeekSlots() && typedSlot < 0; at += 2)
    if (week[at] < 0) typedSlot = at;
  ASSERT_GE(typedSlot, 0);
  Activate(*docked);
  ClickSlot(*docked, typedSlot);
  TFormInfoSesion& panel = *SessionPanel();
  ASSERT_TRUE(RealClickTab(*panel.PageControl, *panel.TabTextoLibre));
  for (int i = 0; i < 2; ++i) {
    RealClick(*panel.DBLookupComboDlgTexto[i]);
    RealType(Cp1252ToUtf8(i == 0 ? Line1 : Line2));
  }
  RealClick(*panel.BPonerTexto);
  ASSERT_GE(FindFreeText(typedSlot / (HourCount * 2), typedSlot % (HourCount * 2), Teachers, teacher), 0);

  TDrawGrid& grid = *docked->ActiveGrid;
  grid.SetTopRow(1);
  grid.SetLeftCol(1);
  ProcessInput();
  const int first = ShownHours(*docked->Layout).First;
  const auto centre = [&](int at) {
    const TRect cell = grid.CellRect(at / (HourCount * 2) + 1, at % (HourCount * 2) / 2 - first + 2);
    return TPoint{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
  };
  const TPoint from = centre(typedSlot), to = centre(textSlot);
  ASSERT_GT(to.X, 0);
  RealDrag(grid, from.X, from.Y, to.X, to.Y);
  ASSERT_GE(FindFreeText(textSlot / (HourCount * 2), textSlot % (HourCount * 2), Teachers, teacher), 0);

  CopyText();
  ShowTarget(*docked, 'T');
  ChooseLesson(*docked);
  const int row = docked->CurrentRow;
  ClickSlot(*docked, slot);
  RealKey('V', ssCtrl);
  EXPECT_EQ(Sessions[lesson].Start, slot);
  ExpectTextOfTheRow(Teachers, row);
  // The panel shows the pasted text, then leaves it for another cell.
  ClickSlot(*docked, slot);
  ClickSlot(*docked, textSlot);
  ExpectTextOfTheRow(Teachers, row);
  main->MSalvarDatosClick(nullptr);
  ASSERT_EQ(ReadDataFile(CurrentDataPath.c_str(), false), 1);
  ExpectTextOfTheRow(Teachers, row);
}

struct TPasteCase {
  const char* name;
  bool floating;
  char kind;  // the row pasted into: T, G or R
};

class PastedFreeTextCaseTest : public PastedFreeTextTest, public ::testing::WithParamInterface<TPasteCase> {};

TEST_P(PastedFreeTextCaseTest, TheTextIsTheRowsAndTheCopiedTeachersLessonStays) {
  const TPasteCase& c = GetParam();
  PutTeachersText();
  CopyText();
  TMarcoSoluc* target = docked;
  if (c.floating) {
    main->MMarcoSolucionesClick(main.get());
    target = Window(1);
    ASSERT_NE(target, nullptr);
    target->SetBounds(200, 150, 560, 420);
  }
  ShowTarget(*target, c.kind);
  ChooseLesson(*target);
  const TEntityRec* rows = target->Rows;
  const int row = target->CurrentRow;
  ClickSlot(*target, slot);
  RealKey('V', ssCtrl);

  for (const std::string& line : reportLines) EXPECT_EQ(line.find("desplazar"), std::string::npos) << line;
  EXPECT_EQ(Sessions[lesson].Start, slot);
  ExpectTextOfTheRow(rows, row);
  EXPECT_GE(FindFreeText(textSlot / (HourCount * 2), textSlot % (HourCount * 2), Teachers, teacher), 0);

  main->MSalvarDatosClick(nullptr);
  ASSERT_EQ(ReadDataFile(CurrentDataPath.c_str(), false), 1);
  EXPECT_EQ(Sessions[lesson].Start, slot);
  ExpectTextOfTheRow(rows, row);
}

INSTANTIATE_TEST_SUITE_P(Pastes, PastedFreeTextCaseTest,
                         ::testing::Values(TPasteCase{"DockedTeacher", false, 'T'},
                                           TPasteCase{"DockedGroup", false, 'G'},
                                           TPasteCase{"DockedRoom", false, 'R'},
                                           TPasteCase{"FloatingTeacher", true, 'T'},
                                           TPasteCase{"FloatingGroup", true, 'G'},
                                           TPasteCase{"FloatingRoom", true, 'R'}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
