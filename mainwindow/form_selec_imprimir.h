// "Selección": which timetables of the active solution window to print,
// and the print settings of its view (lines, draft, colour, comments,
// paper, margins, columns), which OK stores in the view's cell layout.
#pragma once

#include "mainwindow/output_dialog_parts.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormSelecImprimir : public TForm {
 public:
  explicit TFormSelecImprimir(TComponent* owner);
  TCheckBox* CBHorActual;
  TLabel* LDesde;
  TEdit* EdDesde;
  TLabel* LHasta;
  TEdit* EdHasta;
  TLabel* LabAbrev;
  TEdit* EdAbrevHorarios;
  TLabel* LDepart;
  TLookupComboDlg* EdDepart;
  TCheckBox* CBBorrador;
  TCheckBox* CBColor;
  TCheckBox* CBLineas;
  TCheckBox* CBComentarios;
  TCheckBox* CBListaProf;
  TCheckBox* CBUnoSolo;
  TCheckBox* CBAjustarCeldas;
  TGroupBox* GBPapel;
  TLabel* LTamPapel;
  TComboBox* CBTamPapel;
  TLabel* LAncho;
  TEdit* EditAncho;
  TLabel* LAlto;
  TEdit* EditAlto;
  TLabel* LColumnas;
  TEdit* EditColumnas;
  TGroupBox* GBMargenes;
  TLabel* LMargenSup;
  TEdit* EditMargenSup;
  TLabel* LMargenInf;
  TEdit* EditMargenInf;
  TLabel* LMargenIzq;
  TEdit* EditMargenIzq;
  TLabel* LMargenDer;
  TEdit* EditMargenDer;
  TRadioGroup* RGOrienta;
  TButton* BOK;
  TButton* BCancelar;

  void FormCreate(TComponent* Sender);
  void BOKClick(TComponent* Sender);
  void CBTamPapelChange(TComponent* Sender);

 private:
  void BuildChecks();
  void BuildPaper();
  TEdit* MakeNumberEdit(TWinControl* parent, const char* labelName, const char* caption, const char* name,
                        int left, int top, int labelWidth, TLabel*& label);
};

extern TFormSelecImprimir* FormSelecImprimir;
