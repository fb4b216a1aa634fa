// The review of the change combinations that the advanced search found
// for a session it could not place directly: the lessons each one moves
// and its valuation, stepped through one at a time, and the choice of the
// one to put.
#pragma once

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/std_controls.h"

class TFormCambios : public TForm {
 public:
  explicit TFormCambios(TComponent* owner);
  ~TFormCambios() override;

  // Shows the review of combinations 0..CombinationCount-1: the index of
  // the one to apply, -1 none, -2 stop the run.
  static int ChooseCombination();
  // What the review's result asks for, as ChooseCombination returns it;
  // never an index outside the stored combinations.
  static int ChoiceFor(int modalResult);

  TPanel* PanelValoracion;
  TLabel* LValoracion;
  TLabel* labValor;
  TLabel* LHuecos;
  TLabel* LTotal;
  TLabel* labHuecosp;
  TLabel* LMedia;
  TLabel* labHuecospm;
  TLabel* LOtras;
  TLabel* label4;
  TLabel* labxp;
  TLabel* label5;
  TLabel* labpp;
  TLabel* LAlternas;
  TLabel* labAlter;
  TLabel* LPonderacion;
  TLabel* labPonder;
  TPanel* PanelBotones;
  TLabel* LCombinaciones;
  TLabel* LActual;
  TButton* BPrimera;
  TButton* BAnterior;
  TButton* BSiguiente;
  TButton* BUltima;
  TButton* BVerCambios;
  TButton* BSalvarEstado;
  TButton* BPoner;
  TButton* BNoPoner;
  TButton* BAlto;
  TStringGrid* StringGridCambios;

  std::string CombinationsCaption;
  std::string CurrentCaption;
  int RowCounter = 1;

  // Header row and captions, once the form is translated.
  void PrepareReview();
  // The table and the labels for CurrentCombination.
  void ShowCombination();
  void BAnteriorClick(TComponent* Sender);
  void BSiguienteClick(TComponent* Sender);
  void BPrimeraClick(TComponent* Sender);
  void BUltimaClick(TComponent* Sender);
  void BVerCambiosClick(TComponent* Sender);
  void BSalvarEstadoClick(TComponent* Sender);

 private:
  void BuildValuationStrip();
  void BuildButtonColumn();
  void BuildTable();
  void ShowValuation();
};
