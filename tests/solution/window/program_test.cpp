// The solution windows in the whole program on the generated sample
// school: up to ten, the docked one first; a closed slot is reused and
// MarcoSoluc never names a freed window; a lesson dragged to another time;
// the views as the user sees them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kernel/field_text.h"
#include "kernel/rings.h"
#include "platform/forms/real_input/real_input.h"
#include "storage/data_entry_state.h"
#include "solution/manual_placement.h"
#include "solution/window/cell_work.h"
#include "solution/window/form_info_sesion.h"
#include "solution_window_fixture.h"

namespace {

using ProgramWindowsTest = SolutionWindowTest;

TEST_F(ProgramWindowsTest, TenWindowsAtMostTheDockedOneFirstAndAClosedSlotReused) {
  TMarcoSoluc& docked = OpenGeneratedSample();
  EXPECT_EQ(docked.Name, "MarcoSoluc");
  EXPECT_EQ(docked.Parent(), main->PanelSol);
  EXPECT_EQ(MarcoSoluc, &docked);
  for (int i = 1; i <= 10; ++i) main->MMarcoSolucionesClick(nullptr);  // the tenth is refused
  for (int slot = 0; slot < 10; ++slot) ASSERT_NE(Window(slot), nullptr) << slot;
  EXPECT_EQ(Window(3)->Name, "MarcoSoluc_3");
  EXPECT_EQ(Window(9)->Parent(), nullptr);  // floating
  int windows = 0;
  for (int i = 0; i < main->ComponentCount(); ++i) windows += dynamic_cast<TMarcoSoluc*>(main->Components(i)) != nullptr;
  EXPECT_EQ(windows, 10);

  TMarcoSoluc* third = Window(3);
  MarcoSoluc = third;
  third->Close();
  EXPECT_EQ(main->SolutionSlotInUse[3], 0);
  EXPECT_EQ(ListaMarcoSoluc[3], nullptr);
  EXPECT_EQ(MarcoSoluc, &docked);  // slot 0 in use
  Application->ProcessMessages();  // the closed window is freed
  main->MMarcoSolucionesClick(nullptr);
  ASSERT_NE(Window(3), nullptr);
  EXPECT_EQ(MarcoSoluc, Window(3));
}

// Soluciones > Nuevo marco de Soluciones: each floating window opens clear
// of those open, wherever the person moved them; none hides another.
TEST_F(ProgramWindowsTest, FloatingWindowsOpenClearOfEachOther) {
  OpenGeneratedSample();
  ShowForInput(*main);
  const auto newWindow = [&](int slot) {
    ShowForInput(*main);
    RealKey('S', ssAlt);
    ASSERT_EQ(RealOpenMenu(), "&Soluciones");
    RealKey('S');
    ASSERT_NE(Window(slot), nullptr);
  };
  const auto clear = [](const TMarcoSoluc& a, const TMarcoSoluc& b) {
    return std::abs(a.Left() - b.Left()) >= 24 || std::abs(a.Top() - b.Top()) >= 24;
  };
  newWindow(1);
  newWindow(2);
  EXPECT_TRUE(clear(*Window(1), *Window(2)));
  RealMove(*Window(1), Window(1)->Left() + 48, Window(1)->Top() + 48);
  newWindow(3);
  for (int a = 1; a <= 3; ++a)
    for (int b = a + 1; b <= 3; ++b) EXPECT_TRUE(clear(*Window(a), *Window(b))) << a << " and " << b;
}

// A new window's activation rebuilds the sessions of a timetable read
// from its file; a view waiting to be painted may be painted in the middle
// of the rebuild, with the week half built: it is painted again after it.
TEST_F(ProgramWindowsTest, AViewPaintedDuringARebuildIsPaintedAgainAfterIt) {
  TMarcoSoluc& docked = OpenGeneratedSample();
  ShowForInput(*main);
  const int autoReorganize = AutoReorganize;
  AutoReorganize = 1;
  SessionsInStep = 0;
  main->MMarcoSolucionesClick(nullptr);  // a first rebuild numbers the sessions as a rebuild does
  ProcessInput();
  SessionsInStep = 0;  // as after reading the file: the rebuild changes no record
  int lastPaint = -1;  // SessionsInStep when a cell of the docked week was painted last
  const TDrawCellEvent draw = docked.DrawGridProf->OnDrawCell;
  docked.DrawGridProf->OnDrawCell = [&](TComponent* s, int c, int r, TRect rect, TGridDrawState state) {
    lastPaint = SessionsInStep;
    draw(s, c, r, rect, state);
  };
  ShowForInput(*main);
  docked.DrawGridProf->Invalidate();  // the docked week waits to be painted
  RealKey('S', ssAlt);
  ASSERT_EQ(RealOpenMenu(), "&Soluciones");
  RealKey('S');
  ProcessInput();
  AutoReorganize = autoReorganize;
  ASSERT_NE(Window(2), nullptr);
  EXPECT_EQ(SessionsInStep, 1) << "the sessions were rebuilt";
  EXPECT_EQ(lastPaint, 1) << "the docked week was painted last after the rebuild";
}

TEST_F(ProgramWindowsTest, AnOverviewInAnyWindowRebuildsTheSharedRowList) {
  TMarcoSoluc& docked = OpenGeneratedSample();
  main->MMarcoSolucionesClick(nullptr);
  TMarcoSoluc* floating = Window(1);
  docked.PageControl->SelectPage(docked.TabProfes);
  EXPECT_EQ(RowListCount, TeacherCount);
  EXPECT_EQ(docked.DrawGridProfes->RowCount(), TeacherCount + 1);
  floating->PageControl->SelectPage(floating->TabGrupos);
  EXPECT_EQ(RowListCount, GroupCount);
  // The list follows the table's order: the teachers' index by name.
  docked.TablaProf->SetIndexName("ABREV");
  docked.PageControl->SelectPage(docked.TabProfe);
  docked.PageControl->SelectPage(docked.TabProfes);
  ASSERT_GE(RowListCount, 2);
  for (int r = 1; r < RowListCount; ++r)
    EXPECT_LE(std::string(Teachers[RowList[r - 1]].Abbrev), std::string(Teachers[RowList[r]].Abbrev)) << r;
}

// The pressed cell and the released one are found by the mouse; the ring
// goes to the released time when its rules allow (the report, when shown,
// is accepted), else it stays where it was.
TEST_F(ProgramWindowsTest, ALessonDraggedToAnotherHourMovesThereOrStays) {
  TMarcoSoluc& w = OpenGeneratedSample();
  main->SetBounds(0, 0, 1200, 900);
  main->LayoutClick(main->SBLayout3);
  PlacementReportDialog = [](const TPlacementReport&) { return 1; };
  TDrawGrid* grid = w.DrawGridProf;
  const int* week = GridOf(Teachers[w.CurrentRow]);
  int from = -1;
  for (int slot = 0; slot < DayCount * HourCount * 2 && from < 0; slot += 2)
    if (week[slot] >= 0 && Sessions[week[slot]].Start == slot) from = slot;
  ASSERT_GE(from, 0);
  const int session = week[from];
  const auto cell = [&](int slot) { return grid->CellRect(slot / (HourCount * 2) + 1, slot % (HourCount * 2) / 2 + 1); };
  bool moved = false;
  for (int to = 0; to < DayCount * HourCount * 2 && !moved; to += 2) {
    if (week[to] >= 0 || cell(to).Width() == 0) continue;
    DispatchMouse(grid, maDown, cell(from).Left + 3, cell(from).Top + 3);
    EXPECT_EQ(DragSourceSession, session);
    EXPECT_EQ(w.DragState, 1);
    DispatchMouse(grid, maMove, cell(to).Left + 3, cell(to).Top + 3, mbLeft, ssLeft);
    DispatchMouse(grid, maUp, cell(to).Left + 3, cell(to).Top + 3);
    EXPECT_EQ(w.DragState, 0);
    moved = Sessions[session].Start == to;
    if (!moved) {
      EXPECT_EQ(Sessions[session].Start, from) << to;
    }
  }
  EXPECT_TRUE(moved);
  PlacementReportDialog = nullptr;
}

// The "*" row of undetermined teachers or rooms stands for no one: the
// views take the next real row (the prior one when it is the last), and
// the overviews leave it out.
TEST_F(ProgramWindowsTest, ThePlaceholderRowIsPassedOverAndLeftOutOfTheOverviews) {
  TMarcoSoluc& w = OpenGeneratedSample();
  struct TCase {
    TTable* table;
    TEntityRec* rows;
    int count;
    TTabSheet* single;
    TTabSheet* overview;
  };
  const std::vector<TCase> cases = {{w.TablaProf, Teachers, TeacherCount, w.TabProfe, w.TabProfes},
                                    {w.TablaAula, Rooms, RoomCount, w.TabAula, w.TabAulas}};
  for (const TCase& c : cases) {
    w.PageControl->SelectPage(c.single);
    c.table->SetIndexName("");
    const bool appended = !c.table->Locate("ABREV", {TValue("*")});
    if (appended) {
      c.table->Append();
      c.table->FieldByName("ABREV")->SetAsString("*");
      c.table->FieldByName("ID")->SetAsInteger(1);  // an index the list would take
      c.table->Post();
    }
    const auto rowOf = [&](const std::string& abbrev) {
      for (int i = 0; i < c.count; ++i)
        if (abbrev == c.rows[i].Abbrev) return i;
      return -1;
    };
    const auto shown = [&] { return c.table->FieldByName("ABREV")->AsString(); };
    c.table->Locate("ABREV", {TValue("*")});
    EXPECT_NE(shown(), "*") << c.single->Name;
    EXPECT_EQ(w.CurrentRow, rowOf(shown())) << c.single->Name;
    if (appended) {  // the last row: the one before it
      c.table->Last();
      c.table->Prior();
      const std::string before = shown();
      c.table->First();
      c.table->Last();
      EXPECT_EQ(shown(), before) << c.single->Name;
    }
    w.PageControl->SelectPage(c.overview);
    EXPECT_EQ(RowListCount, c.count) << c.overview->Name;
  }
}

TEST_F(ProgramWindowsTest, ThePopupOffersTheEditsOnlyOnASolutionWithoutErrors) {
  TMarcoSoluc& w = OpenGeneratedSample();
  struct TCase {
    unsigned char solution;
    int errors;
    bool edits;
  };
  for (const TCase& c : std::vector<TCase>{{1, 0, true}, {0, 0, false}, {1, 1, false}}) {
    SolutionExists = c.solution;
    HasErrors = c.errors;
    w.PopupMenuSol->Popup(0, 0);
    for (TMenuItem* item : {w.MQuitar, w.MPoner, w.MFijar, w.MPermutar, w.MConfigurarcelda, w.MMoverGenerar})
      EXPECT_EQ(item->Enabled(), c.edits) << item->Name << " " << int(c.solution) << c.errors;
    EXPECT_TRUE(w.MCopiar->Enabled());
    EXPECT_TRUE(w.MAsistenteMoverGenerar2->Enabled());
  }
  HasErrors = 0;
}

// The summary goes to the docked window's row, or to the floating window
// that was activated last; a page without a timetable leaves it as it was.
TEST_F(ProgramWindowsTest, TheSummaryFollowsTheLastActiveWindow) {
  TMarcoSoluc& docked = OpenGeneratedSample();
  TLabel* label = MakeSessionPanel()->labHoras;
  main->MMarcoSolucionesClick(nullptr);
  main->MMarcoSolucionesClick(nullptr);
  TMarcoSoluc* one = Window(1);
  TMarcoSoluc* two = Window(2);
  docked.TablaProf->First();
  one->TablaProf->First();
  one->TablaProf->Next();
  two->PageControl->SelectPage(two->TabGrupo);
  const auto teacherName = [](int t) { return std::string(FieldText(Teachers[t].Name).c_str()); };
  one->Activate();
  docked.UpdateSummaryLine();
  EXPECT_NE(label->Caption().find(teacherName(one->CurrentRow)), std::string::npos);
  two->Activate();
  docked.UpdateSummaryLine();
  EXPECT_NE(label->Caption().find(FieldText(Groups[two->CurrentRow].Abbrev).c_str()), std::string::npos);
  two->PageControl->SelectPage(two->TabComent);
  const std::string kept = label->Caption();
  docked.UpdateSummaryLine();
  EXPECT_EQ(label->Caption(), kept);
  two->Close();
  one->Close();
  Application->ProcessMessages();
  docked.UpdateSummaryLine();
  EXPECT_NE(label->Caption().find(teacherName(docked.CurrentRow)), std::string::npos);
}

// The data window moves the solution window to its teacher without the
// solution window taking the focus or moving the data window back.
TEST_F(ProgramWindowsTest, TheWindowFollowsAnEntityOfTheDataWindow) {
  TMarcoSoluc& w = OpenGeneratedSample();
  const std::string abbrev = FieldText(Teachers[2].Abbrev).c_str();
  w.FollowEntity(ekTeacher, abbrev);
  EXPECT_EQ(w.CurrentRow, 2);
  EXPECT_EQ(w.TablaProf->FieldByName("ABREV")->AsString(), abbrev);
  EXPECT_EQ(DataMod->Syncing, 0);
}

TEST_F(ProgramWindowsTest, ADoubleClickMakesTheNextPressNoDrag) {
  TMarcoSoluc& w = OpenGeneratedSample();
  main->SetBounds(0, 0, 1200, 900);
  main->LayoutClick(main->SBLayout3);
  const TRect cell = w.DrawGridProf->CellRect(2, 2);
  // A double click comes after the press and release of its first click.
  DispatchMouse(w.DrawGridProf, maDown, cell.Left + 3, cell.Top + 3);
  DispatchMouse(w.DrawGridProf, maUp, cell.Left + 3, cell.Top + 3);
  DispatchMouse(w.DrawGridProf, maDblClick, cell.Left + 3, cell.Top + 3);
  EXPECT_EQ(w.DragState, -1);
  DispatchMouse(w.DrawGridProf, maDown, cell.Left + 3, cell.Top + 3);
  EXPECT_EQ(w.DragState, 0);
  DispatchMouse(w.DrawGridProf, maDown, cell.Left + 3, cell.Top + 3);
  EXPECT_EQ(w.DragState, 1);
  DispatchMouse(w.DrawGridProf, maUp, cell.Left + 3, cell.Top + 3);  // the same cell: no move
  EXPECT_EQ(w.DragState, 0);
}

TEST_F(ProgramWindowsTest, Screenshots) {
  TMarcoSoluc& w = OpenGeneratedSample();
  main->SetBounds(0, 0, 1200, 800);
  main->LayoutClick(main->SBLayout3);
  w.TablaProf->Next();
  EXPECT_TRUE(main->SaveScreenshot(Screenshots() + "/TMainForm-soluciones.png"));
  main->MMarcoSolucionesClick(nullptr);
  TMarcoSoluc* floating = Window(1);
  ASSERT_NE(floating, nullptr);
  floating->SetBounds(0, 0, 1000, 560);
  floating->TablaProf->Next();
  EXPECT_TRUE(floating->SaveScreenshot(Screenshots() + "/TMarcoSoluc.png"));
  floating->PageControl->SelectPage(floating->TabProfes);
  EXPECT_TRUE(floating->SaveScreenshot(Screenshots() + "/TMarcoSoluc-profes.png"));
  floating->PageControl->SelectPage(floating->TabAula);
  EXPECT_TRUE(floating->SaveScreenshot(Screenshots() + "/TMarcoSoluc-aula.png"));
  // Half-hour mode with a fixed and a marked lesson of the teacher.
  const int saved = HalfHourMode;
  HalfHourMode = 1;
  floating->PageControl->SelectPage(floating->TabProfe);
  const int* grid = GridOf(Teachers[floating->CurrentRow]);
  int flagged = 0;
  for (int slot = 0; slot < SlotsPerWeek && flagged < 2; ++slot)
    if (grid[slot] >= 0 && Sessions[grid[slot]].Start == slot) Sessions[grid[slot]].Flags = ++flagged;
  floating->GridLayout(floating->ActiveGrid, *floating->Layout);
  EXPECT_TRUE(floating->SaveScreenshot(Screenshots() + "/TMarcoSoluc-medias.png"));
  HalfHourMode = saved;
}

}  // namespace
