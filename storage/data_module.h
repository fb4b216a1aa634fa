// The data module: the three database connections, a table component over
// every working table, the template tables and the stored generation
// settings, the error list's data source, and the table events that keep
// the model in step with the tables. One instance, DataMod, lives for the
// whole run; it is created before the main window.
#pragma once

#include <exception>

#include "platform/core/component.h"
#include "platform/db/data_source.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

class TDataMod : public TComponent {
 public:
  explicit TDataMod(TComponent* owner = nullptr);
  ~TDataMod() override;

  // Kept by the data entry, the checks and the events to stay out of each
  // other's way.
  int Filling = 0;         // a table is being written from the model
  int NewRecordId = -1;    // the slot a new-record handler is filling
  int Checking = 0;        // a check walks a table
  int Syncing = 0;         // the data and solution windows copy the current record
  int NewRecordNumber = 0; // N for the next record inserted

  // Removes every record of the table the component names (its database
  // and table name); the caller closes its component around the call.
  void EmptyTable(TTable* table);
  // Closes every table component of the module.
  void CloseTables();
  // The new rows of the data tables nothing was typed into go (a posted
  // one leaves the model too): what reads the data from here on has none.
  void DropUntouchedRows();

  TDatabase* Database;        // "Mirtal", the start folder
  TDatabase* DatabasePlanti;  // "MirtalPl", the template folder
  TDatabase* DatabaseDepart;  // "MirtalDepart", the department folder

  TTable* TablaNomAsg;
  TTable* TablaNomAsgList;
  TTable* TablaAsig;
  TTable* TablaAsigEstruct;
  TTable* TablaAsigEditSes;
  TTable* TablaProf;
  TTable* TablaProfList;
  TTable* TablaGrup;
  TTable* TablaGrupList;
  TTable* TablaAula;
  TTable* TablaAulaList;
  TTable* TablaAsigProf;
  TTable* TablaConex;
  TTable* TablaErrores;
  TTable* TablaTextosCelda;
  TTable* TablaSoluc;
  TTable* TablaDepart;
  TTable* TablaAsigDepart;
  TTable* TablaSinColocar;
  TTable* TablaColocadas;
  TTable* TablaFijas;
  TTable* TablaMarcadas;
  TTable* TablaReasig;
  TTable* TablaNoProhib;
  TTable* TablaNoPref;
  TTable* TablaNoAlter;
  TTable* TablaInfoProf;
  TTable* TablaProfDisp;
  TTable* TablaProfTemp;
  TTable* TablaGrupTemp;
  TTable* TablaAulaTemp;
  TTable* TablaAsigTemp;
  TTable* TablaConfGen;
  TTable* TablaNomAsgPl;
  TTable* TablaNomAsgPlList;
  TTable* TablaNivCurPl;
  TTable* TablaNivCurPlList;
  TTable* TablaAsigCurPl;
  TDataSource* DataSourceErrores;

  // Events of the module's tables.
  void DataModCreate(TComponent* Sender);
  void DataModDestroy(TComponent* Sender);
  void TablaNomAsgNewRecord(TDataSet* DataSet);
  void TablaNomAsgBeforeDelete(TDataSet* DataSet);
  void TablaProfNewRecord(TDataSet* DataSet);
  void TablaGrupNewRecord(TDataSet* DataSet);
  void TablaAulaNewRecord(TDataSet* DataSet);
  void TablaProfBeforeDelete(TDataSet* DataSet);
  void TablaGrupBeforeDelete(TDataSet* DataSet);
  // The group row about to go leaves the model and the sessions without a
  // question (the add-group dialog deletes its lines first).
  void ForgetGroupRow(TDataSet* DataSet);
  void TablaAulaBeforeDelete(TDataSet* DataSet);
  void TablaAsigNewRecord(TDataSet* DataSet);
  void TablaAsigEstructNewRecord(TDataSet* DataSet);
  void LinesBeforeInsert(TDataSet* DataSet);  // TablaAsig and TablaAsigEstruct
  void TablaAsigBeforeDelete(TDataSet* DataSet);
  void TablaAsigEstructBeforeDelete(TDataSet* DataSet);
  void TablaAsigProfNewRecord(TDataSet* DataSet);
  void TablaAsigProfBeforeDelete(TDataSet* DataSet);
  void TablaAsigDepartNewRecord(TDataSet* DataSet);
  void TablaAsigDepartBeforeDelete(TDataSet* DataSet);
  void TablaNomAsgPlNewRecord(TDataSet* DataSet);
  void TablaNomAsgPlBeforePost(TDataSet* DataSet);
  void TablaAsigCurPlNewRecord(TDataSet* DataSet);
  void TablaAsigCurPlBeforePost(TDataSet* DataSet);
  void TablaNivCurPlBeforePost(TDataSet* DataSet);
  void TablaNivCurPlBeforeDelete(TDataSet* DataSet);
  void TablaGrupListBeforeDelete(TDataSet* DataSet);

 private:
  void BuildConnections();
  void BuildWorkingTables();
  void BuildListTables();
  void BuildTemplateTables();
  void AttachMasks();
  void BindEvents();
  TTable* NewTable(const char* name, const char* database, const char* file, const char* index);
};

extern TDataMod* DataMod;

// An error of the tables as the user sees it: what failed, in Spanish,
// with the engine's own words below, under the program's title. While the
// data module exists it shows every engine error that reaches the event
// dispatch this way.
void ShowTableError(const char* failed, const std::exception& error);

// The question before a subject name, teacher, group or room in use is
// deleted; true when the answer is Yes.
bool ConfirmDeleteOfUsedName();

// Makes DataMod when it does not exist yet; true when this call made it.
bool CreateDataModule();
void FreeDataModule();
