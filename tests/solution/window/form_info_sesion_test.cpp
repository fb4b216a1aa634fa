// The session information panel beside the generated sample school: a
// click on a timetable cell shows it with the cell's session or free text,
// and its buttons cut, paste, reassign, search and place free texts; the
// timetable checker checks the grids after every change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "generation/timetable_check.h"
#include "kernel/field_text.h"
#include "kernel/rings.h"
#include "platform/core/message_box.h"
#include "solution/cell_edits.h"
#include "solution/distribution_grid.h"
#include "solution/free_text_lookup.h"
#include "solution/manual_placement.h"
#include "solution/placement_rules.h"
#include "solution/ring_moves.h"
#include "solution/row_stats.h"
#include "solution/selection.h"
#include "solution/window/form_buscar_sesion.h"
#include "solution/window/form_info_sesion.h"
#include "solution_window_fixture.h"

namespace {

// Drives the session panel as a user would: a click on a cell of the teacher grid docks the panel,
// its buttons act, and the tests read the result from the session records, the teachers' week
// grids and the controls. The panel and the solution window share PanelSession (the session in the
// panel) and SelectedSession (the stored one, waiting to be placed), where -1 means none; free
// texts have a parallel pair. The panel pointer p is null until a test has clicked a cell and
// taken SessionPanel(). Slots count half hours through the week, so an hour takes two of them.
class InfoSesionTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleLaidOut();
    grid = w->DrawGridProf;
    // The focus enters the window once, as the user's first click would.
    grid->SetFocus();
    // Stands in for the placement report's dialog, so that no placement waits for a user. It reads
    // answer through this at each call, so a test can change the reply halfway, and reports tells
    // whether a placement got as far as reporting.
    PlacementReportDialog = [this](const TPlacementReport&) {
      ++reports;
      return answer;
    };
  }
  // The report handler holds a pointer to this fixture, so it is removed before the fixture goes
  // away.
  void TearDown() override {
    PlacementReportDialog = nullptr;
    SolutionWindowTest::TearDown();
  }

  // The week is looked up again at each call because CurrentRow moves when the view follows
  // another teacher. An entry is a session index, or negative where no session lies; a free text
  // leaves it negative too.
  const int* Week() const { return GridOf(Teachers[w->CurrentRow]); }
  static int DaySlots() { return HourCount * 2; }
  // A press and release on the upper half of the teacher view's cell.
  void Click(int slot) {
    // Column 0 and row 0 are headings, hence the two +1. With 10 hours a day, slot 44 is day 2,
    // half hour 4, hour 2, so the click goes to column 3, row 3. Three pixels from the corner stay
    // in the upper half, which stands for the hour's first slot.
    const TRect r = grid->CellRect(slot / DaySlots() + 1, slot % DaySlots() / 2 + 1);
    DispatchMouse(grid, maDown, r.Left + 3, r.Top + 3);
    DispatchMouse(grid, maUp, r.Left + 3, r.Top + 3);
  }
  // The first slot of the week matching the test, from slot `from` on.
  template <class Test>
  int FindSlot(Test test, int from = 0) const {
    // Steps of two visit just the first half of each hour, the one Click can reach.
    for (int slot = from; slot < DayCount * DaySlots(); slot += 2)
      if (test(slot)) return slot;
    return -1;
  }
  int EmptySlot() const {
    // A negative week entry alone doesn't prove the cell empty, since free texts are kept in their
    // own records; both are asked.
    return FindSlot([&](int slot) { return Week()[slot] < 0 && FindFreeText(slot / DaySlots(), slot % DaySlots(), Teachers, w->CurrentRow) < 0; });
  }
  // A slot where a single-unit lesson of the teacher starts.
  int SingleLessonSlot() const {
    // Start == slot rules out the later hours of a longer lesson. With one unit, no connection of
    // either kind and a fixed teacher, cutting or pasting the session concerns one cell and one
    // teacher, which keeps the expectations simple.
    return FindSlot([&](int slot) {
      const int s = Week()[slot];
      return s >= 0 && Sessions[s].Start == slot && Sessions[s].UnitCount == 1 && Sessions[s].Connection == NoneId &&
             Sessions[s].FlexConnection == NoneId && Sessions[s].Teacher < ChooseId;
    });
  }
  void GoToTeacher(int teacher) {
    // The view is led by the abbreviation, so the row it lands on is checked before Week() and
    // Click rely on it.
    w->FollowEntity(ekTeacher, FieldText(Teachers[teacher].Abbrev).c_str());
    ASSERT_EQ(w->CurrentRow, teacher);
  }
  // Names of the panel's enabled buttons, in a fixed order.
  std::string EnabledButtons() const {
    std::string names;
    // The search button is left out of the names, so the expected strings say nothing about it.
    for (TShapeButton* b : {p->BLimpiar, p->BBuscaSesion, p->BDisgregar, p->BCopiar, p->BQuitar, p->BPoner, p->BEditar})
      if (b->Enabled() && b != p->BBuscaSesion) names += (names.empty() ? "" : " ") + b->Name;
    return names;
  }
  // A teacher other than the view's, free and available at the slot's
  // hour, or (busy) one who teaches then; -1 none.
  int OtherTeacherAt(int slot, bool busy) const {
    for (int t = 0; t < TeacherCount; ++t) {
      const int* g = GridOf(Teachers[t]);
      if (t == w->CurrentRow || !g) continue;
      bool free = true;
      // Free means that both halves of the hour hold no session and that both availability marks
      // lie below 'p'. The cast keeps marks above 127 from comparing as negative and passing. A
      // busy teacher needs only a session in the first half, whatever the availability.
      for (int k = 0; free && k < 2; ++k)
        free = g[slot + k] < 0 && static_cast<unsigned char>(Teachers[t].Availability[slot + k]) < 'p';
      if (busy ? g[slot] >= 0 : free) return t;
    }
    return -1;
  }
  void TypeTeacher(const std::string& abbrev) {
    TEdit* edit = p->wwDBLookupComboDlgProfesLib->Edit();
    // The old text is deleted and the new one typed key by key, so the combo's own typing code
    // runs, as setting the text at once might not do. The panel takes such typing as a pending
    // reassignment.
    edit->SelectAll();
    while (!edit->Text().empty()) edit->TypeChar('\b');
    for (char c : abbrev) edit->TypeChar(c);
  }

  TMarcoSoluc* w = nullptr;
  TDrawGrid* grid = nullptr;
  TFormInfoSesion* p = nullptr;
  // Reply of the report handler: 1 accepts the placement, 2 cancels it.
  int answer = 1;
  int reports = 0;
};

