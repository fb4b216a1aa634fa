/*
 * Builds a printed listing of one data table: picks the table from the window or page in front,
 * asks for the page set-up, then adds one report column per field that is not skipped. ChooseTable
 * runs first and leaves ListedTable null when it finds no open table; FormCreate stops there, and
 * the destructor takes the null to mean that nothing has to be put back. The report walks the
 * table itself through its DataSet, so the table's position is kept before printing and restored
 * when the form goes.
 */
#include "printing/form_listas.h"

#include <cstring>
#include <string>
#include <vector>

#include "generation/window/form_incidencias.h"
#include "generation/window/run_generation.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/generation_entry.h"
#include "platform/reports/report.h"
#include "platform/reports/report_items.h"
#include "printing/list_text.h"
#include "storage/data_module.h"

namespace {

struct TPageTable {
  const char* Page;
  TListedTable Kind;
  const char* Key;
  const char* Title;
};

// Links a page name of the data window to its table and to the key and Spanish text of the title.
// A page missing here makes ChooseTable return false, so nothing is listed.
constexpr TPageTable PageTables[] = {
    {"TabNomAsg", TListedTable::SubjectNames, "SListaNomAsig", "Lista de nombres de asignaturas"},
    {"TabAsig", TListedTable::Assignments, "SListaAsig", "Lista de asignaturas"},
    {"TabProfes", TListedTable::Teachers, "SListaProf", "Lista de profesores"},
    {"TabGrupos", TListedTable::Groups, "SListaGrup", "Lista de grupos"},
    {"TabAulas", TListedTable::Rooms, "SListaAulas", "Lista de aulas"},
    {"TabAsigProf", TListedTable::TeacherAssignments, "SListaAsigProf", "Lista de asignaturas de profesores"},
};

TTable* TableOf(TListedTable kind) {
  switch (kind) {
    case TListedTable::SubjectNames:
      return DataMod->TablaNomAsg;
    case TListedTable::Assignments:
      return DataMod->TablaAsig;
    case TListedTable::Teachers:
      return DataMod->TablaProf;
    case TListedTable::Groups:
      return DataMod->TablaGrup;
    case TListedTable::Rooms:
      return DataMod->TablaAula;
    case TListedTable::TeacherAssignments:
      return DataMod->TablaAsigProf;
    case TListedTable::Errors:
      return DataMod->TablaErrores;
    case TListedTable::Incidents:
      return FormIncidencias ? FormIncidencias->wwTableIncidencias : nullptr;
  }
  return nullptr;
}

bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// Decides which fields get no column. The tests go by field name, except that CUAD1 and CUAD2 are
// matched against the display label, so the caller must look that up first. Kinds without a case,
// such as Errors, keep all their fields.
bool Skipped(TListedTable kind, const std::string& field, const std::string& label) {
  switch (kind) {
    case TListedTable::Incidents:
      return field == "NASIG";
    case TListedTable::SubjectNames:
      return OneOf(field, {"COLORFUENT", "COLORFONDO", "ESTILOFOND", "ID"});
    case TListedTable::Assignments:
      return OneOf(field, {"PREF", "ID", "N2", "PROFN", "GRUPN", "AULAN", "AULA2", "AULA3", "AULA4"});
    case TListedTable::Teachers:
    case TListedTable::Groups:
    case TListedTable::Rooms:
      return field == "ID" || label == "CUAD1" || label == "CUAD2";
    default:
      return false;
  }
}

// The caption a field gets whatever its label; empty when it has none.
std::string FixedCaption(const std::string& field) {
  struct TFixed {
    const char* Field;
    const char* Key;
    const char* Spanish;
    const char* Key2;
    const char* Spanish2;
    const char* Key3;
    const char* Spanish3;
  };
  // Up to three parts are joined without a space: with the Spanish texts NIVELCON gives
  // "NivelConFlex". AULA0 and AULA1 are numbered from 1 on paper, as "Aula1" and "Aula2".
  static constexpr TFixed fixed[] = {
      {"N", "SNum", "Nº", nullptr, nullptr, nullptr, nullptr},
      {"ABREV", "SAbrev", "Abrev", nullptr, nullptr, nullptr, nullptr},
      {"ABREV8", "SAbrevLarga", "Abrev.larga", nullptr, nullptr, nullptr, nullptr},
      {"NOMBRE", "SNombre", "Nombre", nullptr, nullptr, nullptr, nullptr},
      {"POND", "SPond", "Pond.", nullptr, nullptr, nullptr, nullptr},
      {"ASIG", "SAsig", "Asig.", nullptr, nullptr, nullptr, nullptr},
      {"GRUP", "SGrupo", "Grupo", nullptr, nullptr, nullptr, nullptr},
      {"PROF", "SProf", "Prof.", nullptr, nullptr, nullptr, nullptr},
      {"AULA0", "SAula", "Aula", nullptr, "1", nullptr, nullptr},
      {"AULA1", "SAula", "Aula", nullptr, "2", nullptr, nullptr},
      {"ACTIV", "SActiv", "Activ", nullptr, nullptr, nullptr, nullptr},
      {"NALUM", "SAlum", "Alum", nullptr, nullptr, nullptr, nullptr},
      {"NHORAS", "SHoras", "Horas", nullptr, nullptr, nullptr, nullptr},
      {"SESI", "SSesiones", "Sesiones", nullptr, nullptr, nullptr, nullptr},
      {"TIPO", "STipo", "Tipo", nullptr, nullptr, nullptr, nullptr},
      {"NCON", "SConex", "Conex", nullptr, nullptr, nullptr, nullptr},
      {"SESICON", "SSesiones", "Sesiones", "SCon", "Con", nullptr, nullptr},
      {"NCONFLEX", "SConex", "Conex", "SFlex", "Flex", nullptr, nullptr},
      {"NIVEL", "SNivel", "Nivel", nullptr, nullptr, nullptr, nullptr},
      {"NIVELCON", "SNivel", "Nivel", "SCon", "Con", "SFlex", "Flex"},
      {"EDIFICIO", "SEdif", "Edif", nullptr, nullptr, nullptr, nullptr},
      {"CURSO", "SCurso", "Curso", nullptr, nullptr, nullptr, nullptr},
  };
  // A part without a key is a fixed text.
  auto part = [](const char* key, const char* spanish) {
    if (!spanish) return std::string();
    return key ? LookedUp(key, spanish) : std::string(spanish);
  };
  for (const TFixed& f : fixed)
    if (field == f.Field) return part(f.Key, f.Spanish) + part(f.Key2, f.Spanish2) + part(f.Key3, f.Spanish3);
  return "";
}

}  // namespace

