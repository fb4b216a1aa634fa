// The module's components, as its resource would hold them.
#include "storage/data_module.h"

#include <string>

#include "platform/db/field.h"
#include "platform/text/cp1252.h"

// Builds and sets up a table without calling Open, so the caller gets back a table that is
// configured only. The module is handed over as owner. The index name fixes the row order, which
// is why one file can be given to several components with different indexes.
TTable* TDataMod::NewTable(const char* name, const char* database, const char* file,
                           const char* index) {
  auto* table = new TTable(this);
  table->Name = name;
  table->SetDatabaseName(database);
  table->SetTableName(file);
  table->SetTableType(ttDBase);
  table->SetIndexName(index);
  return table;
}

// Only component names are set here. The database names that NewTable receives, "Mirtal" and
// "MirtalPl", are different strings from these.
void TDataMod::BuildConnections() {
  Database = new TDatabase(this);
  Database->Name = "Database";
  DatabasePlanti = new TDatabase(this);
  DatabasePlanti->Name = "DatabasePlanti";
  DatabaseDepart = new TDatabase(this);
  DatabaseDepart->Name = "DatabaseDepart";
}

// Has to run before AttachMasks and BindEvents, since both dereference the pointers assigned here.
// Where several components share a file, as three do on asig.dbf, each has its own index, current
// row and filter.
void TDataMod::BuildWorkingTables() {
  TablaNomAsg = NewTable("TablaNomAsg", "Mirtal", "Nomasg.dbf", "N");
  TablaAsig = NewTable("TablaAsig", "Mirtal", "asig.dbf", "ASIG");
  // Second view of asig.dbf, ordered by PROF. Filtering is switched on here without giving a
  // condition.
  TablaAsigEstruct = NewTable("TablaAsigEstruct", "Mirtal", "asig.dbf", "PROF");
  TablaAsigEstruct->SetFiltered(true);
  TablaAsigEditSes = NewTable("TablaAsigEditSes", "Mirtal", "asig.dbf", "N");
  TablaProf = NewTable("TablaProf", "Mirtal", "prof.dbf", "N");
  TablaGrup = NewTable("TablaGrup", "Mirtal", "grup.DBF", "N");
  TablaAula = NewTable("TablaAula", "Mirtal", "aula.DBF", "N");
  TablaAsigProf = NewTable("TablaAsigProf", "Mirtal", "AsigProf.DBF", "N");
  TablaConex = NewTable("TablaConex", "Mirtal", "conex.dbf", "ABREV");
  TablaErrores = NewTable("TablaErrores", "Mirtal", "errores.dbf", "");
  TablaTextosCelda = NewTable("TablaTextosCelda", "Mirtal", "textocel.dbf", "TEXTO");
  TablaSoluc = NewTable("TablaSoluc", "Mirtal", "soluc.DBF", "");
  TablaDepart = NewTable("TablaDepart", "Mirtal", "Depart.dbf", "DEP");
  TablaAsigDepart = NewTable("TablaAsigDepart", "Mirtal", "AsigDepart.DBF", "N");
  TablaSinColocar = NewTable("TablaSinColocar", "Mirtal", "SinColoc.DBF", "NUM");
  TablaColocadas = NewTable("TablaColocadas", "Mirtal", "Coloc.DBF", "NUM");
  TablaFijas = NewTable("TablaFijas", "Mirtal", "Fijas.DBF", "NUM");
  TablaMarcadas = NewTable("TablaMarcadas", "Mirtal", "Marcadas.DBF", "NUM");
  TablaReasig = NewTable("TablaReasig", "Mirtal", "Reasig.DBF", "NUM");
  TablaNoProhib = NewTable("TablaNoProhib", "Mirtal", "noprohib.DBF", "NUM");
  TablaNoPref = NewTable("TablaNoPref", "Mirtal", "noprefer.DBF", "NUM");
  TablaNoAlter = NewTable("TablaNoAlter", "Mirtal", "noalter.DBF", "NUM");
  TablaInfoProf = NewTable("TablaInfoProf", "Mirtal", "infoprof.DBF", "NUM");
  TablaProfDisp = NewTable("TablaProfDisp", "Mirtal", "profdisp.DBF", "NUM");
  TablaProfTemp = NewTable("TablaProfTemp", "Mirtal", "proftemp.dbf", "ABREV");
  TablaGrupTemp = NewTable("TablaGrupTemp", "Mirtal", "gruptemp.dbf", "ABREV");
  TablaAulaTemp = NewTable("TablaAulaTemp", "Mirtal", "aulatemp.dbf", "ABREV");
  TablaAsigTemp = NewTable("TablaAsigTemp", "Mirtal", "asigtemp.dbf", "N");
  TablaConfGen = NewTable("TablaConfGen", "Mirtal", "confgen.DBF", "");
  // Comes after TablaErrores has been created, because SetDataSet takes that pointer. With
  // AutoEdit off, typing in a bound control does not put the error list into edit mode.
  DataSourceErrores = new TDataSource(this);
  DataSourceErrores->Name = "DataSourceErrores";
  DataSourceErrores->AutoEdit = false;
  DataSourceErrores->SetDataSet(TablaErrores);
}