TEST_F(InfoSesionTest, AClickDocksThePanelWithTheCellsSessionAndTheRowsSummary) {
  const int slot = SingleLessonSlot();
  ASSERT_GE(slot, 0);
  const int session = Week()[slot];
  Click(slot);
  p = SessionPanel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Parent(), main->PanelInfo);
  EXPECT_TRUE(p->Visible());
  // The escape \xF3 ends before the n because n is no hexadecimal digit; a letter from a to f
  // there would be read as part of it.
  EXPECT_EQ(p->Caption(), "Informaci\xF3n de la sesi\xF3n") << "CP1252, as every text of a control";
  EXPECT_EQ(PanelSession, session);
  EXPECT_EQ(p->ShownSession, session);
  EXPECT_EQ(p->PageControl->ActivePage(), p->TabSesion);
  EXPECT_EQ(p->labNomAsg->Caption(), FieldText(SubjectNames[Sessions[session].Subject].Abbrev).c_str());
  EXPECT_EQ(p->labProf->Caption(), FieldText(Teachers[w->CurrentRow].Abbrev).c_str());
  EXPECT_EQ(p->labdh->Caption(), PositionText(slot));
  // CellHalf is the half hour counted from the start of the day, not 0 or 1: with 10 hours a day,
  // slot 44 gives day 2 and CellHalf 4.
  EXPECT_EQ(std::make_tuple(p->CellRow, p->CellDay, p->CellHalf),
            std::make_tuple(w->CurrentRow, slot / DaySlots(), slot % DaySlots()));
  EXPECT_TRUE(p->DGConex->Visible());
  // The summary belongs to the teacher's row, not to the session. The check after it keeps two
  // empty texts from passing as equal.
  EXPECT_EQ(p->labHoras->Caption(), SummaryLineText(1, w->CurrentRow));
  EXPECT_NE(p->labHoras->Caption(), "");
  // The comments page has nothing for the panel.
  w->PageControl->SelectPage(w->TabComent);
  EXPECT_FALSE(p->Visible());
  w->PageControl->SelectPage(w->TabProfe);
  EXPECT_TRUE(p->Visible());
}

