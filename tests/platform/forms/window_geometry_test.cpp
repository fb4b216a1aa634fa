// What the window system does to a form's window comes back to the form,
// and nothing the form pushes undoes it: a window moved and then sized
// stays where it was put; one shown maximised and given back its normal
// size stands where its position places it, its frame on the screen.
#include "forms_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"

namespace {

using WindowGeometryTest = FormsTest;

TEST_F(WindowGeometryTest, AWindowMovedAndSizedStaysWhereItWasPut) {
  TForm form(nullptr);
  form.SetBounds(20, 30, 300, 200);
  ShowForInput(form);
  RealMove(form, 150, 90);
  EXPECT_EQ(form.Left(), 150);
  EXPECT_EQ(form.Top(), 90);
  RealResize(form, 360, 240);
  EXPECT_EQ(form.BoundsRect(), (TRect{150, 90, 510, 330}));
  form.SetWidth(380);  // from the program: the place is kept
  ProcessInput();
  EXPECT_EQ(form.BoundsRect(), (TRect{150, 90, 530, 330}));
}

TEST_F(WindowGeometryTest, RestoredFromMaximisedItStandsWhereItsPositionPlacesIt) {
  const struct {
    const char* name;
    int width, height;
  } cases[] = {{"smaller than the screen", 400, 300}, {"wider and taller than the screen", 3000, 2000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form(nullptr);
    form.SetPosition(poScreenCenter);
    form.SetBounds(0, 0, c.width, c.height);
    form.SetWindowState(wsMaximized);
    ShowForInput(form);
    EXPECT_EQ(form.WindowState(), wsMaximized);
    RealRestore(form);
    EXPECT_EQ(form.WindowState(), wsNormal);
    EXPECT_EQ(form.Left(), std::max((Screen->Width() - c.width) / 2, 0));
    EXPECT_EQ(form.Top(), std::max((Screen->Height() - c.height) / 2, 0));
    EXPECT_EQ(form.Width(), c.width);
    RealMaximize(form);
    EXPECT_EQ(form.WindowState(), wsMaximized);
  }
}

}  // namespace
