// The session editor opened on a timetable cell by a double click gives
// the keys back to that timetable when it closes, whether by "Cancelar" or
// by "OK" after the message that the group's cell holds a lesson: Down
// then moves the timetable's cell, not a grid of the data window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kernel/field_text.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/shown_hours.h"
#include "solution/window/form_editar_sesion.h"
#include "solution_window_fixture.h"

namespace {

class EditorFocusBackTest : public SolutionWindowTest {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleForClicks();
    ShowForInput(*main);
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    SolutionWindowTest::TearDown();
  }
  int RowOfSlot(int slot) const { return slot % (HourCount * 2) / 2 - ShownHours(*w->Layout).First + 2; }

  TMarcoSoluc* w = nullptr;
};

TEST_F(EditorFocusBackTest, DownAfterTheEditorMovesTheTimetablesCell) {
  // A cell free for the teacher in view, not in the last row, where a
  // group has a lesson.
  const int* week = GridOf(Teachers[w->CurrentRow]);
  int slot = -1, group = -1;
  for (int s = 0; s < DayCount * HourCount * 2 && slot < 0; s += 2)
    for (int g = 0; g < GroupCount && week[s] < 0 && RowOfSlot(s) < w->ActiveGrid->RowCount() - 1 && slot < 0; ++g)
      if (GridOf(Groups[g])[s] >= 0) slot = s, group = g;
  ASSERT_GE(slot, 0);
  const std::string groupAbbrev = FieldText(Groups[group].Abbrev).c_str();
  const struct {
    const char* what;
    std::function<void(TFormEditarSesion1&)> act;
    const char* message;
  } cases[] = {
      {"Cancelar", [](TFormEditarSesion1& editor) { RealClick(*editor.BCancelarTextos); }, nullptr},
      {"OK on a text for a group whose cell holds a lesson",
       [&](TFormEditarSesion1& editor) {
         RealClick(*editor.wwDBLookupComboDlgTexto[0]->Edit());
         RealType("Reunion");
         RealClick(*editor.wwDBLookupComboDlgGruposTexto->Edit());
         RealType(groupAbbrev);
         RealClick(*editor.BOKTextos);
       },
       "El grupo tiene la celda ocupada por una sesi\xF3n normal"},
  };
  TDrawGrid& grid = *w->ActiveGrid;
  const int col = slot / (HourCount * 2) + 1, row = RowOfSlot(slot);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    grid.SetTopRow(1);
    ProcessInput();
    ASSERT_TRUE(RealClickCell(grid, col, row));
    Application->MessageBoxes.clear();
    Application->OnModalShow = [&](TForm& form) {
      auto& editor = static_cast<TFormEditarSesion1&>(form);
      ShowForInput(editor);
      ASSERT_TRUE(RealClickTab(*editor.PageControl, *editor.TabTextoLibre));
      c.act(editor);
    };
    ASSERT_TRUE(RealDblClickCell(grid, col, row));
    Application->OnModalShow = nullptr;
    Application->Scripted = false;
    ShowForInput(*main);  // the window system gives the main window back
    Application->Scripted = true;
    if (c.message) {
      ASSERT_EQ(Application->MessageBoxes.size(), 1u);
      EXPECT_EQ(Application->MessageBoxes[0].Text, c.message);
    }
    EXPECT_EQ(RealFocusedControl(), &grid);
    RealKey(VK_DOWN);
    EXPECT_EQ(grid.Row(), row + 1);
    EXPECT_EQ(grid.Col(), col);
  }
}

}  // namespace
