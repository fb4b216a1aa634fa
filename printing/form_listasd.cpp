/*
 * Prints the session list named by the solution window through fourteen fixed columns bound to one
 * of the data module's tables. The constructor makes the labels and field texts first, because
 * FormCreate then binds them to the table ShownList leads to and sets their captions. Captions are
 * fitted only after they have their text, since the fitting measures it. held_ records that the
 * table's controls were disabled, and the destructor enables them again only in that case.
 */
#include "printing/form_listasd.h"

#include <algorithm>
#include <string>

#include "mainwindow/main_form.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "printing/list_text.h"
#include "solution/window/marco_soluc.h"
#include "storage/data_module.h"

// Set by FormCreate to the table being listed; a form that finds nothing to list leaves the
// earlier value.
TTable* SessionListTable = nullptr;

namespace {

struct TListColumn {
  const char* Label;
  double CaptionLeft;
  const char* Field;
  double Left;
  double Width;
};

// The distance from one CaptionLeft to the next is the room FitCaptions allows: 48 for QRLabel2
// (92 - 44), 38 for QRLabel14 (610 - 572).
constexpr TListColumn Columns[14] = {
    {"QRLabel1", 0, "NUM", 0, 41},           {"QRLabel2", 44, "ASIG", 45, 41},
    {"QRLabel3", 92, "PROF", 93, 41},        {"QRLabel4", 140, "PROFR", 141, 41},
    {"QRLabel5", 188, "GRUP", 189, 41},      {"QRLabel6", 236, "GRUPR", 237, 41},
    {"QRLabel8", 284, "AULA", 285, 41},      {"QRLabel9", 332, "AULAR", 333, 41},
    {"QRLabel10", 380, "SESION", 381, 41},   {"QRLabel11", 428, "TIPO", 429, 41},
    {"QRLabel12", 476, "CON", 477, 41},      {"QRLabel13", 524, "CONFLEX", 525, 41},
    {"QRLabel14", 572, "NIVELCON", 573, 28}, {"QRLabel15", 610, "DIAHORA", 609, 104},
};

struct TListTitle {
  const char* List;
  // A member pointer needs no DataMod while this constant table is built; FormCreate applies it
  // once DataMod is known to exist.
  TTable* TDataMod::*Table;
  const char* Key;
  const char* Title;
};

constexpr TListTitle Lists[] = {
    {"sincolocar", &TDataMod::TablaSinColocar, "SSesSinColoc", "Sesiones sin colocar"},
    {"colocadas", &TDataMod::TablaColocadas, "SSesColocadas", "Sesiones colocadas"},
    {"libres", &TDataMod::TablaReasig, "SSesReasig", "Sesiones reasignadas"},
    {"marcadas", &TDataMod::TablaMarcadas, "SSesMarcadas", "Sesiones marcadas"},
    {"fijas", &TDataMod::TablaFijas, "SSesFijadas", "Sesiones fijadas"},
    {"nopref", &TDataMod::TablaNoPref, "SSesNoPref", "Sesiones que no cumplen preferencias"},
    {"noprohib", &TDataMod::TablaNoProhib, "SSesNoProhib", "Sesiones que no cumplen prohibiciones"},
    {"noalter", &TDataMod::TablaNoAlter, "SSesNoAlter", "Sesiones que no cumplen alternancia"},
    {"infoprof", &TDataMod::TablaInfoProf, "SInfoProf", "Informe de horarios de profesores"},
    {"profdisp", &TDataMod::TablaProfDisp, "SProfDisp", "Disponibilidad de horas de profesores"},
};

// The list the solution window in front names; null when none is shown.
const TListTitle* ShownList() {
  if (!MainForm || !MainForm->PanelSBSoluc->Visible()) return nullptr;
  auto* window = dynamic_cast<TMarcoSoluc*>(MarcoSoluc);
  if (!window) return nullptr;
  for (const TListTitle& list : Lists)
    if (window->ListName == list.List) return &list;
  return nullptr;
}

// The "~" marks where FitCaptions may break the caption, as in "Prof.~Reasig".
std::string Reassigned(const char* key, const char* spanish) {
  return LookedUp(key, spanish) + "~" + LookedUp("SReasig", "Reasig");
}

}  // namespace

TFormListasd::TFormListasd(TComponent* owner) : TListForm(owner) {
  Name = "FormListasd";
  BuildColumns();
  FormCreate(this);
}

TFormListasd::~TFormListasd() { FormDestroy(this); }

