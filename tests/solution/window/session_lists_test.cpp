// The list pages of the solution window on the generated sample school:
// filled when shown, sorted by a title click, the comments page, and the
// commands on a list row, reached as the user reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "generation/run_control.h"
#include "kernel/field_text.h"
#include "kernel/key_resolution.h"
#include "kernel/rings.h"
#include "solution/row_stats.h"
#include "solution/selection.h"
#include "solution/window/form_info_sesion.h"
#include "platform/core/message_box.h"
#include "solution_window_fixture.h"

namespace {

// Compares the list, report and comments pages with the program's global arrays, and checks which
// windows the commands on them open. A page takes its contents as it is shown, so a test changes
// the data first and calls Show afterwards, going to another page and back when the page is
// already up. Column and Positions read the table behind a grid, while ClickTitle and
// DispatchMouse act on the grid itself. Modals runs a command and returns the windows it opened,
// answering them so that nothing waits. CommentsPageTest builds on the same window with helpers
// for the stored comments.
class SessionListsTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleLaidOut();
  }
  void TearDown() override {
    // Modals clears the hook itself; this covers a command that left it by an exception, when the
    // hook would still refer to locals that are gone.
    Application->OnModalShow = nullptr;
    SolutionWindowTest::TearDown();
  }

  // The page's tab clicked, under "Otros informes" when it lies there.
  void Show(TTabSheet* page) {
    if (page->PageControl() == w->PageControlOtros) w->PageControl->SelectPage(w->TabOtros);
    page->PageControl()->SelectPage(page);
  }
  // Values come in the table's current order, so after a sort they show that sort. The reading
  // moves the table's cursor and leaves it on the first record: a test that needs a certain row
  // must locate it afterwards.
  static std::vector<std::string> Column(TTable& table, const char* field) {
    std::vector<std::string> values;
    for (table.First(); !table.Eof(); table.Next()) values.push_back(table.FieldByName(field)->AsString());
    table.First();
    return values;
  }
  static std::vector<int> Positions(TTable& table) {
    std::vector<int> positions;
    for (const std::string& p : Column(table, "POSICION")) positions.push_back(std::stoi(p));
    return positions;
  }
  static std::vector<std::string> ShownFields(const TDBGrid& grid) {
    std::vector<std::string> fields;
    for (int c = 0; c < grid.ColumnCount(); ++c) fields.push_back(grid.ColumnField(c));
    return fields;
  }
  // A click on the title of the grid's column of that field.
  static void ClickTitle(TDBGrid* grid, const std::string& field) {
    const std::vector<std::string> fields = ShownFields(*grid);
    const auto it = std::find(fields.begin(), fields.end(), field);
    ASSERT_NE(it, fields.end()) << field;
    // Row 0 holds the titles and the fields begin at grid column 1, so the field at index 1 is
    // clicked in column 2. The 3 pixels put the press inside the cell, off its border.
    const TRect r = grid->CellRect(static_cast<int>(it - fields.begin()) + 1, 0);
    DispatchMouse(grid, maDown, r.Left + 3, r.Top + 3);
    DispatchMouse(grid, maUp, r.Left + 3, r.Top + 3);
  }
  static TColor TitleColour(TDBGrid* grid, const std::string& field) {
    TFont font;
    // Asks the grid's own handler for the title's font instead of painting: the colour it sets on
    // a fresh font is the answer.
    grid->OnCalcTitleAttributes(grid, field, font);
    return font.Color();
  }
  // The first unit of n placed lessons taken out of the timetable.
  static std::vector<int> Unplace(int n) {
    // Goes up from session 0 and may return fewer than n, so callers check the size or use at(0),
    // which throws on an empty result. Lessons already out fail the Start test, so a second call
    // takes different ones.
    std::vector<int> taken;
    for (int s = 0; s <= LastSession && static_cast<int>(taken.size()) < n; ++s)
      if (Sessions[s].Start >= 0 && Sessions[s].UnitIndex == 0 && Sessions[s].Assignment < AssignmentCapacity &&
          Sessions[s].Connection == NoneId) {
        RemoveChain(s);
        taken.push_back(s);
      }
    return taken;
  }
  // Modal windows shown while the command runs, with the mode and the
  // selection a generation window starts with; a generation is driven.
  std::vector<std::string> Modals(const std::function<void()>& command) {
    std::vector<std::string> shown;
    Application->OnModalShow = [&](TForm& form) {
      // The mode and selection are read while the window is being shown, because the run that
      // follows may change them. A generation for session 7 would be noted as "FormGenerar", the
      // mode and "7", parted by spaces.
      shown.push_back(form.Name + (form.Name == "FormGenerar" ? " " + ModeName + " " + std::to_string(SelectedSession) : ""));
      if (form.Name == "FormGenerar") DriveGenerationWindow(form);
      else form.SetModalResult(mrCancel);
    };
    // Ten refusals are queued in advance for the questions the command may ask; those left over
    // are cleared below so that they don't answer a later command.
    Application->MessageBoxAnswers.assign(10, IDNO);
    command();
    Application->OnModalShow = nullptr;
    Application->MessageBoxAnswers.clear();
    return shown;
  }

  TMarcoSoluc* w = nullptr;
};

