// The data window's texts in the current language that the form's own
// translation does not reach: lookup captions, grid titles, field labels,
// the data controls' texts; and what the project's parameters show.
#include <string>
#include <vector>

#include "dataentry/marco_datos.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "platform/dbcontrols/db_localisation.h"
#include "storage/settings.h"

namespace {

std::string Say(const char* key, const char* spanish) { return LookupText(key, spanish, nullptr); }

// The field name points at a literal, while the title owns its text because some titles are put
// together at run time, such as the room title with "1" added.
struct TTitle {
  const char* field;
  std::string title;
};

// Each grid lays itself out once for all its titles.
void SetTitles(std::initializer_list<TDBGrid*> grids, const std::vector<TTitle>& titles) {
  // The pairs are built once and handed whole to each grid, in place of one call per column.
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const TTitle& t : titles) pairs.emplace_back(t.field, t.title);
  for (TDBGrid* grid : grids) grid->SetColumnTitles(pairs);
}

// Each table's controls refresh once, not once per label.
void SetLabels(std::initializer_list<TTable*> tables, const std::vector<TTitle>& titles) {
  for (TTable* table : tables) {
    table->DisableControls();
    // FindField gives null for a column the table lacks, so one list of titles can serve tables
    // with different columns.
    for (const TTitle& t : titles)
      if (TField* field = table->FindField(t.field)) field->SetDisplayLabel(t.title);
    table->EnableControls();
  }
}

}  // namespace

