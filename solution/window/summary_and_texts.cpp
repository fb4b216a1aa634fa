// The summary line of the row in view, the hand-off to the session
// information panel (docked into the main window's right pane), the pop-up menu's state and the window's texts.
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "mainwindow/main_form.h"
#include "mainwindow/translate_form.h"
#include "platform/forms/application.h"
#include "solution/row_stats.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/marco_soluc.h"
#include "solution/window/window_command.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

namespace {

// The window the summary is for: the one a command runs in, else the
// docked one, or the floating one that is the active form (the last such
// wins).
TMarcoSoluc* SummaryWindow() {
  if (!MainForm) return nullptr;
  if (TMarcoSoluc* window = CommandWindow()) return window;
  TMarcoSoluc* window = nullptr;
  // Slot 0 is taken whether it is active or not, so it is the answer when no floating window is
  // active. A later slot replaces it only when its form is the active one.
  for (int slot = 0; slot < 10; ++slot) {
    if (!MainForm->SolutionSlotInUse[slot] || !ListaMarcoSoluc[slot]) continue;
    if (slot == 0 || ListaMarcoSoluc[slot]->Active()) window = dynamic_cast<TMarcoSoluc*>(ListaMarcoSoluc[slot]);
  }
  return window;
}

std::string Looked(const char* key, const char* spanish) { return LookupText(key, spanish, nullptr); }

}  // namespace

// The timetable views are brought up to date first, so the summary describes the records as they
// are now. The text goes to the window SummaryWindow picks, which need not be the one this method
// was called on.
void TMarcoSoluc::UpdateSummaryLine() {
  ShowTimetableAsItIs();
  TMarcoSoluc* window = SummaryWindow();
  if (!window) return;
  const int kind = window->PageViewKind(window->PageControl->ActivePage());
  const int counts[3] = {TeacherCount, GroupCount, RoomCount};
  // Kinds 1, 2 and 3 index the teacher, group and room counts, so kind 3 with no rooms stops here.
  // Kinds above 3 have no count to check, and kind 0 has no summary.
  if (kind == 0 || (kind <= 3 && counts[kind - 1] == 0)) return;
  if (window->ActiveGrid) window->ActiveGrid->Invalidate();
  const std::string text = SummaryLineText(kind, window->CurrentRow);
  // An empty text leaves the caption the panel already has.
  if (TFormInfoSesion* panel = SessionPanel(); panel && !text.empty()) panel->labHoras->SetCaption(text);
}

// The panel stays on a lesson whose typed name is nobody's.
void TMarcoSoluc::ShowSessionPanel(int session, int freeText) {
  if (SessionPanelKeepsItsLesson()) return;
  // These three tools are hidden before the panel is considered, so they go away even when it
  // turns out not to be wanted. Each pointer may be null.
  for (TForm* panel : {FormDistriConex, FormColorNomAsg, FormPref})
    if (panel) panel->Hide();
  TTabSheet* page = PageControl->ActivePage();
  TTabSheet* inner = PageControlOtros->ActivePage();
  // The inner page matters only while TabOtros is in front, since PageControlOtros keeps an active
  // page behind the other tabs too.
  bool wanted = page != TabComent && !(page == TabOtros && (inner == TabProfDisp || inner == TabInfHorProf));
  // With no session (-1) only page kinds 1 to 3 keep the panel, for there an empty cell or a free
  // text can still be shown. This test and the next turn away the kinds on either side.
  if (session == -1 && PageViewKind(page) > 3) wanted = false;
  if (session == -1 && PageViewKind(page) == 0) wanted = false;
  if (!wanted) {
    if (FormInfoSesion) FormInfoSesion->Hide();
    return;
  }
  // The panel is made only after the checks above, so a page that does not want it never causes it
  // to be created.
  TFormInfoSesion* panel = MakeSessionPanel();
  // Docking drops the border and fills PanelInfo. Without a main form the panel stays a window of
  // its own.
  if (MainForm) {
    panel->SetBorderStyle(bsNone);
    panel->SetParent(MainForm->PanelInfo);
    panel->SetAlign(alClient);
  }
  TranslateForm(panel);
  panel->SetLookupCaptions();
  panel->Show();
  // The selection and the rows are stored before ShowSelection, and the summary follows because it
  // writes into the panel's labHoras.
  PanelFreeText = freeText;
  PanelSession = session;
  panel->Rows = Rows;
  panel->ShowSelection();
  UpdateSummaryLine();
}