TEST_F(InfoSesionTest, ButtonsAreEnabledByThePageAndTheTwoSelections) {
  const int slot = SingleLessonSlot();
  Click(slot);
  p = SessionPanel();
  const int session = Week()[slot];
  struct TCase {
    TTabSheet* page;
    bool panel, stored;
    const char* enabled;
    bool freeTextTab;
  };
  // The rows follow a pattern: BLimpiar needs either selection, BCopiar the panel's and BEditar
  // the stored one. BQuitar and BPoner work on the timetable pages only, BQuitar with a panel
  // session and BPoner with either. BDisgregar stays off throughout, as the lesson has a single
  // unit and no connection.
  const TCase cases[] = {
      {w->TabProfe, true, false, "BLimpiar BCopiar BQuitar BPoner", true},
      {w->TabProfe, false, true, "BLimpiar BPoner BEditar", true},
      {w->TabProfe, false, false, "", true},
      {w->TabProfes, true, true, "BLimpiar BCopiar BQuitar BPoner BEditar", true},
      {w->TabSinColocar, true, false, "BLimpiar BCopiar", false},
      {w->TabSinColocar, true, true, "BLimpiar BCopiar BEditar", false},
      {w->TabSinColocar, false, true, "BLimpiar BEditar", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.page->Name + " " + std::to_string(c.panel) + std::to_string(c.stored));
    w->PageControl->SetActivePage(c.page);
    PanelSession = c.panel ? session : -1;
    SelectedSession = c.stored ? session : -1;
    // Called once the page and both selections are set, so that the buttons answer to this case
    // and not to the one before.
    p->ShowSessionInfo();
    EXPECT_EQ(EnabledButtons(), c.enabled);
    EXPECT_EQ(p->TabTextoLibre->Enabled(), c.freeTextTab);
  }
}

TEST_F(InfoSesionTest, AnEmptyCellShowsTheStoredSessionOnlyInTheBottomStrip) {
  const int slot = SingleLessonSlot();
  const int session = Week()[slot];
  Click(slot);
  p = SessionPanel();
  // Cutting takes the lesson off the grid and makes it the stored session, so the cell just
  // emptied can serve as the empty cell of this test.
  p->BQuitar->Click();
  EXPECT_EQ(Sessions[session].Start, -1);
  EXPECT_EQ(SelectedSession, session);
  CheckTimetable(false);
  const int empty = slot;  // the cut cell
  Click(empty);
  EXPECT_EQ(p->PageControl->ActivePage(), p->TabSesion);
  // ShownSession falls back to the stored session when the cell holds none, yet the labels above
  // stay blank and the distribution grid hidden; only the strip at the bottom names the session.
  EXPECT_EQ(p->ShownSession, session);
  EXPECT_EQ(p->labNomAsg->Caption(), "");
  EXPECT_FALSE(p->DGConex->Visible());
  EXPECT_EQ(p->LSesEditada->Caption(), SelectionPanelText);
  // Comparing the caption with the global text would also pass if both were empty, so the
  // subject's abbreviation is looked for as well.
  EXPECT_NE(p->LSesEditada->Caption().find(FieldText(SubjectNames[Sessions[session].Subject].Abbrev).c_str()),
            std::string::npos);
  // "Poner" without a change of reassignment pastes into the clicked cell.
  p->BPoner->Click();
  EXPECT_EQ(Sessions[session].Start, empty);
  CheckTimetable(false);
}