TFormListas::TFormListas(TComponent* owner) : TListForm(owner) {
  Name = "FormListas";
  QR->BeforePrint = [this](TComponent* s, bool& p) { QRBeforePrint(s, p); };
  FormCreate(this);
}

TFormListas::~TFormListas() { FormDestroy(this); }

void TFormListas::FormCreate(TComponent*) {
  if (!ChooseTable()) return;
  // The dialog is told whether the table has rows. On false the table is let go, so that
  // FormDestroy does not put back a position HoldStill never saved.
  if (!AskPageSetUpFor(*this, *QR, !ListedTable->IsEmpty())) {
    ListedTable = nullptr;
    return;
  }
  TakeMeasures();
  MakeColumns();
  HoldStill(*ListedTable, SavedPosition);
}

// The order decides when several sources would do: the incidents window wins, then a focused error
// grid, then the data window's page. ListedTable, the title and the report's DataSet are set only
// once an open table is found; kind_ may already have changed by then.
bool TFormListas::ChooseTable() {
  std::string key, title;
  if (FormIncidencias && IncidentsWindowActive && IncidentsWindowActive()) {
    kind_ = TListedTable::Incidents;
    title = LookedUp("SListaInciden", "Lista de incidencias");
  } else if (MarcoDatos && MarcoDatos->ErrorGridFocused()) {
    kind_ = TListedTable::Errors;
    title = LookedUp("SListaErrores", "Errores");
  } else {
    const std::string page = MarcoDatos ? MarcoDatos->ActivePageName() : "";
    const TPageTable* chosen = nullptr;
    for (const TPageTable& p : PageTables)
      if (page == p.Page) chosen = &p;
    if (!chosen) return false;
    kind_ = chosen->Kind;
    title = LookedUp(chosen->Key, chosen->Title);
  }
  TTable* table = TableOf(kind_);
  if (!table || !table->Active()) return false;
  ListedTable = table;
  LabelTitulo->Caption = title;
  QR->DataSet = table;
  return true;
}

namespace {

// The fields in the order the listing prints them: the table's, except
// that an assignment's building follows its activity, as the data grid
// shows them (the table keeps it near the end of the record).
std::vector<const TField*> ListedFields(TListedTable kind, const TTable& table) {
  std::vector<const TField*> fields;
  // Stays null for other kinds; no field then equals it and the table's order is kept.
  const TField* building = kind == TListedTable::Assignments ? table.FindField("EDIFICIO") : nullptr;
  for (int i = 0; i < table.FieldCount(); ++i) {
    const TField* field = table.Fields(i);
    if (field == building) continue;
    fields.push_back(field);
    // The order A, ACTIV, B, EDIFICIO comes out as A, ACTIV, EDIFICIO, B. The building was passed
    // over above, so this is the one place that adds it, and it relies on the table having ACTIV.
    if (building && field->FieldName() == "ACTIV") fields.push_back(building);
  }
  return fields;
}

}  // namespace

void TFormListas::MakeColumns() {
  const bool entityTable =
      kind_ == TListedTable::Teachers || kind_ == TListedTable::Groups || kind_ == TListedTable::Rooms;
  double x = 5;
  int n = 0;
  for (const TField* listed : ListedFields(kind_, *ListedTable)) {
    const TField& field = *listed;
    const TDisplayColumn display = DisplayColumn(kind_, field);
    if (Skipped(kind_, field.FieldName(), display.Label)) continue;
    // Preferencias gets 30 characters for teachers, groups and rooms whatever its display width;
    // elsewhere that width counts, with 3 as the least: a width of 1 becomes 3.
    int chars = entityTable && display.Label == "Preferencias" ? 30 : display.Width;
    if (chars < 3) chars = 3;
    std::string caption = FixedCaption(field.FieldName());
    if (caption.empty()) caption = WithoutFirstTilde(display.Label);
    // AddColumn hands back the left edge for the next column, so the columns must be made from
    // left to right.
    x = AddColumn(++n, x, chars, caption, ListedTable, field.FieldName());
  }
}

void TFormListas::FormDestroy(TComponent*) {
  // Null after a refused choice or dialog; otherwise this undoes the HoldStill of FormCreate with
  // the same bookmark.
  if (ListedTable) PutBack(*ListedTable, SavedPosition);
}

// There is no row counter to reset: the DataSet supplies the rows.
void TFormListas::QRBeforePrint(TComponent*, bool&) {}