void TMarcoSoluc::PopupMenuSolPopup(TComponent*) {
  // The items that change the timetable need a solution and an error count of zero. The two set
  // below stay enabled in either case.
  const bool editable = SolutionExists && HasErrors == 0;
  for (TMenuItem* item : {MQuitar, MPoner, MEditar, MFijar, MFijarTodo, MFijarHorario, MMarcar, MMarcarTodo,
                          MPermutar, MIntercambiar, MConfigurarcelda, MMoverGenerar})
    item->SetEnabled(editable);
  MCopiar->SetEnabled(true);
  MAsistenteMoverGenerar2->SetEnabled(true);
}

void TMarcoSoluc::TranslateSolutionWindow() {
  wwSearchDialogGrup->Caption = Looked("SListaGrup", "Lista de grupos");
  wwSearchDialogProf->Caption = Looked("SListaProf", "Lista de profesores");
  wwSearchDialogAula->Caption = Looked("SListaAulas", "Lista de aulas");
  // The search dialogs' captions above do not depend on the data module, but everything below
  // reaches its tables.
  if (!DataMod) return;
  const std::string reassigned = Looked("SReasig", "Reasig");
  // One list of headings serves every table, keyed by field name. A "~" joins the two parts of a
  // heading, so with the Spanish texts PROFR reads "Prof.~Reasig".
  const std::pair<const char*, std::string> headings[] = {
      {"NUM", Looked("SNum", "Nº")},
      {"ASIG", Looked("SAsig", "Asig.")},
      {"PROF", Looked("SProf", "Prof.")},
      {"NOMPROF", Looked("SNombre", "Nombre")},
      {"PROFR", Looked("SProf", "Prof.") + "~" + reassigned},
      {"GRUP", Looked("SGrup", "Grup.")},
      {"GRUPR", Looked("SGrup", "Grup.") + "~" + reassigned},
      {"AULA", Looked("SAula", "Aula")},
      {"AULAR", Looked("SAula", "Aula") + "~" + reassigned},
      {"SESION", Looked("SSesiones", "Sesiones")},
      {"TIPO", Looked("STipo", "Tipo")},
      {"CON", Looked("SConexion", "Conexión")},
      {"CONFLEX", Looked("SConex", "Conex") + "~" + Looked("SFlexible", "Flexible")},
      {"NIVELCON", Looked("SNivel", "Nivel") + "~" + Looked("SConexion", "Conexion")},
      {"DIAHORA", Looked("SDia", "Dia") + " (" + Looked("SHora", "Hora") + ")"},
      {"PUESTAS", Looked("SPuestas", "Puestas")},
      {"SINPONER", Looked("SSinPoner", "Sin poner")},
      {"HUECOS", Looked("SHuecos", "Huecos")},
      {"PERMANEN", Looked("SPermanencia", "Permanencia")},
      {"HDISPEXT", Looked("SHDispExt", "H.Disp.Exteriores")},
      {"MAXMIN", Looked("SMinSesProf", "Cumple Max/Min.Ses.Prof")},
  };
  // The session lists stay apart from the two teacher tables added below, because only they have
  // their connection columns switched further down.
  TTable* const sessionLists[] = {DataMod->TablaSinColocar, DataMod->TablaColocadas, DataMod->TablaFijas,
                                  DataMod->TablaMarcadas,   DataMod->TablaReasig,    DataMod->TablaNoProhib,
                                  DataMod->TablaNoPref,     DataMod->TablaNoAlter};
  std::vector<TTable*> lists(std::begin(sessionLists), std::end(sessionLists));
  lists.push_back(DataMod->TablaInfoProf);
  lists.push_back(DataMod->TablaProfDisp);
  for (TTable* table : lists) {
    // Bound controls are held back while the labels change and released once per table, so the two
    // calls must stay paired. Fields a table lacks come back null and are skipped.
    table->DisableControls();
    for (const auto& [field, heading] : headings)
      if (TField* f = table->FindField(field)) f->SetDisplayLabel(heading);
    table->EnableControls();
  }
  for (TTable* table : sessionLists)
    for (const char* field : {"CONFLEX", "NIVELCON"})
      if (TField* f = table->FindField(field)) f->SetVisible(HasFlexibleConnections != 0);
  // The field name is a day letter followed by the hour, so "X3" is the third hour of the third
  // day. With 5 days of 6 hours, L1 to V6 show while V7 and S1 are hidden.
  const char dayLetters[] = "LMXJVSD";
  for (int d = 0; d < 7; ++d)
    for (int h = 1; h <= 20; ++h)
      if (TField* f = DataMod->TablaProfDisp->FindField(std::string(1, dayLetters[d]) + std::to_string(h)))
        f->SetVisible(d < DayCount && h <= HourCount);
}