void TFormListasd::BuildColumns() {
  for (int i = 0; i < 14; ++i) {
    const TListColumn& c = Columns[i];
    Captions[i] = new TReportLabel(this);
    Captions[i]->Name = c.Label;
    Captions[i]->SetParent(BandaTitulo);
    Captions[i]->SetBounds(c.CaptionLeft, 56, 10, 16);
    Texts[i] = new TReportDataText(this);
    Texts[i]->Name = "QRDBText" + std::to_string(i + 1);
    Texts[i]->SetParent(BandaDetalle);
    Texts[i]->SetBounds(c.Left, 0, c.Width, 16);
    // Fixed size, without stretch or wrap: a long value is cut at its column instead of running
    // into the next. WidenDayAndHour lifts this for the last column.
    Texts[i]->AutoSize = false;
    Texts[i]->AutoStretch = false;
    Texts[i]->WordWrap = false;
    Texts[i]->DataField = c.Field;
  }
}

// Asks nothing when no session list is in front: there is nothing to print.
void TFormListasd::FormCreate(TComponent*) {
  const TListTitle* list = ShownList();
  TTable* table = list && DataMod ? DataMod->*(list->Table) : nullptr;
  if (!table) return;
  const bool listed = !table->Active() || !table->IsEmpty();  // a closed list is opened by the report
  AskPageSetUpFor(*this, *QR, listed);
  if (!listed) return;
  TakeMeasures();
  LabelTitulo->Caption = LookedUp(list->Key, list->Title);
  SessionListTable = table;
  held_ = table;
  // Keeps grids bound to the table from following the report as it moves through the records;
  // EnableControls in FormDestroy is the counterpart.
  table->DisableControls();
  QR->DataSet = table;
  for (TReportDataText* text : Texts) text->DataSet = table;
  // Same order as Columns: the index alone ties a caption to its field.
  const std::string captions[14] = {
      LookedUp("SNum", "Nº"),
      LookedUp("SAsig", "Asig."),
      LookedUp("SProf", "Prof."),
      Reassigned("SProf", "Prof."),
      LookedUp("SGrup", "Grup."),
      Reassigned("SGrup", "Grup."),
      LookedUp("SAula", "Aula"),
      Reassigned("SAula", "Aula"),
      LookedUp("SSesiones", "Sesiones"),
      LookedUp("STipo", "Tipo"),
      LookedUp("SConexion", "Conexión"),
      LookedUp("SCon", "Con") + LookedUp("SFlex", "Flex"),
      LookedUp("SNivel", "Nivel"),
      LookedUp("SDia", "Dia") + " (" + LookedUp("SHora", "Hora") + ")",
  };
  for (int i = 0; i < 14; ++i) Captions[i]->Caption = captions[i];
  FitCaptions();
  WidenDayAndHour();
}

// The last column takes the room up to the page's edge; a day and hour
// still wider goes on to a second line rather than being cut.
void TFormListasd::WidenDayAndHour() {
  TReportDataText& text = *Texts[13];
  // Never narrower than before: with Left 609 a ColumnWidth of 718 gives 109, but one of 650 would
  // leave 41, so the 104 from Columns stays.
  text.SetWidth(std::max(text.Width(), QR->ColumnWidth() - text.Left()));
  text.WordWrap = text.AutoStretch = true;
}

// A caption wider than the room up to the next one goes on two lines at
// its "~", as the grids show it; what still does not fit is cut there.
void TFormListasd::FitCaptions() {
  // The last caption is left out, as no next one limits its room.
  for (int i = 0; i + 1 < 14; ++i) {
    TReportLabel& label = *Captions[i];
    const double room = Columns[i + 1].CaptionLeft - Columns[i].CaptionLeft;
    if (QR->TextWidth(QR->Font, label.Caption) <= room) continue;
    if (const std::size_t tilde = label.Caption.find('~'); tilde != std::string::npos) {
      label.Caption[tilde] = '\n';
      // Moves up by one line so that the second line lands where a single one would: with
      // CharHeight 16 the top goes from 56 to 40 and the height becomes 34.
      label.SetTop(label.Top() - CharHeight);
      label.SetHeight(2 * CharHeight + 2);
    }
    // Applies to broken and unbroken captions alike; with AutoSize left on, the label could grow
    // past the room again.
    label.AutoSize = false;
    label.WordWrap = false;
    label.SetWidth(room);
  }
}

void TFormListasd::FormDestroy(TComponent*) {
  if (held_) held_->EnableControls();
}