TEST_F(InfoSesionTest, AStoredFreeTextIsCopiedIntoAnEmptyCellAsANewRecord) {
  const int from = EmptySlot();
  const int text = NewFreeText();
  // The record is filled by hand: its slot and teacher alone tie it to a cell, and the week grid
  // isn't touched.
  FreeTexts[text].Slot = static_cast<int16_t>(from);
  FreeTexts[text].Teacher = w->CurrentRow;
  std::strcpy(FreeTexts[text].Lines[0], "Guardia");
  // With no session stored, the free text is the only thing waiting to be placed, and the click
  // opens the free-text page.
  SelectedSession = -1;
  SelectedFreeText = text;
  // The first cell still reads as negative in the week grid although it now has a text, so it must
  // be excluded by its slot.
  const int to = FindSlot([&](int slot) { return slot != from && Week()[slot] < 0; });
  Click(to);
  p = SessionPanel();
  EXPECT_EQ(p->PageControl->ActivePage(), p->TabTextoLibre);
  for (TDBLookupCombo* line : p->DBLookupComboDlgTexto) EXPECT_EQ(line->Text(), "");
  p->BPonerTexto->Click();
  // Looking the text up by day, half hour and teacher finds the record of the target cell. A
  // different index and an unchanged slot in the source show that the text was copied, not moved.
  const int copy = FindFreeText(to / DaySlots(), to % DaySlots(), Teachers, w->CurrentRow);
  ASSERT_GE(copy, 0);
  EXPECT_NE(copy, text);
  EXPECT_STREQ(FreeTexts[copy].Lines[0], "Guardia");
  EXPECT_EQ(FreeTexts[text].Slot, from);
  EXPECT_TRUE(p->SaveScreenshot(Screenshots() + "/TFormInfoSesion-texto.png"));
}

TEST_F(InfoSesionTest, TypedLinesKeepTwentyFiveCharactersAndSurviveOpeningTheList) {
  Click(EmptySlot());
  p = SessionPanel();
  p->PageControl->SelectPage(p->TabTextoLibre);
  // Opening the free-text page on an empty cell already gives the panel a record, into which the
  // typed line is written.
  const int record = PanelFreeText;
  ASSERT_GE(record, 0);
  TDBLookupCombo* first = p->DBLookupComboDlgTexto[0];
  // The text has 35 characters; the first 25 end with the d of the second "de". Opening the list
  // must not bring the old value back: field, record and list all hold the shortened line.
  first->SetText("Reunion de departamento de ciencias");
  first->DropDown();
  EXPECT_EQ(first->Text(), "Reunion de departamento d");
  EXPECT_STREQ(FreeTexts[record].Lines[0], "Reunion de departamento d");
  EXPECT_GE(first->Items().IndexOf("Reunion de departamento d"), 0);
}

// The lesson leaves its teacher for another one at the same hour.
TEST_F(InfoSesionTest, PonerWithAnotherTeacherPlacesTheLessonBackWhereItWas) {
  const int slot = SingleLessonSlot();
  ASSERT_GE(slot, 0);
  const int session = Week()[slot];
  const int own = w->CurrentRow;
  const int other = OtherTeacherAt(slot, false);
  ASSERT_GE(other, 0);
  const std::string otherAbbrev = FieldText(Teachers[other].Abbrev).c_str();
  Click(slot);
  p = SessionPanel();
  TypeTeacher(otherAbbrev);
  // Typing a teacher stores the session although nothing was cut; "Poner" then works on that
  // stored session.
  EXPECT_EQ(SelectedSession, session);
  p->BPoner->Click();
  EXPECT_EQ(Sessions[session].Start, slot);
  EXPECT_EQ(Sessions[session].ReassignedTeacher, other);
  EXPECT_EQ(GridOf(Teachers[other])[slot], session);
  // The session must leave the old teacher's grid as it enters the new one's. The start is the
  // same before and after, so only the two grids show that the lesson changed hands.
  EXPECT_LT(GridOf(Teachers[own])[slot], 0);
  CheckTimetable(false);
}

