// The twin dialogs that add many teachers or many rooms at once: numbered
// blocks made from a pattern, or rows typed into a grid, kept in a copy of
// the table (proftemp.dbf, aulatemp.dbf) until OK writes them into
// prof.dbf or aula.dbf with free model slots. The data window reloads the
// model from the table afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_grid.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

struct TEntityTables;

class TFormAnadirEntidades : public TForm {
 public:
  TGradientPanel* Draw3D1;
  TPanel* Draw3D2;
  TLabel* LExplica;
  TButton* BOK;
  TButton* BCancelar;
  TDBNavigator* wwDBNavigator1;
  TButton* BAnadirBloque;
  TDBGrid* DBGrid;  // DBGridProfes or DBGridAulas
  TLabel* LNum;     // LNumProf or LNumAulas
  TSpinEdit* EdNumProf;
  TLabel* LAbrev;   // LAbrevProf or LAbrevAula
  TEdit* EdAbrevEmpieza;
  TLabel* LNombre;  // LNombreProf or LNombreAula
  TEdit* EdNombreEmpieza;
  TDataSource* DataSourceTemp;  // DataSourceProfTemp or DataSourceAulaTemp

  void BAnadirBloqueClick(TComponent* Sender);
  void BOKClick(TComponent* Sender);
  void wwDBNavigator1Click(TComponent* Sender, TNavigateBtn Button);

 protected:
  TFormAnadirEntidades(TComponent* owner, const TEntityTables& tables);
  ~TFormAnadirEntidades() override;
  const TEntityTables& tables_;
  // The fields of a block's row that the two kinds fill differently.
  virtual void FillBlockRow(TTable& temp) = 0;
  // What a kind adds to the fields every new row starts with.
  virtual void FillNewRow(TDataSet&) {}
  // Opens the tables and copies the main table's rows into the temporary one.
  void CopyMainRows();

 private:
  // A row's copied fields, the abbreviation first.
  using TRowValues = std::vector<std::string>;
  void BuildComponents();
  void TempNewRecord(TDataSet* temp);
  bool Shown(const std::string& field) const;
  std::string Written(std::size_t field, const std::string& value) const;
  bool RepeatsStored(const TRowValues& row, TTable& main) const;
  std::string FreeAbbreviation(TTable& main, TTable& temp, int& number);
  bool PostTypedRow();
  std::vector<TRowValues> RowsToWrite(TTable& main);
  std::vector<std::string> Replaced(const std::vector<TRowValues>& rows, TTable& main);
  bool ConfirmReplace(const std::vector<std::string>& abbrevs);
  void PutValues(const TRowValues& row, TTable& main, bool replacing);
};

class TFormAnadirProfes : public TFormAnadirEntidades {
 public:
  explicit TFormAnadirProfes(TComponent* owner);
  TLabel* LDeparProf;
  TDBLookupCombo* wwDBLookupDepartProf;

  void wwDBLookupDepartProfChange(TComponent* Sender);
  void DataSourceProfTempUpdateData(TComponent* Sender);

 private:
  void FillBlockRow(TTable& temp) override;
  void FillNewRow(TDataSet& temp) override;
};

class TFormAnadirAulas : public TFormAnadirEntidades {
 public:
  explicit TFormAnadirAulas(TComponent* owner);
  TLabel* LEdificio;
  TEdit* EdEdificio;
  TLabel* LMaxAlumAula;
  TSpinEdit* EdMaxAlumAula;

  void SetGridTitles();

 private:
  void FillBlockRow(TTable& temp) override;
};

extern TFormAnadirProfes* FormAnadirProfes;
extern TFormAnadirAulas* FormAnadirAulas;
