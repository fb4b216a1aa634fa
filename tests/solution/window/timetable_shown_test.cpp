// After a command that changes the timetable, the lists in front (in every
// window), the session panel and the status line show it as it is now.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generation/run_control.h"
#include "generation/window/form_intercambiar.h"
#include "kernel/field_text.h"
#include "kernel/rings.h"
#include "platform/core/message_box.h"
#include "solution/manual_placement.h"
#include "solution/selection.h"
#include "solution/window/form_info_sesion.h"
#include "solution_window_fixture.h"

namespace {

class TimetableShownTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleLaidOut();
    PlacementReportDialog = [](const TPlacementReport&) { return 1; };
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    PlacementReportDialog = nullptr;
    SolutionWindowTest::TearDown();
  }

  static void Show(TMarcoSoluc& window, TTabSheet* page) { window.PageControl->SelectPage(page); }
  static bool Lists(TTable& table, int session) {
    for (table.First(); !table.Eof(); table.Next())
      if (table.FieldByName("POSICION")->AsInteger() == session) return true;
    return false;
  }
  // The first unit of n placed lessons without connection taken out.
  static std::vector<int> Unplace(int n) {
    std::vector<int> taken;
    for (int s = 0; s <= LastSession && static_cast<int>(taken.size()) < n; ++s)
      if (Sessions[s].Start >= 0 && Sessions[s].UnitIndex == 0 && Sessions[s].Assignment < AssignmentCapacity &&
          Sessions[s].Connection == NoneId) {
        RemoveChain(s);
        taken.push_back(s);
      }
    return taken;
  }
  const int* Week() const { return GridOf(Teachers[w->CurrentRow]); }
  static int DaySlots() { return HourCount * 2; }
  // Slots where single-unit lessons of the teacher in view start.
  std::vector<int> LessonSlots() const {
    std::vector<int> slots;
    for (int slot = 0; slot < DayCount * DaySlots(); slot += 2) {
      const int s = Week()[slot];
      if (s >= 0 && Sessions[s].Start == slot && Sessions[s].UnitCount == 1 && Sessions[s].Connection == NoneId &&
          Sessions[s].FlexConnection == NoneId)
        slots.push_back(slot);
    }
    return slots;
  }
  void Click(int slot) {
    const TRect r = w->DrawGridProf->CellRect(slot / DaySlots() + 1, slot % DaySlots() / 2 + 1);
    DispatchMouse(w->DrawGridProf, maDown, r.Left + 3, r.Top + 3);
    DispatchMouse(w->DrawGridProf, maUp, r.Left + 3, r.Top + 3);
  }
  std::string StatusLine() const { return main->StatusLine->Panels(2)->Text(); }

  TMarcoSoluc* w = nullptr;
};

// "Poner (Generar)" on a row of "Sin colocar": the generation places the
// lesson, and the list in front and the "Colocadas" of a window behind
// show it where it is now.
TEST_F(TimetableShownTest, TheListsOfEveryWindowFollowAGeneration) {
  main->MMarcoSolucionesClick(nullptr);
  TMarcoSoluc& behind = *Window(1);
  Show(behind, behind.TabColocadas);
  const std::vector<int> taken = Unplace(2);
  ASSERT_EQ(taken.size(), 2u);
  w->Activate();
  Show(*w, w->TabSinColocar);
  TTable& unplaced = *DataMod->TablaSinColocar;
  ASSERT_TRUE(unplaced.Locate("POSICION", {TValue(taken[1])}));
  Application->OnModalShow = [](TForm& form) {
    if (form.Name == "FormGenerar") DriveGenerationWindow(form);
    else form.SetModalResult(mrCancel);
  };
  Application->MessageBoxAnswers.assign(10, IDNO);
  DispatchKey(w->DBGridSinColocar, 'G', ssCtrl, 0);
  Application->OnModalShow = nullptr;
  Application->MessageBoxAnswers.clear();

  ASSERT_GE(Sessions[taken[1]].Start, 0);
  EXPECT_FALSE(Lists(unplaced, taken[1]));
  EXPECT_EQ(Lists(unplaced, taken[0]), Sessions[taken[0]].Start < 0);
  EXPECT_TRUE(Lists(*DataMod->TablaColocadas, taken[1]));
}