TEST_F(InfoSesionTest, AnUnplacedSessionIsOnlyReassigned) {
  const int slot = SingleLessonSlot();
  const int session = Week()[slot];
  Click(slot);
  p = SessionPanel();
  p->BQuitar->Click();
  p->BEditar->Click();  // the stored (cut) session comes into the panel
  ASSERT_EQ(PanelSession, session);
  // The next row, wrapping to the first after the last. Whether that teacher is free doesn't
  // matter, because the session has no hour and nothing is placed.
  const int other = (w->CurrentRow + 1) % TeacherCount;
  TypeTeacher(FieldText(Teachers[other].Abbrev).c_str());
  p->BPoner->Click();
  EXPECT_EQ(Sessions[session].ReassignedTeacher, other);
  EXPECT_EQ(Sessions[session].Start, -1);
  // No report means that no placement was tried: "Poner" only wrote the new teacher.
  EXPECT_EQ(reports, 0);
  CheckTimetable(false);
}

TEST_F(InfoSesionTest, ChosenTeachersCountAgainAfterCutPasteAndACancelledMove) {
  int session = -1;
  // Looks for a placed session whose teacher is chosen from a row of candidates. Its TeacherRow
  // names the row whose Used counters the test watches.
  for (int i = 0; i <= LastSession && session < 0; ++i)
    if (Sessions[i].Teacher == ChooseId && Sessions[i].Start >= 0 && IsRealTeacher(Sessions[i].ChosenTeacher))
      session = i;
  ASSERT_GE(session, 0);
  const int rowIndex = Sessions[session].TeacherRow;
  const auto used = [&] {
    const TTeacherAssignmentRec& row = TeacherAssignments[rowIndex];
    return std::vector<int>(std::begin(row.Used), std::end(row.Used));
  };
  // Each line counts its chosen teacher once while a session of it is placed.
  const auto fresh = [&] {
    std::vector<int> counts(10, 0);
    const TTeacherAssignmentRec& row = TeacherAssignments[rowIndex];
    for (int j = 0; j < 10; ++j) {
      // A teacher named twice in the row counts in its first place.
      if (std::find(row.Teachers, row.Teachers + j, row.Teachers[j]) != row.Teachers + j) continue;
      std::set<int> lines;
      for (int i = 0; i <= LastSession; ++i)
        if (Sessions[i].Start >= 0 && Sessions[i].Teacher == ChooseId && Sessions[i].TeacherRow == rowIndex &&
            Sessions[i].ChosenTeacher == row.Teachers[j] && row.Teachers[j] != NoneId)
          lines.insert(Sessions[i].Assignment);
      counts[j] = static_cast<int>(lines.size());
    }
    return counts;
  };
  // Counters and recount must agree before any edit; otherwise later differences would say nothing
  // about the buttons.
  ASSERT_EQ(used(), fresh());
  // The lesson lies in the grid of its chosen teacher, so the view goes there before the click. It
  // goes again after the paste, reading the chosen teacher afresh.
  GoToTeacher(Sessions[session].ChosenTeacher);
  const int start = Sessions[session].Start;
  Click(start);
  p = SessionPanel();
  p->BQuitar->Click();
  EXPECT_EQ(used(), fresh());
  Click(start);
  p->BPoner->Click();
  EXPECT_EQ(Sessions[session].Start, start);
  EXPECT_EQ(used(), fresh());
  GoToTeacher(Sessions[session].ChosenTeacher);
  // Another teacher who is busy then: the report is cancelled.
  answer = 2;
  Click(start);
  int other = -1;
  for (int t = 0; t < TeacherCount && other < 0; ++t)
    if (t != w->CurrentRow && GridOf(Teachers[t])[start] >= 0) other = t;
  ASSERT_GE(other, 0);
  TypeTeacher(FieldText(Teachers[other].Abbrev).c_str());
  p->BPoner->Click();
  EXPECT_EQ(Sessions[session].Start, start);
  // A cancelled move must undo the whole attempt: the start, the reassignment and the counters are
  // as they were before "Poner".
  EXPECT_EQ(Sessions[session].ReassignedTeacher, NoneId);
  EXPECT_EQ(used(), fresh());
  CheckTimetable(false);
}