// Copies on the same files, ordered for lookups.
void TDataMod::BuildListTables() {
  // These use the ABREV index where the working tables on the same files use N. A separate
  // component also keeps its own current row, so a search here does not move the row being edited.
  TablaNomAsgList = NewTable("TablaNomAsgList", "Mirtal", "Nomasg.dbf", "ABREV");
  TablaProfList = NewTable("TablaProfList", "Mirtal", "prof.dbf", "ABREV");
  TablaGrupList = NewTable("TablaGrupList", "Mirtal", "grup.DBF", "ABREV");
  TablaAulaList = NewTable("TablaAulaList", "Mirtal", "aula.DBF", "ABREV");
}

// Like the working tables, these must exist before masks and events are attached, as
// TablaAsigCurPl gets masks and three of the tables get handlers.
void TDataMod::BuildTemplateTables() {
  TablaNomAsgPl = NewTable("TablaNomAsgPl", "MirtalPl", "NomAsgpl.dbf", "N");
  TablaNomAsgPlList = NewTable("TablaNomAsgPlList", "MirtalPl", "NomAsgpl.dbf", "ABREV");
  TablaNivCurPl = NewTable("TablaNivCurPl", "MirtalPl", "NivCurPl.dbf", "NIVCUR");
  TablaNivCurPlList = NewTable("TablaNivCurPlList", "MirtalPl", "NivCurPl.dbf", "NIVCUR");
  TablaAsigCurPl = NewTable("TablaAsigCurPl", "MirtalPl", "AsigCurPl.DBF", "NIVCUR");
  // Needs TablaNomAsgPlList already built. The row's ABREV is looked up in that table's ABREV, and
  // the NOMBRE found there is shown: a row with ABREV "MAT" shows the name stored under "MAT".
  TablaAsigCurPl->AddLookupField("NOMBRE", 40, "ABREV", TablaNomAsgPlList, "ABREV", "NOMBRE");
}

// The pictures typed values must match ("\xBD" is the half sign).
namespace {

// A mask and, for the message that refuses a typed text, what it takes.
void Mask(TTable* table, const char* field, const char* mask, const char* takes) {
  // The hint is written as ordinary source text, ½ included, so it goes through SourceText; the
  // mask already holds the half sign as the single byte \xBD and is passed on unchanged.
  TField* f = table->DefineField(field);
  f->SetEditMask(mask);
  f->InputHint = SourceText(takes);
}

}  // namespace