// The panel shows the clicked cell: after an exchange its new lesson; a
// pasted lesson is placed in the panel and in the status line.
TEST_F(TimetableShownTest, ThePanelAndTheStatusLineShowTheCellAfterAnExchangeAndAPaste) {
  w->DrawGridProf->SetFocus();
  // Two lessons of different groups.
  const std::vector<int> slots = LessonSlots();
  ASSERT_FALSE(slots.empty());
  const int a = slots[0];
  const auto other = std::find_if(slots.begin(), slots.end(),
                                  [&](int slot) { return Sessions[Week()[slot]].Group != Sessions[Week()[a]].Group; });
  ASSERT_NE(other, slots.end());
  const int b = *other;
  const int lessonA = Week()[a], lessonB = Week()[b];
  Click(a);
  ASSERT_EQ(PanelSession, lessonA);
  Application->OnModalShow = [&](TForm& form) {
    auto* f = dynamic_cast<TFormIntercambiar*>(&form);
    if (!f) return;
    f->EdDia1->SetValue(a / DaySlots() + 1);
    f->EdHora1->SetValue(a % DaySlots() / 2 + 1);
    f->EdDia2->SetValue(b / DaySlots() + 1);
    f->EdHora2->SetValue(b % DaySlots() / 2 + 1);
    form.SetModalResult(1);
  };
  w->MIntercambiarClick(nullptr);
  Application->OnModalShow = nullptr;
  ASSERT_EQ(Sessions[lessonB].Start, a);
  TFormInfoSesion* panel = SessionPanel();
  EXPECT_EQ(PanelSession, lessonB);
  EXPECT_EQ(panel->labGrup->Caption(), FieldText(Groups[Sessions[lessonB].Group].Abbrev).c_str());
  EXPECT_EQ(panel->labdh->Caption(), PositionText(a));

  w->MQuitarClick(nullptr);
  EXPECT_NE(StatusLine().find(PositionText(-1)), std::string::npos);
  w->MPonerClick(nullptr);
  ASSERT_EQ(Sessions[lessonB].Start, a);
  EXPECT_NE(StatusLine().find(PositionText(a)), std::string::npos) << StatusLine();
  EXPECT_NE(panel->LSesEditada->Caption().find(PositionText(a)), std::string::npos);
  EXPECT_EQ(PanelSession, lessonB);
  EXPECT_EQ(panel->labdh->Caption(), PositionText(a));
}

// A teacher reassigned in the panel ("Copiar"): the "Reasignadas" of a
// window behind lists the lesson at once.
TEST_F(TimetableShownTest, AReassignmentInThePanelShowsInTheListsAtOnce) {
  main->MMarcoSolucionesClick(nullptr);
  TMarcoSoluc& behind = *Window(1);
  Show(behind, behind.TabOtros);
  behind.PageControlOtros->SelectPage(behind.TabLibres);
  w->Activate();
  w->DrawGridProf->SetFocus();
  const std::vector<int> slots = LessonSlots();
  ASSERT_FALSE(slots.empty());
  const int slot = slots[0], lesson = Week()[slot];
  int free = -1;
  for (int t = 0; t < TeacherCount && free < 0; ++t) {
    const int* g = GridOf(Teachers[t]);
    if (t != w->CurrentRow && g && g[slot] < 0 && g[slot + 1] < 0 &&
        static_cast<unsigned char>(Teachers[t].Availability[slot]) < 'p')
      free = t;
  }
  ASSERT_GE(free, 0);
  ASSERT_FALSE(Lists(*DataMod->TablaReasig, lesson));
  Click(slot);
  TEdit* edit = SessionPanel()->wwDBLookupComboDlgProfesLib->Edit();
  edit->SelectAll();
  for (char c : std::string(FieldText(Teachers[free].Abbrev).c_str())) edit->TypeChar(c);
  SessionPanel()->BCopiar->Click();
  ASSERT_EQ(Sessions[lesson].ReassignedTeacher, free);
  EXPECT_TRUE(Lists(*DataMod->TablaReasig, lesson));
}

}  // namespace
