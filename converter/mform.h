// The converter's one window: it turns a school-management system's XML
// file into the exchange tables ("exportar") and the exchanged timetable
// into XML for that system ("importar"), by hand or started by a wizard
// of the main program with the operation and the wizard's window.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "converter/profile.h"
#include "exchange/tables/exchange_tables.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TTable;
class TXmlDocument;

class TMForm : public TForm {
 public:
  // params: the command-line arguments after the program's name.
  TMForm(TComponent* owner, TConverterProfile profile, std::vector<std::string> params);
  ~TMForm() override;

  TGradientPanel* Draw3D2;
  TGradientPanel* Draw3D3;
  TGradientPanel* Draw3D1;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label1;
  TBitBtn* BExportar;
  TBitBtn* BImportar;
  TBitBtn* BClose;
  TButton* Button1;
  TOpenDialog* OpenDialogXML;
  TTable* wwTableNomAsg = nullptr;
  TTable* wwTableProfesor = nullptr;
  TTable* wwTableAulas = nullptr;
  TTable* wwTableCursos = nullptr;
  TTable* wwTableGrupos = nullptr;
  TTable* wwTableAsig = nullptr;
  TTable* wwTableTramos = nullptr;
  TTable* wwTableSoluc = nullptr;
  TTable* wwTableNIVELEX = nullptr;

  std::string FicheroXML;      // CP1252, as the file dialog gives it
  std::string JornadaElegida;  // key of the chosen school-day template
  // Subject codes as stored and upper-case subject names seen.
  std::set<std::string> ListaCodigos;
  std::set<std::string> ListaNombres;
  int ResultadoProceso = 0;
  int ParametrosRecibidos = 0;

  // Where the level table and the INI file lie: the executable's folder.
  std::string ExecutableFolder;

  const TConverterProfile& Profile() const { return profile_; }

  void FormCreate(TComponent* Sender);
  void FormShow(TComponent* Sender);
  void FormClose(TComponent* Sender, TCloseAction& Action);
  void BExportarClick(TComponent* Sender);
  void BImportarClick(TComponent* Sender);
  void Button1Click(TComponent* Sender);

  // The steps of "exportar", in their order; they read Xml().
  void CrearAsignaturas();
  void AnadirActividades();
  void CrearProfesores();
  void CrearAulas();
  void CrearCursosYGrupos();
  void CrearAsignaciones();
  void CrearTramosYPeriodos();
  // The document the running operation loaded.
  const TXmlDocument& Xml() const { return *xml_; }

 private:
  TConverterProfile profile_;
  std::vector<std::string> params_;
  std::unique_ptr<TXmlDocument> xml_;

  // Where the steps of "exportar" write their tables.
  std::string stepsFolder_ = ConverterExchangeFolder;

  void BuildComponents();
  // The exchange-table components on the tables of folder.
  void MakeTableComponents(const std::string& folder);
  void FreeTableComponents();
  // The file dialog, then the test that the file exists; false (after the
  // message and, embedded, the close with -1) when it does not.
  bool ChooseXmlFile();
  // Loads FicheroXML into a new document; false after a message when the
  // file cannot be read, is not well-formed or holds no data block.
  bool LoadXml();
  // Runs the steps under the busy cursor; an error stops them with its
  // message, and false.
  bool RunSteps(const std::function<void()>& steps);
  // "Proceso finalizado" and the operation's note.
  void Finish(const std::string& note = "");
  bool Embedded() const { return ParametrosRecibidos == 2; }
  // A plain box with an OK button and the application's title.
  void Message(const std::string& text);
  // The timetable XML of "importar" into the loaded document; returns the
  // note of the sessions it did not write and of the keys it wrote empty.
  std::string BuildTimetableXml(const std::string& fechaInicio, const std::string& fechaFin);
};