TEST_F(SessionListsTest, TheUnplacedListFillsWhenShownAndShowsItsRowInThePanel) {
  const std::vector<int> taken = Unplace(3);
  ASSERT_EQ(taken.size(), 3u);
  Show(w->TabSinColocar);
  TTable& table = *DataMod->TablaSinColocar;
  const std::vector<int> listed = Positions(table);
  for (int s : taken) EXPECT_NE(std::find(listed.begin(), listed.end(), s), listed.end()) << s;
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  std::vector<std::string> numbers;
  // NUM counts rows from 1, whatever sessions they hold: three rows read "1", "2", "3".
  for (std::size_t i = 1; i <= listed.size(); ++i) numbers.push_back(std::to_string(i));
  EXPECT_EQ(Column(table, "NUM"), numbers);
  EXPECT_EQ(Column(table, "DIAHORA"), std::vector<std::string>(listed.size(), "......."));
  EXPECT_EQ(w->ListName, "sincolocar");
  // Grid row 2 is the second record, as row 0 is the titles, hence listed[1] in the panel below.
  const TRect second = w->DBGridSinColocar->CellRect(2, 2);
  DispatchMouse(w->DBGridSinColocar, maDown, second.Left + 3, second.Top + 3);
  DispatchMouse(w->DBGridSinColocar, maUp, second.Left + 3, second.Top + 3);
  ASSERT_NE(FormInfoSesion, nullptr);
  EXPECT_TRUE(FormInfoSesion->Visible());
  EXPECT_EQ(PanelSession, listed[1]);
  EXPECT_TRUE(main->SaveScreenshot(Screenshots() + "/TMarcoSoluc-sincolocar.png"));

  Unplace(1);  // a snapshot: shown again, the list is taken anew
  // The list page is already the active one, so another is shown in between to have it filled
  // again.
  Show(w->TabProfe);
  Show(w->TabSinColocar);
  EXPECT_EQ(table.RecordCount(), static_cast<int>(listed.size()) + 1);
}