// In these pictures # is a digit, square brackets enclose an optional part, braces a choice, and
// *n repeats up to n times. "#[#][#]" thus takes 5, 25 or 125 but not 1234. Each hint must be kept
// in step with its mask, since it explains the refusal to the user.
void TDataMod::AttachMasks() {
  for (TTable* t : {TablaAsig, TablaAsigEstruct, TablaAsigEditSes, TablaAsigTemp}) {
    Mask(t, "NALUM", "#[#][#]", "de 1 a 3 cifras");
    Mask(t, "NCON", "#[#][#]", "de 1 a 3 cifras");
    // Up to three characters, each a digit or the half sign, such as 12½. A \x escape swallows
    // every hex digit after it, so \xBD must not be followed directly by 0-9 or A-F; here a
    // bracket or comma ends it.
    Mask(t, "NHORAS", "*3[#,\xBD]", "las horas en cifras, con ½ para media hora");
    // One digit is one session: 21½ stands for a session of 2 hours and one of an hour and a half.
    Mask(t, "SESI", "*14[#,\xBD,.]", "una cifra por sesión, sus horas, con ½ detrás para media hora");
    Mask(t, "SESICON", "*14[#,(,),\xBD,.]", "las sesiones conectadas como en Sesiones, con puntos y paréntesis");
  }
  // Only these two of the four line tables get a mask for NIVELCON here.
  for (TTable* t : {TablaAsigEditSes, TablaAsigTemp}) Mask(t, "NIVELCON", "{ ,#}", "una cifra o un blanco");
  Mask(TablaAsigCurPl, "SESIONES", "*14[#,\xBD,.]", "una cifra por sesión, sus horas, con ½ detrás para media hora");
  Mask(TablaAsigCurPl, "NHORAS", "*3[#,\xBD]", "las horas en cifras, con ½ para media hora");
  Mask(TablaAsigDepart, "TIPO", "{ ,G,B}", "G, B o un blanco");
  // The groups each candidate teacher takes: a number, as every count typed.
  for (TTable* t : {TablaAsigProf, TablaAsigDepart})
    for (int k = 1; k <= 10; ++k) Mask(t, ("NGR" + std::to_string(k)).c_str(), "#[#]", "de 1 a 2 cifras");
}

// The lambda captures this, so the module must outlive any event its tables fire. The handler
// argument is pasted in as a call to a member of the module.
#define BIND(table, event, handler) table->event = [this](TDataSet* d) { handler(d); }

// Handlers hang on the component, not on the file: TablaAsigEditSes shares asig.dbf with TablaAsig
// but gets none here. All tables named must have been built first.
void TDataMod::BindEvents() {
  BIND(TablaNomAsg, OnNewRecord, TablaNomAsgNewRecord);
  BIND(TablaNomAsg, BeforeDelete, TablaNomAsgBeforeDelete);
  BIND(TablaAsig, OnNewRecord, TablaAsigNewRecord);
  BIND(TablaAsig, BeforeDelete, TablaAsigBeforeDelete);
  BIND(TablaAsigEstruct, OnNewRecord, TablaAsigEstructNewRecord);
  // Both views of the assignment lines share one insert check, while their new-record and delete
  // handlers are separate.
  BIND(TablaAsig, BeforeInsert, LinesBeforeInsert);
  BIND(TablaAsigEstruct, BeforeInsert, LinesBeforeInsert);
  BIND(TablaAsigEstruct, BeforeDelete, TablaAsigEstructBeforeDelete);
  BIND(TablaProf, OnNewRecord, TablaProfNewRecord);
  BIND(TablaProf, BeforeDelete, TablaProfBeforeDelete);
  BIND(TablaGrup, OnNewRecord, TablaGrupNewRecord);
  BIND(TablaGrup, BeforeDelete, TablaGrupBeforeDelete);
  BIND(TablaGrupList, BeforeDelete, TablaGrupListBeforeDelete);
  BIND(TablaAula, OnNewRecord, TablaAulaNewRecord);
  BIND(TablaAula, BeforeDelete, TablaAulaBeforeDelete);
  BIND(TablaAsigProf, OnNewRecord, TablaAsigProfNewRecord);
  BIND(TablaAsigProf, BeforeDelete, TablaAsigProfBeforeDelete);
  BIND(TablaAsigDepart, OnNewRecord, TablaAsigDepartNewRecord);
  BIND(TablaAsigDepart, BeforeDelete, TablaAsigDepartBeforeDelete);
  BIND(TablaNomAsgPl, OnNewRecord, TablaNomAsgPlNewRecord);
  BIND(TablaNomAsgPl, BeforePost, TablaNomAsgPlBeforePost);
  BIND(TablaNivCurPl, BeforePost, TablaNivCurPlBeforePost);
  BIND(TablaNivCurPl, BeforeDelete, TablaNivCurPlBeforeDelete);
  BIND(TablaAsigCurPl, OnNewRecord, TablaAsigCurPlNewRecord);
  BIND(TablaAsigCurPl, BeforePost, TablaAsigCurPlBeforePost);
}
