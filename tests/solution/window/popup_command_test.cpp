// A command chosen from the timetable's pop-up menu shown by the keyboard,
// then the window closed: the menu's items and their actions go in either
// order without reading freed memory.
#include <gtest/gtest.h>

#include "platform/forms/real_input/real_input.h"
#include "solution/window/form_editar_sesion.h"
#include "solution_window_fixture.h"

namespace {

class PopupCommandTest : public SolutionWindowTest {};

TEST_F(PopupCommandTest, EditarChosenByKeysThenTheWindowsClosed) {
  TMarcoSoluc& w = OpenSampleForClicks();
  ShowForInput(*main);
  ASSERT_TRUE(RealClickCell(*w.ActiveGrid, 1, 1));
  bool edited = false;
  Application->OnModalShow = [&](TForm& form) {
    auto& editor = static_cast<TFormEditarSesion1&>(form);
    ShowForInput(editor);
    edited = true;
    ASSERT_TRUE(RealClickTab(*editor.PageControl, *editor.TabTextoLibre));
    RealClick(*editor.BCancelarTextos);
  };
  Application->Scripted = false;
  RealKey(VK_F10, ssShift);
  Application->Scripted = true;
  for (int i = 0; i < 4; ++i) RealKey(VK_DOWN);
  RealKey(VK_RETURN);
  Application->OnModalShow = nullptr;
  EXPECT_TRUE(edited);
  CloseAllWindows();
  Application->ProcessMessages();
}

}  // namespace