// The availability list shows the week's days and hours only; a title
// sorts when its field has an index, and the red title is the last sort
// of any list.
TEST_F(SessionListsTest, TitlesSortTheirListAndTheLastSortIsRed) {
  Unplace(4);
  Show(w->TabSinColocar);
  ClickTitle(w->DBGridSinColocar, "ASIG");
  EXPECT_EQ(DataMod->TablaSinColocar->IndexName(), "ASIG");
  const std::vector<std::string> subjects = Column(*DataMod->TablaSinColocar, "ASIG");
  EXPECT_TRUE(std::is_sorted(subjects.begin(), subjects.end()));
  EXPECT_EQ(TitleColour(w->DBGridSinColocar, "ASIG"), clRed);
  // A title that was not sorted by stays black.
  EXPECT_EQ(TitleColour(w->DBGridSinColocar, "PROF"), clBlack);

  Show(w->TabProfDisp);
  // Three fixed columns, then one for each hour of each day, day by day: L1, L2 and so on, then
  // M1. The five letters hold only for a five-day week, which is asserted below.
  std::vector<std::string> expected = {"NUM", "PROF", "NOMPROF"};
  for (const char* day : {"L", "M", "X", "J", "V"})
    for (int h = 1; h <= HourCount; ++h) expected.push_back(day + std::to_string(h));
  ASSERT_EQ(DayCount, 5);
  EXPECT_EQ(ShownFields(*w->DBGridProfDisp), expected);
  // The handler is called directly, so the grid need not have a column M12 to click.
  w->DBGridProfDisp->OnTitleButtonClick(w->DBGridProfDisp, "M12");  // no index: nothing happens
  EXPECT_EQ(DataMod->TablaProfDisp->IndexName(), "NUM");
  // SortKey is the table's name followed by the field, and all lists share it. The refused title
  // left it on the earlier list; the sort by M5 replaces it.
  EXPECT_EQ(SortKey, "TablaSinColocarASIG");
  ClickTitle(w->DBGridProfDisp, "M5");
  EXPECT_EQ(DataMod->TablaProfDisp->IndexName(), "M5");
  EXPECT_EQ(SortKey, "TablaProfDispM5");
  EXPECT_EQ(TitleColour(w->DBGridProfDisp, "M5"), clRed);
  EXPECT_EQ(Column(*DataMod->TablaProfDisp, "M5").front(), "D");
  EXPECT_TRUE(main->SaveScreenshot(Screenshots() + "/TMarcoSoluc-profdisp.png"));

  Show(w->TabSinColocar);
  // Shown again, the list is back in NUM order, and its ASIG title is black because SortKey now
  // names the other table.
  EXPECT_EQ(DataMod->TablaSinColocar->IndexName(), "NUM");
  EXPECT_EQ(TitleColour(w->DBGridSinColocar, "ASIG"), clBlack);
}

TEST_F(SessionListsTest, TeacherFiguresListEveryTeacherInUseWithoutThePanel) {
  Show(w->TabSinColocar);
  Show(w->TabInfHorProf);
  // The panel may not have been created yet, so a null pointer counts as hidden.
  EXPECT_FALSE(FormInfoSesion && FormInfoSesion->Visible());
  TTable& table = *DataMod->TablaInfoProf;
  int inUse = 0;
  for (int t = 0; t < TeacherCount; ++t) inUse += Teachers[t].Id != NoneId;
  EXPECT_EQ(table.RecordCount(), inUse);
  TRowStats stats;
  ASSERT_TRUE(ComputeRowStats(Teachers, 0, stats));
  // NUM starts at 1, so the row of teacher 0 is number 1.
  ASSERT_TRUE(table.Locate("NUM", {TValue(1)}));
  EXPECT_EQ(table.FieldByName("PROF")->AsString(), FieldText(Teachers[0].Abbrev).c_str());
  // The figures are counted in half hours and listed in hours: 30 placed halves show as 15.
  EXPECT_DOUBLE_EQ(table.FieldByName("PUESTAS")->AsFloat(), stats.Placed * 0.5);
  EXPECT_DOUBLE_EQ(table.FieldByName("HUECOS")->AsFloat(), stats.Gaps * 0.5);
  EXPECT_TRUE(main->SaveScreenshot(Screenshots() + "/TMarcoSoluc-infoprof.png"));
}

// Starts from the groups' page so that Rows is Groups and CurrentRow is a group's index; the
// helpers below look up comments of groups and would read the wrong rows otherwise.
class CommentsPageTest : public SessionListsTest {
 protected:
  void SetUp() override {
    SessionListsTest::SetUp();
    Show(w->TabGrupo);
    ASSERT_EQ(w->Rows, Groups);
  }
  // Types the comments, then leaves the page as the user does: the focus
  // in the page, then another tab.
  void LeaveWith(const std::string& solution, const std::string& own, const std::string& applyTo) {
    w->MemoComent->SetText(solution);
    w->MemoComentIndiv->SetText(own);
    w->EdAplicar->SetText(applyTo);
    w->MemoComentIndiv->SetFocus();
    Show(w->TabGrupo);
  }
  // Loading overwrites the shared EntityCommentBuffer, so the text is returned as a copy that the
  // next call can't change. A group without a comment gives an empty string, on which Commented
  // relies.
  static std::string CommentOf(int group) {
    LoadEntityComment(Groups, group);
    return EntityCommentBuffer;
  }
  static std::vector<std::string> Commented() {
    std::vector<std::string> groups;
    for (int g = 0; g < GroupCount; ++g)
      if (!CommentOf(g).empty()) groups.push_back(FieldText(Groups[g].Abbrev).c_str());
    return groups;
  }
  // Walks the groups in the same order as Commented, so the two results can be compared without
  // sorting.
  static std::vector<std::string> GroupsWhere(const std::function<bool(const std::string&)>& test) {
    std::vector<std::string> groups;
    for (int g = 0; g < GroupCount; ++g)
      if (test(FieldText(Groups[g].Abbrev).c_str())) groups.push_back(FieldText(Groups[g].Abbrev).c_str());
    return groups;
  }
};

