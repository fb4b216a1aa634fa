// The two wizards that name the school-management system the data come
// from (import) or go to (export) and start its converter program: the
// same components, steps and converter hand-shake; what tells them apart
// is a table of data (TWizardKind).
#pragma once

#include <string>
#include <vector>

#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"
#include "platform/system/process.h"

// What step 2 does for a choice.
enum TWizardAction {
  waClose,    // nothing; the wizard closes
  waMessage,  // "Proceso terminado"; the wizard closes
  waStart,    // the converter program starts; the wizard waits for it
  waLunavia   // the program of "c:\lunavia" starts; the wizard waits
};

struct TWizardItem {
  const char* Caption;  // source literal
  TWizardAction Action;
  const char* Program;  // for waStart and waLunavia
};

// The converter of a wizard class, and the close button's end of its wait.
struct TConverterState {
  TProcessId Process = 0;
  int WaitCancelled = 0;
};

struct TWizardKind {
  const char* Name;
  const char* Caption;
  const char* Title;
  const char* Instruction;
  int Width, Height;
  int HelpContext;
  const char* CloseCaption;
  bool ImportResult;  // Tag, MATIB and the Escape key: the import wizard's
  int FirstItem;
  const char* Operation;
  std::vector<TWizardItem> Items;
  TConverterState* Converter;
};

class TFormAsistente : public TForm {
 public:
  TFormAsistente(TComponent* owner, const TWizardKind& kind);
  ~TFormAsistente() override;

  TLabel* LTexto11;
  TRadioGroup* RadioGroup1;
  TGradientPanel* Draw3Dbajo;
  TLabel* LTitulo;
  TShapeButton* BAnterior;
  TShapeButton* BSiguiente;
  TShapeButton* BAyuda;
  TShapeButton* BCerrar;

  int CurrentStep = 1;

  void ShowStep();
  void BSiguienteClick(TComponent* Sender);
  void BAnteriorClick(TComponent* Sender);
  void BCerrarClick(TComponent* Sender);
  void BAyudaClick(TComponent* Sender);
  // 1 when the program started; its process is the wizard class's converter.
  int StartConverter(const std::string& program);
  TConverterState& Converter() const { return *kind_.Converter; }

 private:
  const TWizardKind& kind_;
  void BuildComponents();
  void RunStep2();
  void RunChoice(const TWizardItem& item);
  void WaitForConverter();
  void TerminateConverter();
};

class TFormAsistenteImportarDatos : public TFormAsistente {
 public:
  explicit TFormAsistenteImportarDatos(TComponent* owner);
  static TConverterState ConverterState;
};

class TFormAsistenteExportar : public TFormAsistente {
 public:
  explicit TFormAsistenteExportar(TComponent* owner);
  static TConverterState ConverterState;
};

// "C:\MTEMP\MATIB.DBF" and its index, deleted when present.
void DeleteMatib();
