/*
 * Reads the active page of the solution window and builds the shared parts of the selection
 * dialogs from it. The page name is fetched afresh on each call, so captions and the department
 * field follow the window only when a dialog asks again. The control builders place everything at
 * fixed positions and hand back plain pointers to controls created on the form that was passed in.
 */
#include "mainwindow/output_dialog_parts.h"

#include <algorithm>

#include "mainwindow/child_windows.h"
#include "platform/forms/component_builder.h"
#include "storage/data_module.h"

namespace {

// Without a solution window the name is empty, which matches no page: the suffix is then empty and
// both page tests are false.
std::string ActivePage() { return MarcoSoluc ? MarcoSoluc->ActivePageName() : ""; }

// Draws a white sheet with a black edge and grey text lines every 3 pixels from y = 4, stopping
// short of the lower margin. At 22 by 30 the lines fall at 4, 7 and so on to 25, eight in all; at
// 30 by 22 there are five, the last at 16.
TBitmap PagePicture(int width, int height) {
  TBitmap picture(width, height);
  TCanvas& c = picture.Canvas();
  c.Brush.Color = clBtnFace;
  c.FillRect({0, 0, width, height});
  c.Brush.Color = clWhite;
  c.Pen.Color = clBlack;
  c.Rectangle(0, 0, width, height);
  c.Pen.Color = clGray;
  for (int y = 4; y < height - 3; y += 3) {
    c.MoveTo(3, y);
    c.LineTo(width - 3, y);
  }
  return picture;
}

}  // namespace

std::string SelectionCaptionSuffix() {
  static const char* const suffixes[][2] = {{"TabProfe", " de profesores"},
                                            {"TabGrupo", " de grupos"},
                                            {"TabAula", " de horarios de aulas"},
                                            {"TabProfes", " de horarios de profesores"},
                                            {"TabGrupos", " de horarios de grupos"},
                                            {"TabAulas", " de horarios de aulas"}};
  const std::string page = ActivePage();
  for (const auto& s : suffixes)
    if (page == s[0]) return s[1];
  return "";
}

bool OnOverviewPage() {
  const std::string page = ActivePage();
  return page == "TabProfes" || page == "TabGrupos" || page == "TabAulas";
}

bool OnTeacherPage() {
  const std::string page = ActivePage();
  return page == "TabProfe" || page == "TabProfes";
}

TTimetableChoice MakeTimetableChoice(TForm* form, const char* currentCaption, const char* abbrevLabelName) {
  TTimetableChoice c;
  c.CBHorActual = MakeControl<TCheckBox>(form, form, "CBHorActual", 12, 10, 250, 17, currentCaption);
  c.LDesde = MakeControl<TLabel>(form, form, "LDesde", 12, 38, 100, 16, "Desde horario nº");
  c.EdDesde = MakeControl<TEdit>(form, form, "EdDesde", 118, 35, 50, 21);
  c.LHasta = MakeControl<TLabel>(form, form, "LHasta", 184, 38, 100, 16, "hasta horario nº");
  c.EdHasta = MakeControl<TEdit>(form, form, "EdHasta", 288, 35, 50, 21);
  c.LAbrev = MakeControl<TLabel>(form, form, abbrevLabelName, 12, 64, 380, 16,
                                 "Solo los siguientes horarios (abreviaturas separadas por comas)");
  c.EdAbrevHorarios = MakeControl<TEdit>(form, form, "EdAbrevHorarios", 12, 81, 378, 21);
  c.LDepart = MakeControl<TLabel>(form, form, "LDepart", 12, 114, 90, 16, "Departamento:");
  c.EdDepart = MakeControl<TLookupComboDlg>(form, form, "EdDepart", 104, 111, 200, 21);
  // Without the data module the field has no table to look departments up in, but the control is
  // still created, so callers can use every pointer of the result.
  c.EdDepart->LookupTable = DataMod ? DataMod->TablaDepart : nullptr;
  c.EdDepart->LookupField = "DEP";
  return c;
}

void ShowDepartmentOnTeacherPages(const TTimetableChoice& choice) {
  const bool shown = OnTeacherPage();
  choice.LDepart->SetVisible(shown);
  choice.EdDepart->SetVisible(shown);
  // Cleared only when shown; while hidden, the field keeps its former text, so a reader should
  // check the page as well.
  if (shown) choice.EdDepart->SetText("");
}

TRadioGroup* MakeOrientationGroup(TForm* form, TWinControl* parent, int left, int top, int width, int height) {
  auto* group = MakeControl<TRadioGroup>(form, parent, "RGOrienta", left, top, width, height, "Orientación");
  group->Items().Add("");
  group->Items().Add("");
  group->SetItemIndex(0);
  // Centred on the radio buttons, which the group places from below its
  // caption in rows of equal height.
  const int firstTop = -group->Font().Height() + 4;
  const int rowHeight = (height - firstTop - 4) / 2;
  auto pictureTop = [&](int row, int pictureHeight) {
    // Takes the button's centre as half the row height, capped at 10, and moves up by half the
    // picture. With the 33-pixel rows above, the portrait page lands at 15 + 10 - 15 = 10 and the
    // landscape one at 15 + 33 + 10 - 11 = 47.
    return firstTop + row * rowHeight + std::min(rowHeight, 20) / 2 - pictureHeight / 2;
  };
  // Each picture sits on a panel of its own: the group draws only its
  // buttons and frame.
  auto picture = [&](const char* name, int left, int top, int width, int pictureHeight) {
    auto* holder = MakeControl<TPanel>(form, group, (std::string("Panel") + name).c_str(), left, top, width,
                                       pictureHeight);
    holder->SetBevelOuter(bvNone);
    auto* image = MakeControl<TImage>(form, holder, name, 0, 0, width, pictureHeight);
    image->SetPicture(PagePicture(width, pictureHeight));
  };
  // The left edges differ so that both pages are centred on x = 45: 34 + 22 / 2 and 30 + 30 / 2.
  picture("ImageVertical", 34, pictureTop(0, 30), 22, 30);
  picture("ImageHorizontal", 30, pictureTop(1, 22), 30, 22);
  return group;
}