TEST_F(CommentsPageTest, ThePageShowsTheCommentsOfTheSolutionAndOfTheRowInView) {
  // Both comments are put in the stored data before the page is shown, the group's by way of the
  // shared buffer. The line break that ends the solution's comment doesn't count as a third line,
  // and the group's memo adds one to its text.
  std::strcpy(SolutionComment, "Revisar lunes\r\nCambiar aulas\r\n");
  std::strcpy(EntityCommentBuffer, "Grupo de tarde");
  StoreEntityComment(Groups, w->CurrentRow);
  Show(w->TabComent);
  EXPECT_EQ(w->MemoComent->Lines().Count(), 2);
  EXPECT_EQ(w->MemoComent->Lines()[1], "Cambiar aulas");
  EXPECT_EQ(w->MemoComentIndiv->Text(), "Grupo de tarde\r\n");
  EXPECT_EQ(w->EdAplicar->Text(), FieldText(Groups[w->CurrentRow].Abbrev).c_str());
  EXPECT_FALSE(FormInfoSesion && FormInfoSesion->Visible());
  w->MemoComent->SetText(std::string("Revisar lunes\r\nCambiar aulas\r\nSin huecos"));
  EXPECT_TRUE(main->SaveScreenshot(Screenshots() + "/TMarcoSoluc-comentarios.png"));
}

TEST_F(CommentsPageTest, LeavingThePageKeepsTheCommentsCutToTheirLimits) {
  Show(w->TabComent);
  // Both texts are longer than what is kept: 1300 characters are cut to 1190 and 300 to 299.
  LeaveWith(std::string(1300, 's'), std::string(300, 'g'), FieldText(Groups[w->CurrentRow].Abbrev).c_str());
  EXPECT_EQ(std::strlen(SolutionComment), 1190u);
  EXPECT_EQ(CommentOf(w->CurrentRow), std::string(299, 'g'));

  Show(w->TabComent);
  LeaveWith("", "", FieldText(Groups[w->CurrentRow].Abbrev).c_str());  // emptied: the stored one stays
  EXPECT_EQ(CommentOf(w->CurrentRow), std::string(299, 'g'));
  // Emptying works differently for the two: the solution's comment is cleared, though the group's
  // was kept.
  EXPECT_EQ(SolutionComment[0], '\0');
}

TEST_F(CommentsPageTest, AplicarAGivesTheCommentToTheRowsItsFirstFourCharactersMatch) {
  const auto startsWith1B = [](const std::string& a) { return a.rfind("1B", 0) == 0; };
  ASSERT_FALSE(GroupsWhere(startsWith1B).empty());
  // A pattern ending in "*" takes the groups that begin with what stands before it, and "*" alone
  // takes them all. The five characters of "1BA*B" are cut to four, so the final B plays no part.
  const struct {
    const char* pattern;
    std::vector<std::string> expected;
  } cases[] = {
      {"1B*", GroupsWhere(startsWith1B)},
      {"1BA*B", {"1BA"}},  // "1BA*" counts
      {"*", GroupsWhere([](const std::string&) { return true; })},
  };
  for (const auto& c : cases) {
    // Frees the comment entries of teachers, groups and rooms, or groups commented in an earlier
    // case would be counted in this one.
    for (int i = 0; i < TeacherCount + GroupCount + RoomCount; ++i) EntityComments[i].EntityId = NoneId;
    Show(w->TabComent);
    LeaveWith("", "Sin aula fija", c.pattern);
    EXPECT_EQ(Commented(), c.expected) << c.pattern;
  }
}

