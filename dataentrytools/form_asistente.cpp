#include "dataentrytools/form_asistente.h"

#include "dataentry/marco_datos.h"
#include "dataentry/table_fields.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/forms/component_builder.h"
#include "platform/forms/extras.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"
#include "platform/forms/typed_texts.h"
#include "storage/settings.h"

TFormAsistenteEntrarDatos* FormAsistenteEntrarDatos = nullptr;

namespace {

constexpr int HelpContextGuide = 1003;
constexpr int HelpContextHelpButton = 10003;

struct TGuideStep {
  const char* key;
  const char* text;
  TTabSheet* TMarcoDatos::*tab;
  int helpContext;
};

const TGuideStep Steps[TFormAsistenteEntrarDatos::StepCount] = {
    {"LTextoNomAsg", "Escriba las abreviaturas y los nombres de todas las asignaturas que vaya a usar.",
     &TMarcoDatos::TabNomAsg, 1032},
    {"LTextoProfes", "Complete la ficha de todos los profesores, incluyendo las preferencias.",
     &TMarcoDatos::TabProfes, 1033},
    {"LTextoGrupos", "Complete la ficha de todos los grupos, incluyendo las preferencias.", &TMarcoDatos::TabGrupos,
     1034},
    {"LTextoAulas", "Complete la ficha de todas las aulas, incluyendo las preferencias.", &TMarcoDatos::TabAulas,
     1035},
    {"LTextoDepart",
     "Escriba asignaturas de los departamentos. Consulte la ayuda para elegir entre las distintas vías posibles",
     &TMarcoDatos::TabDepart, 1036},
    {"LTextoAsig", "Escriba una línea para cada asignatura de cada grupo.", &TMarcoDatos::TabAsig, 1038},
    {"LTextoConex", "Revise las conexiones.", &TMarcoDatos::TabConex, 1040},
    {"LTextoProfes2", "Revise las horas de todos los profesores, comprobando las sumas.", &TMarcoDatos::TabProfes,
     1033},
    {"LTextoGrupos2", "Revise las horas de todos los grupos, comprobando las sumas.", &TMarcoDatos::TabGrupos, 1034},
    {"LTextoAulas2", "Revise las horas de todas las aulas, comprobando las sumas.", &TMarcoDatos::TabAulas, 1035},
};

TTabSheet* TMarcoDatos::*const DataTabs[] = {
    &TMarcoDatos::TabNomAsg, &TMarcoDatos::TabProfes, &TMarcoDatos::TabGrupos,   &TMarcoDatos::TabAulas,
    &TMarcoDatos::TabDepart, &TMarcoDatos::TabPGA,    &TMarcoDatos::TabAsig,     &TMarcoDatos::TabAsigProf,
    &TMarcoDatos::TabConex,  &TMarcoDatos::TabResPref, &TMarcoDatos::TabComent};

TMarcoDatos* DataWindow() { return dynamic_cast<TMarcoDatos*>(MarcoDatos); }

}  // namespace

TFormAsistenteEntrarDatos::TFormAsistenteEntrarDatos(TComponent* owner) : TForm(owner) {
  BuildComponents();
  FormAsistenteEntrarDatos = this;
  SetBounds(Screen->Width() - Width() - 10, Screen->Height() - 150, Width(), Height());
  KeepWindowState();
  HideDataTabs();
  ShowStep();
}

void TFormAsistenteEntrarDatos::BuildComponents() {
  Name = "FormAsistenteEntrarDatos";
  SetCaption("Asistente entrar datos");
  SetBorderStyle(bsNone);
  SetBorderIcons(0);
  SetFormStyle(fsStayOnTop);
  HelpContext = HelpContextGuide;
  SetBounds(0, 0, 507, 58);
  Draw3D1 = MakeControl<TGradientPanel>(this, this, "Draw3D1", 0, 0, 507, 58);
  Draw3D1->SetAlign(alClient);
  LTexto = MakeControl<TLabel>(this, Draw3D1, "LTexto", 4, 22, 500, 33);
  LTexto->SetAutoSize(false);
  LTexto->SetWordWrap(true);
  LTitulo = MakeControl<TLabel>(this, Draw3D1, "LTitulo", 4, 3, 200, 16, "Asistente para entrada de datos");
  LTitulo->Font().SetStyle(fsBold);
  BAnterior = MakeControl<TShapeButton>(this, Draw3D1, "BAnterior", 215, 2, 68, 18, "&Anterior");
  BSiguiente = MakeControl<TShapeButton>(this, Draw3D1, "BSiguiente", 287, 2, 68, 18, "&Siguiente");
  BAyuda = MakeControl<TShapeButton>(this, Draw3D1, "BAyuda", 359, 2, 68, 18, "A&yuda");
  BAyuda->HelpContext = HelpContextHelpButton;
  BCerrar = MakeControl<TShapeButton>(this, Draw3D1, "BCerrar", 431, 2, 68, 18, "&Cerrar");
  BAnterior->OnClick = [this](TComponent* s) { BAnteriorClick(s); };
  BSiguiente->OnClick = [this](TComponent* s) { BSiguienteClick(s); };
  BAyuda->OnClick = [this](TComponent* s) { BAyudaClick(s); };
  BCerrar->OnClick = [this](TComponent* s) { BCerrarClick(s); };
  for (TControl* mover : {static_cast<TControl*>(Draw3D1), static_cast<TControl*>(LTexto),
                          static_cast<TControl*>(LTitulo)}) {
    mover->OnMouseDown = [this](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
      Draw3D1MouseDown(s, b, sh, x, y);
    };
    mover->OnMouseUp = [this](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
      Draw3D1MouseUp(s, b, sh, x, y);
    };
  }
}

