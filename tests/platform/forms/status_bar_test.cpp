// A status bar shows every panel's text whole: a panel widens while its
// text needs more than its width, the panels after it and a control sitting
// in one of them moving along, and narrows again when the text is short.
#include <string>
#include <vector>

#include "forms_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/std_controls.h"
#include "platform/text/cp1252.h"

namespace {

using StatusBarTest = FormsTest;

TEST_F(StatusBarTest, ALongTextWidensItsPanelAndTheControlInTheNextMovesAlong) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 900, 120);
  auto* bar = new TStatusBar(&form);
  bar->SetParent(&form);
  bar->SetHeight(21);
  bar->AddPanel()->SetWidth(250);
  bar->AddPanel()->SetWidth(100);
  TStatusPanel* selection = bar->AddPanel();
  selection->Font().SetStyle(fsBold);
  auto* meter = new TPanel(&form);
  meter->SetParent(bar);
  bar->PlaceInPanel(meter, 1);
  ShowForInput(form);
  const int meterLeft = meter->Left();
  const int meterWidth = meter->Width();

  bar->Panels(0)->SetText(SourceText("Filtro sin aplicar: hay errores en las líneas de asignaturas"));
  selection->SetText("Asig: MAT  Grupo: 1A  Prof: MDJ");
  ProcessInput();
  form.SaveScreenshot(ScreenshotPath("StatusBar_long"));
  EXPECT_EQ(RealCutTexts(*bar), std::vector<std::string>{});
  const TRect first = bar->PanelRect(0);
  const TRect second = bar->PanelRect(1);
  EXPECT_GT(first.Width(), 250);
  EXPECT_GT(second.Left, first.Right);
  EXPECT_GT(meter->Left(), second.Left - 1);
  EXPECT_LE(meter->Left() + meter->Width(), second.Right);
  EXPECT_EQ(meter->Width(), meterWidth);

  bar->Panels(0)->SetText("Listo");
  EXPECT_EQ(RealCutTexts(*bar), std::vector<std::string>{});
  EXPECT_EQ(bar->PanelRect(0).Width(), 250 - 2);
  EXPECT_EQ(meter->Left(), meterLeft);
}

}  // namespace
