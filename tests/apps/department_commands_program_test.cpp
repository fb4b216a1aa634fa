// The departments page's commands stay within reach as the data pane
// narrows: a real click on each lands on it.
#include <string>
#include <vector>

#include "apps/real_typing_fixture.h"

namespace {

// Whether a real click at the centre of a button reaches it (and not a
// control drawn over it); its handler is put back afterwards.
bool ClickReaches(TButton& button) {
  const TNotifyEvent handler = button.OnClick;
  bool reached = false;
  button.OnClick = [&](TComponent*) { reached = true; };
  RealClick(button);
  button.OnClick = handler;
  return reached;
}

// Within its panel's client area, and clear of the department's teachers.
bool OnShow(const TButton& button, const TPanel& panel, const TControl& teachers) {
  const TRect b = button.BoundsRect();
  const TRect t = teachers.BoundsRect();
  const bool clear = b.Right <= t.Left || b.Left >= t.Right || b.Bottom <= t.Top || b.Top >= t.Bottom;
  return button.Visible() && b.Left >= 0 && b.Top >= 0 && b.Right <= panel.Width() && b.Bottom <= panel.Height() &&
         button.Width() >= 80 && clear;
}

TEST_F(RealTypingTest, EveryDepartmentCommandIsReachableAtAnyWidthOfThePane) {
  TMarcoDatos& w = NewSchool();
  ASSERT_TRUE(RealClickTab(*w.PageControl, *w.TabDepart));
  for (int width : {790, 700, 560, 420, 300}) {
    main->SetBounds(0, 0, width, 760);
    ShowForInput(*main);
    SCOPED_TRACE(std::to_string(width) + " pane " + std::to_string(w.PanelDepart->Width()));
    for (TButton* button :
         {w.BExportarDepart, w.BImportarDepart, w.BCrearAsignaturas, w.BMarcarDepart, w.BDesmarcarDepart}) {
      EXPECT_TRUE(OnShow(*button, *w.PanelDepart, *w.DBGridProfesDepart)) << button->Name;
      EXPECT_TRUE(ClickReaches(*button)) << button->Name;
    }
    Shoot("Depart-ancho-" + std::to_string(width));
  }
}

}  // namespace