void TFormAsistenteEntrarDatos::KeepWindowState() {
  if (TMarcoDatos* data = DataWindow())
    for (TTabSheet* TMarcoDatos::*tab : DataTabs) tabsBefore_.push_back((data->*tab)->TabVisible());
  if (auto* main = dynamic_cast<TMainForm*>(Owner())) infoPaneBefore_ = main->PanelInfo->Width();
}

void TFormAsistenteEntrarDatos::SetDataTabsVisible(bool visible) {
  TMarcoDatos* data = DataWindow();
  TFillingScope filling;
  for (TTabSheet* TMarcoDatos::*tab : DataTabs) (data->*tab)->SetTabVisible(visible);
}

void TFormAsistenteEntrarDatos::HideDataTabs() {
  if (!DataWindow()) return;
  DataWindow()->PagesHeld = true;
  SetDataTabsVisible(false);
  if (auto* main = dynamic_cast<TMainForm*>(Owner())) {
    main->LayoutClick(main->SBLayout2);
    main->SpeedBarInicio->SetVisible(false);
    main->SetMenu(nullptr);
  }
}

// The tabs of the options not in use stay hidden; one the data asked for
// while the guide was shown comes too.
void TFormAsistenteEntrarDatos::ShowTabsAsBefore() {
  TMarcoDatos* data = DataWindow();
  data->PagesHeld = false;
  if (tabsBefore_.size() != std::size(DataTabs)) {
    SetDataTabsVisible(true);
    return;
  }
  TFillingScope filling;
  for (size_t i = 0; i < tabsBefore_.size(); ++i) (data->*DataTabs[i])->SetTabVisible(tabsBefore_[i]);
  if (HasUndeterminedTeachers) data->ShowTeacherAssignmentPage();
}

// The main window gets its layout back even when the data window has gone
// while the guide was shown: the guide is the only way back to the menu.
// The info pane keeps the width it had, which the layout would change.
void TFormAsistenteEntrarDatos::RestoreDataTabs() {
  if (DataWindow()) ShowTabsAsBefore();
  if (auto* main = dynamic_cast<TMainForm*>(Owner())) {
    main->LayoutClick(main->SBLayout1);
    if (infoPaneBefore_ >= 0) {
      InfoPaneWidth = infoPaneBefore_;
      main->PanelInfo->SetWidth(InfoPaneWidth);
    }
    main->SpeedBarInicio->SetVisible(true);
    main->SetMenu(main->MenuDatos);
  }
}

// The page's grid takes the data window's focus, for when the planner
// goes back there; the keys stay with the guide when it has them.
void TFormAsistenteEntrarDatos::ShowStep() {
  const bool hadKeys = Active();
  HideDataTabs();
  const TGuideStep& step = Steps[Step - 1];
  LTexto->SetCaption(LookupTextIn("AsistenteEntrarDatos", step.key, step.text, nullptr));
  if (TMarcoDatos* data = DataWindow()) {
    TTabSheet* tab = data->*step.tab;
    {
      TFillingScope filling;
      tab->SetTabVisible(true);
    }
    // The page sets itself up with the tables' handlers working, as on a
    // click on its tab: a line it starts gets its defaults. The side panel
    // of the page left would take what is done in it for that page's
    // record: the page's own comes too.
    data->PageControl->SetActivePage(tab);
    data->PageControlChange(data->PageControl);
  }
  HelpContext = step.helpContext;
  if (hadKeys) Activate();
}

// The pages change with the tables' handlers paused: what is typed is
// written first. A value refused keeps the step; its control takes the
// focus back, its window with it.
void TFormAsistenteEntrarDatos::BAnteriorClick(TComponent*) {
  if (!WriteTypedTexts() || Step <= 1) return;
  --Step;
  ShowStep();
}

void TFormAsistenteEntrarDatos::BSiguienteClick(TComponent*) {
  if (!WriteTypedTexts() || Step >= StepCount) return;
  ++Step;
  ShowStep();
}

void TFormAsistenteEntrarDatos::BCerrarClick(TComponent*) {
  if (!WriteTypedTexts()) return;
  if (auto* main = dynamic_cast<TMainForm*>(Owner())) main->UpdateCaption();
  RestoreDataTabs();
  Close();
}

// A help button: pressing it opens its own help topic.
void TFormAsistenteEntrarDatos::BAyudaClick(TComponent*) { Application->HelpContext(BAyuda->HelpContext); }

void TFormAsistenteEntrarDatos::Draw3D1MouseDown(TComponent*, TMouseButton, TShiftState, int X, int Y) {
  pressX_ = X;
  pressY_ = Y;
}

void TFormAsistenteEntrarDatos::Draw3D1MouseUp(TComponent*, TMouseButton, TShiftState, int X, int Y) {
  int top = Top() + Y - pressY_;
  int left = Left() + X - pressX_;
  left = std::max(0, std::min(left, Screen->Width() - Width()));
  top = std::max(0, std::min(top, Screen->Height() - Height()));
  SetBounds(left, top, Width(), Height());
}
