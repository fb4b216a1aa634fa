// A lesson clicked in the timetable below the data window, then
// "Asignaturas" entered again: the grid stays on the line and in the
// teacher's column it was left in, the panel on the teacher, and F2 opens
// that cell.
#include <string>

#include "apps/timetable_program_fixture.h"

namespace {

class CellKeptAfterTimetableTest : public TimetableProgramTest {};

TEST_F(CellKeptAfterTimetableTest, ComingBackFromTheTimetableKeepsTheCell) {
  struct TCase {
    const char* name;
    void (*back)(TMarcoDatos&);
    bool keys;  // the grid has the keyboard then
  };
  const TCase cases[] = {
      {"the page's tab",
       [](TMarcoDatos& w) {
         if (!RealClickTab(*w.PageControl, *w.TabAsig)) throw std::logic_error("no assignment tab");
       },
       false},
      {"the grid's empty part",
       [](TMarcoDatos& w) { RealClick(*w.DBGridAsig, w.DBGridAsig->Width() / 2, w.DBGridAsig->Height() - 8); }, true},
      {"the tab, then the grid's empty part",
       [](TMarcoDatos& w) {
         if (!RealClickTab(*w.PageControl, *w.TabAsig)) throw std::logic_error("no assignment tab");
         RealClick(*w.DBGridAsig, w.DBGridAsig->Width() / 2, w.DBGridAsig->Height() - 8);
       },
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Application->MessageBoxAnswers = {IDNO};  // not saving the school before
    TMarcoDatos& data = SchoolWithLines({{"MAT", "1A", "GAR", "A1", "2", "2"}});
    Application->MessageBoxAnswers.clear();
    CompleteSchool(data);
    TMarcoSoluc& timetable = Generated();
    ASSERT_TRUE(RealClickTab(*data.PageControl, *data.TabAsig));
    TDBGrid& g = *data.DBGridAsig;
    ASSERT_TRUE(ClickField(g, "PROF", RowOf(g, "ASIG", "MAT")));
    ASSERT_EQ(Preferences().OwnerKind, 'p');
    const int lesson = TwoHourLesson(Line("MAT"));
    ASSERT_GE(lesson, 0);
    ClickSession(timetable, lesson);

    c.back(data);
    EXPECT_EQ(Current(g, "ASIG"), "MAT");
    EXPECT_EQ(g.SelectedFieldName(), "PROF");
    EXPECT_EQ(Preferences().OwnerKind, 'p');
    EXPECT_EQ(Cp1252ToUtf8(Preferences().stNombre->Caption()).substr(0, 7), "GAR >> ");
    if (!c.keys) continue;
    ASSERT_EQ(RealFocusedControl(), &g);
    RealKey(VK_F2);
    ASSERT_TRUE(g.EditorMode());
    EXPECT_EQ(g.SelectedFieldName(), "PROF");
    ASSERT_NE(g.ActiveEditor(), nullptr);
    EXPECT_EQ(Cp1252ToUtf8(g.ActiveEditor()->Text()), "GAR");
    RealKey(VK_ESCAPE);
  }
}

}  // namespace