TEST_F(InfoSesionTest, AnEmptySearchOnlyWritesThePendingReassignment) {
  const int slot = SingleLessonSlot();
  const int session = Week()[slot];
  Click(slot);
  p = SessionPanel();
  const int other = (w->CurrentRow + 1) % TeacherCount;
  // The search dialog is modal and would hold the test, so it is answered from the hook that runs
  // as it appears. "OK" without any criterion is the empty search.
  Application->OnModalShow = [](TForm& form) { dynamic_cast<TFormBuscarSesion&>(form).BOK->Click(); };
  TypeTeacher(FieldText(Teachers[other].Abbrev).c_str());
  p->BBuscaSesion->Click();
  EXPECT_EQ(Sessions[session].ReassignedTeacher, other);
  EXPECT_EQ(PanelSession, session);
  // Nothing found from nothing: the panel stays empty.
  p->BLimpiar->Click();
  // Both selections are now empty, so a session found by mistake would show in either of them.
  PanelSession = -1;
  Application->OnModalShow = [](TForm& form) {
    auto& dialog = dynamic_cast<TFormBuscarSesion&>(form);
    dialog.wwDBLookupComboDlgNomAsg->SetText("ZZZ");
    dialog.BOK->Click();
  };
  // Earlier messages are dropped, so that one found afterwards comes from this search.
  Application->MessageBoxes.clear();
  p->BBuscaSesion->Click();
  EXPECT_EQ(PanelSession, -1);
  EXPECT_EQ(SelectedSession, -1);
  EXPECT_FALSE(Application->MessageBoxes.empty());
  Application->OnModalShow = nullptr;
}

// The stored session was reassigned with "Poner"; a search from an empty
// cell, whose "Reasignar a" fields the user left empty, keeps it so.
TEST_F(InfoSesionTest, ASearchFromAnEmptyCellKeepsTheStoredReassignment) {
  const int slot = SingleLessonSlot();
  const int session = Week()[slot];
  const int other = OtherTeacherAt(slot, false);
  ASSERT_GE(other, 0);
  Click(slot);
  p = SessionPanel();
  TypeTeacher(FieldText(Teachers[other].Abbrev).c_str());
  p->BPoner->Click();
  ASSERT_EQ(Sessions[session].ReassignedTeacher, other);
  // The lesson now lies in the other teacher's grid but is still the stored session, so this empty
  // cell shows it as ShownSession. The search must not write the blank reassignment fields over
  // it.
  Click(EmptySlot());
  ASSERT_EQ(p->ShownSession, session);
  Application->OnModalShow = [](TForm& form) { dynamic_cast<TFormBuscarSesion&>(form).BOK->Click(); };
  p->BBuscaSesion->Click();
  Application->OnModalShow = nullptr;
  EXPECT_EQ(Sessions[session].ReassignedTeacher, other);
  EXPECT_EQ(Sessions[session].Start, slot);
  EXPECT_EQ(GridOf(Teachers[other])[slot], session);
  CheckTimetable(false);
}