TEST_F(SessionListsTest, PonerGenerarPlacesTheRowOfTheUnplacedListOnly) {
  const int taken = Unplace(1).at(0);
  Show(w->TabColocadas);
  // On the list of placed lessons the command opens no window.
  EXPECT_EQ(Modals([&] { main->MPonerActualClick(main.get()); }), std::vector<std::string>{});
  Show(w->TabSinColocar);
  // The command works on the table's current record, so the row is located before the key is sent.
  ASSERT_TRUE(DataMod->TablaSinColocar->Locate("POSICION", {TValue(taken)}));
  const std::vector<std::string> shown = Modals([&] { DispatchKey(w->DBGridSinColocar, 'G', ssCtrl, 0); });
  EXPECT_EQ(shown, std::vector<std::string>{"FormGenerar PonerEditada " + std::to_string(taken)});
  EXPECT_GE(Sessions[taken].Start, 0);
}

TEST_F(SessionListsTest, MoverGenerarTakesTheListRowOrTheCurrentCell) {
  Show(w->TabColocadas);
  // The first record is current after the page is shown, and its POSICION is the session the
  // command should select.
  const int row = DataMod->TablaColocadas->FieldByName("POSICION")->AsInteger();
  EXPECT_EQ(Modals([&] { w->MMoverGenerar1->Click(); }),
            std::vector<std::string>{"FormGenerar MoverEditada " + std::to_string(row)});

  Show(w->TabProfe);
  const int* week = GridOf(Teachers[w->CurrentRow]);
  int slot = 0;
  while (week[slot] < 0) slot += 2;
  // Turns a slot, counted in half hours through the week, into a grid cell: with 12 hours a day,
  // slot 26 is column 2, row 2. The search above steps by whole hours and needs a teacher with a
  // placed lesson.
  ASSERT_TRUE(w->DrawGridProf->MoveTo(slot / (HourCount * 2) + 1, slot % (HourCount * 2) / 2 + 1));
  const int cell = week[slot];
  EXPECT_EQ(Modals([&] { main->MMoverActualClick(main.get()); }),
            std::vector<std::string>{"FormGenerar MoverEditada " + std::to_string(cell)});

  // The teachers' reports hold no sessions: the timetable's cell moves.
  for (TTabSheet* report : {w->TabInfHorProf, w->TabProfDisp}) {
    Show(w->TabProfe);
    // Searched again on every pass, since the generation just driven may have moved the lesson
    // away from its former slot.
    for (slot = 0; week[slot] < 0;) slot += 2;
    ASSERT_TRUE(w->DrawGridProf->MoveTo(slot / (HourCount * 2) + 1, slot % (HourCount * 2) / 2 + 1));
    // Read before the report is shown and the command runs, while the cell still holds the lesson
    // expected to be selected.
    const int held = week[slot];
    Show(report);
    EXPECT_EQ(Modals([&] { main->MMoverActualClick(main.get()); }),
              std::vector<std::string>{"FormGenerar MoverEditada " + std::to_string(held)})
        << report->Name;
  }
}

TEST_F(SessionListsTest, EditarOpensTheEditorOnARowOnlyAndSelectsItsSession) {
  Show(w->TabSinColocar);
  EXPECT_EQ(DataMod->TablaSinColocar->RecordCount(), 0);
  EXPECT_EQ(Modals([&] { main->SpeedButtonEditarClick(main.get()); }), std::vector<std::string>{});
  const int taken = Unplace(1).at(0);
  // Going to another page and back fills the list with the lesson just taken out.
  Show(w->TabColocadas);
  Show(w->TabSinColocar);
  const TRect row = w->DBGridSinColocar->CellRect(2, 1);
  EXPECT_EQ(Modals([&] { DispatchMouse(w->DBGridSinColocar, maDblClick, row.Left + 3, row.Top + 3); }),
            std::vector<std::string>{"FormEditarSesion1"});
  EXPECT_EQ(SelectedSession, taken);
  EXPECT_EQ(Modals([&] { main->SpeedButtonEditarClick(main.get()); }),
            std::vector<std::string>{"FormEditarSesion1"});
  EXPECT_EQ(std::string(DescPosition), "Sin colocar");
  // The selection is cleared first, so that finding the lesson selected afterwards proves that
  // Copiar took it from the list's row.
  SelectSession(-1);
  main->SpeedButtonCopiarClick(main.get());
  EXPECT_EQ(SelectedSession, taken);
}

}  // namespace