void TMarcoDatos::TranslateDataWindow() {
  // Filling stays set until the last statement, marking the changes in between as the window's own
  // and not the user's. It is a plain assignment with no scope object, so an early return added
  // here would have to clear it as well.
  DataMod->Filling = 1;
  // The four list captions are looked up once and used twice, for the lookup boxes and for the
  // search dialogs, so both show the same words.
  const std::string subjects = Say("SListaNomAsig", "Lista de nombres de asignaturas");
  const std::string groups = Say("SListaGrup", "Lista de grupos");
  const std::string teachers = Say("SListaProf", "Lista de profesores");
  const std::string rooms = Say("SListaAulas", "Lista de aulas");
  for (TLookupComboDlg* lookup : {wwDBLookupComboDlgNomAsg, wwDBLookupComboDlgNomAsg1, wwDBLookupComboDlgAsig2})
    lookup->SearchDialogCaption = subjects;
  for (TLookupComboDlg* lookup : {wwDBLookupComboDlgGrupos, wwDBLookupComboDlgGrupos1, wwDBLookupComboDlgGrup2})
    lookup->SearchDialogCaption = groups;
  for (TLookupComboDlg* lookup :
       {wwDBLookupComboDlgProfes, wwDBLookupComboDlgProfes1, wwDBLookupComboDlgProf2, wwDBLookupComboDlgProfes4})
    lookup->SearchDialogCaption = teachers;
  // This member is a group of lookups, not a single one, so it needs a loop of its own apart from
  // the two named room lookups.
  for (TLookupComboDlg* lookup : wwDBLookupComboDlgAulas) lookup->SearchDialogCaption = rooms;
  for (TLookupComboDlg* lookup : {wwDBLookupComboDlgAulas1, wwDBLookupComboDlgAulas2})
    lookup->SearchDialogCaption = rooms;
  wwSearchDialogGrup->Caption = groups;
  wwSearchDialogProf->Caption = teachers;
  wwSearchDialogAula->Caption = rooms;
  wwSearchDialogConex->Caption = Say("SConexiones", "Conexiones");

  SetTitles({DBGridNomAsg}, {{"N", Say("SNum", "Nº")},
                             {"ABREV", Say("SAbrev", "Abrev")},
                             {"ABREV8", Say("SAbrevLarga", "Abrev.larga")},
                             {"NOMBRE", Say("SNombre", "Nombre")},
                             {"POND", Say("SPond", "Pond.")}});
  SetLabels({DataMod->TablaNomAsgList, DataMod->TablaGrupList, DataMod->TablaProfList, DataMod->TablaAulaList},
            {{"ABREV", Say("SAbrev", "Abrev")}});
  SetLabels({DataMod->TablaNomAsgList, DataMod->TablaProfList, DataMod->TablaAulaList},
            {{"NOMBRE", Say("SNombre", "Nombre")}});

  // The two tables of lines share their columns and their labels. What differs here is ID, which
  // is shown in TablaAsigEstruct and hidden in TablaAsig.
  TTable* lines[] = {DataMod->TablaAsig, DataMod->TablaAsigEstruct};
  for (TTable* table : lines) {
    table->DefineField("ID")->SetVisible(table != DataMod->TablaAsig);
    // Both columns are made visible before the titles are set; further down they are hidden again
    // if the project has no flexible connections.
    for (const char* f : {"NCONFLEX", "NIVELCON"}) table->DefineField(f)->SetVisible(true);
  }
  DataMod->TablaAsigEstruct->DefineField("N")->SetVisible(true);
  const std::string room = Say("SAula", "Aula");
  // Some titles are joined from several texts with "~" between the parts: with the Spanish words
  // NIVELCON becomes "Nivel~CFlex" and SESICON "Sesiones~Conexión".
  std::vector<TTitle> a = {
      {"N", Say("SNum", "Nº")},
      {"ASIG", Say("SAsig", "Asig.")},
      {"GRUP", Say("SGrupo", "Grupo")},
      {"PROF", Say("SProf", "Prof.")},
      {"ACTIV", Say("SActiv", "Activ.")},
      {"AULA0", room + "1"},
      {"AULA1", room + "2"},
      {"AULA2", room + "3"},
      {"AULA3", room + "4"},
      {"AULA4", room + "5"},
      {"NALUM", Say("SNalum", "Nº~Alum")},
      {"NHORAS", Say("SNHor", "Nº~Hor")},
      {"SESI", Say("SSesiones", "Sesiones")},
      {"TIPO", Say("STipo", "Tipo")},
      {"NCON", Say("SConex", "Conex")},
      {"SESICON", Say("SSesiones", "Sesiones") + "~" + Say("SConexion", "Conexión")},
      {"NCONFLEX", Say("SConex", "Conex") + "~" + Say("SFlex", "Flex")},
      {"NIVELCON", Say("SNivel", "Nivel") + "~" + Say("SCon", "C") + Say("SFlex", "Flex")},
      {"EDIFICIO", Say("SEdif", "Edif")},
  };
  SetTitles({DBGridAsig, DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridConex}, a);
  // Entry 5 is AULA0, so an entry added above it would shift this index. The change comes after
  // SetTitles on purpose: the grids keep "Aula1" and only the field labels set next say "Aula".
  if (!HasRoomLists) a[5].title = room;  // the field's own label names one room
  SetLabels({DataMod->TablaAsig, DataMod->TablaAsigEstruct}, a);
  std::vector<TTitle> t = {{"N", Say("SNum", "Nº")},
                           {"ASIG", Say("SAsig", "Asig.")},
                           {"NIVEL", Say("SNivel", "Nivel")},
                           {"CURSO", Say("SCurso", "Curso")}};
  SetTitles({DBGridAsigDeProf}, t);
  TranslateDepartmentPage();

  // While PagesHeld is set the two tabs keep their present state. Otherwise each is shown first
  // and then given its final state, so hiding one is a real change from visible to hidden.
  if (!PagesHeld) {
    TabPGA->SetTabVisible(true);
    TabAsigProf->SetTabVisible(true);
    TabPGA->SetTabVisible(UsePrGrAsView != 0);
    TabAsigProf->SetTabVisible(HasUndeterminedTeachers != 0);
  }
  LBAsigProf->SetVisible(true);
  LBAsigProf->SetVisible(HasUndeterminedTeachers != 0);
  // Visibility is settled last, after titles and labels have been given to all the columns. AULA0
  // is not in the list: a project without room lists still has its one room column.
  for (TTable* table : lines) {
    // Field settings outlive the window: a project without these columns
    // must not hide them from the next one.
    for (const char* f : {"AULA1", "AULA2", "AULA3", "AULA4"}) table->DefineField(f)->SetVisible(HasRoomLists != 0);
    if (!HasFlexibleConnections)
      for (const char* f : {"NCONFLEX", "NIVELCON"}) table->DefineField(f)->SetVisible(false);
  }
  // With locked names the records stay but can be neither added nor removed from here: the grid,
  // the add buttons and the navigators each lose their way to do it, and the abbreviation edits
  // are disabled. Nothing in this method enables them again when LockNames is zero.
  if (LockNames) {
    DBGridNomAsg->AllowInsert = false;
    DBGridNomAsg->AllowDelete = false;
    DBGridNomAsg->SetPopupMenu(nullptr);
    DBGridNomAsg->SetFixedDataCols(2);
    // The list's type is written out because edits and buttons have different pointer types, from
    // which the compiler could not deduce a common one.
    for (TControl* c : std::initializer_list<TControl*>{wwDBEditAbrevProf, wwDBEditAbrevGrup, wwDBEditAbrevAula,
                                                        BAnadirProfes, BAnadirGrupo, BAnadirAulas})
      c->SetEnabled(false);
    for (TDBNavigator* n : {wwDBNavigator1, wwDBNavigator2, wwDBNavigator3})
      for (TNavigateBtn b : {nbInsert, nbDelete})
        if (n->Button(b)) n->Button(b)->Hide();
  }

  // The component is looked for by name in the window's owner. Without an owner, or when the
  // component is absent or of another type, the pointer is null and the control texts stay as they
  // are.
  if (auto* texts = Owner() ? dynamic_cast<TDBLocalisation*>(Owner()->FindComponent("wwIntl1")) : nullptr) {
    // The strings are replaced between the two SetConnected calls, so the set is not connected
    // while half of it is still in the previous language.
    texts->SetConnected(false);
    // An "&" marks the access key of a caption, so a translated text has to bring its own. Message
    // texts, such as the question before deleting a record, have none.
    const std::pair<TDBString, std::pair<const char*, const char*>> strings[] = {
        {TDBString::SearchBy, {"SwwBuscarPor", "Buscar &por"}},
        {TDBString::SearchCharacters, {"SwwBuscarCar", "&Buscar caracteres"}},
        {TDBString::AllFields, {"SwwTodos", "&Todos"}},
        {TDBString::SearchedFields, {"SwwBuscados", "&Buscados"}},
        {TDBString::FieldOrder, {"SwwOrdenCampos", "Orden de los campos"}},
        {TDBString::Alphabetic, {"SwwAlfebetico", "&Alfabético"}},
        {TDBString::Logical, {"SwwLogico", "&Lógico"}},
        {TDBString::FieldValue, {"SwwValorCampo", "&Valor del campo"}},
        {TDBString::SearchType, {"SwwTipoBusqueda", "Tipo de Búsqueda"}},
        {TDBString::MatchExact, {"SwwCoincExacta", "coincidencia &Exacta"}},
        {TDBString::MatchStart, {"SwwParcialComienzo", "&Parcial al comienzo"}},
        {TDBString::MatchAnywhere, {"SwwParcial", "Parcial &cualquier lugar"}},
        {TDBString::CaseSensitive, {"SwwSensiMayusc", "Sensible mayúsculas"}},
        {TDBString::ByValue, {"SwwPorValor", "por &Valor"}},
        {TDBString::ByRange, {"SwwPorRango", "por &Rango"}},
        {TDBString::RangeStart, {"SwwComienzoInterv", "&Comienzo del intervalo"}},
        {TDBString::RangeEnd, {"SwwFinalInterv", "&Final del intervalo"}},
        {TDBString::ViewSummary, {"SwwVerResumen", "Ver resumen"}},
        {TDBString::NewSearch, {"SwwOtraBusqueda", "Otra búsqueda"}},
        {TDBString::ClearValue, {"SwwLimpiar", "Limpiar"}},
        {TDBString::ClearRange, {"SwwVaciar", "Vaciar"}},
        {TDBString::DeleteRecord, {"SwwBorrarRegistro", "¿Borrar registro actual?"}},
        {TDBString::NoCriteria, {"SwwNoCriterio", "No ha seleccionado ningún criterio de búsqueda"}},
        {TDBString::NoMatch, {"SwwNoCoinciden", "No se han encontrado coincidencias"}},
        {TDBString::NoMoreMatches, {"SwwNoMasCoinciden", "No se han encontrado más coincidencias"}},
    };
    for (const auto& [which, text] : strings) texts->SetText(which, Say(text.first, text.second));
    texts->SetConnected(true);
  }
  DataMod->Filling = 0;
}