// "Copiar" with a teacher who teaches at that hour: the user is asked
// before the lesson goes to "Sin colocar"; No keeps everything.
TEST_F(InfoSesionTest, CopiarWithABusyTeacherAsksBeforeTheLessonLeaves) {
  const int slot = SingleLessonSlot();
  const int session = Week()[slot];
  const int busy = OtherTeacherAt(slot, true);
  ASSERT_GE(busy, 0);
  Click(slot);
  p = SessionPanel();
  TypeTeacher(FieldText(Teachers[busy].Abbrev).c_str());
  Application->MessageBoxes.clear();
  // One answer is queued for one question; the count of boxes below confirms that the user was
  // asked exactly once.
  Application->MessageBoxAnswers.assign(1, IDNO);
  p->BCopiar->Click();
  Application->MessageBoxAnswers.clear();
  ASSERT_EQ(Application->MessageBoxes.size(), 1u);
  EXPECT_NE(Application->MessageBoxes[0].Text.find("Sin colocar"), std::string::npos);
  EXPECT_EQ(Sessions[session].Start, slot);
  EXPECT_EQ(Sessions[session].ReassignedTeacher, NoneId);
  EXPECT_EQ(Week()[slot], session);
  CheckTimetable(false);
}

TEST_F(InfoSesionTest, AConnectedLessonShowsItsDistributionBesideTheTimetable) {
  int session = -1;
  // Only a plain connection will do: a session that also has a flexible one would show that
  // instead, as the next test expects.
  for (int i = 0; i <= LastSession && session < 0; ++i)
    if (Sessions[i].Connection != NoneId && Sessions[i].FlexConnection == NoneId && Sessions[i].Start >= 0 &&
        IsRealTeacher(Sessions[i].Teacher))
      session = i;
  ASSERT_GE(session, 0);
  main->SetBounds(0, 0, 800, 640);  // the screen's size
  main->LayoutClick(main->SBLayout3);
  main->PanelInfo->SetWidth(260);
  GoToTeacher(Sessions[session].Teacher);
  Click(Sessions[session].Start);
  p = SessionPanel();
  EXPECT_EQ(ShownConnection, Sessions[session].Connection);
  EXPECT_TRUE(p->DGConex->Visible());
  // One row more than the connection has: row 0 is a marker strip three pixels high, above the
  // distribution itself.
  EXPECT_EQ(p->DGConex->RowCount(), Connections[ShownConnection].Rows + 1);
  EXPECT_EQ(p->DGConex->RowHeights(0), 3);
  EXPECT_EQ(p->labConex->Caption(), std::to_string(Sessions[session].Connection));
  EXPECT_TRUE(main->SaveScreenshot(Screenshots() + "/TFormInfoSesion.png"));
}

TEST_F(InfoSesionTest, AFlexibleConnectionShowsItsOwnGridAndCannotBeSplit) {
  int session = -1;
  for (int i = 0; i <= LastSession && session < 0; ++i)
    if (Sessions[i].FlexConnection != NoneId && Sessions[i].Start >= 0 && IsRealTeacher(Sessions[i].Teacher))
      session = i;
  ASSERT_GE(session, 0);
  GoToTeacher(Sessions[session].Teacher);
  Click(Sessions[session].Start);
  p = SessionPanel();
  const int flexible = Sessions[session].FlexConnection;
  // The flexible connection takes precedence for the grid, and splitting is refused while it is
  // shown.
  EXPECT_EQ(ShownConnection, flexible);
  EXPECT_EQ(p->labConexFlex->Caption(), std::to_string(flexible));
  ASSERT_TRUE(p->DGConex->Visible());
  EXPECT_EQ(p->DGConex->RowCount(), Connections[flexible].Rows + 1);
  EXPECT_EQ(p->DGConex->RowHeights(0), 3);
  EXPECT_FALSE(p->BDisgregar->Enabled());
}

}  // namespace
