// The generation window: the control panel of a run. The user sets the
// conditions, the power and the time limits, starts the run and stops or
// skips; clocks, counters, a banner and a mini-grid of every group show
// the progress. While it exists it is the generation's window.
#pragma once

#include <string>

#include "generation/generation_window.h"
#include "generation/window/form_cambios.h"
#include "platform/db/data_source.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/db_navigator.h"
#include "platform/forms/check_tree.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/std_controls.h"
#include "platform/forms/timer.h"

class TFormGenerar : public TForm, public TGenerationWindow {
 public:
  explicit TFormGenerar(TComponent* owner);
  ~TFormGenerar() override;

  TGradientPanel* PanelTitulo;
  TLabel* LTitulo;
  TImageList* ImageList;
  TGroupBox* GBCondiciones;
  TCheckTree* TreeCondiciones;
  TLabel* labPond;
  TLabel* labAlter;
  TLabel* labContig;
  TLabel* labPrefer;
  TLabel* labProhib;
  TLabel* LPotencia;
  TLabel* labPot;
  TTrackBar* TrackBarPotencia;
  TLabel* LEscalaPotencia;
  TLabel* LTiempoMaxSesion;
  TSpinEdit* EdTiempoMaxSesion;
  TLabel* LSinLimite;
  TLabel* LTiempoParada;
  TSpinEdit* EdTiempoParada;
  TCheckBox* CBGenAvanzada;
  TButton* BConfGenAv;
  TDataSource* DataSourceConfGen;
  TDBMemo* wwDBEditConfGen;
  TDBNavigator* wwDBNavigatorConfGen;
  TLabel* LTiempoTotal;
  TElapsedClock* OvcClockTotal;
  TLabel* LTiempoSesion;
  TElapsedClock* OvcClockSesion;
  TTimer* Timer1;
  TTimer* TimerReanudar;
  TPanel* PanelProgreso;
  TLabel* LSesiones;
  TLabel* LTotal;
  TLabel* labTotSes;
  TLabel* LActual;
  TLabel* labActSes;
  TLabel* LSinColocar;
  TLabel* labSinColSes;
  TLabel* LMemoria;
  TLabel* labMemDisp;
  TLabel* LCombEncontradas;
  TLabel* labCombEncontradas;
  TPanel* PanelTexto;
  TLabel* labTextoGen;
  TPanel* PanelCuadritos;
  TDrawGrid* DGCuadritos;
  TImageButton* BGenerar;
  TImageButton* BParar;
  TImageButton* BSigSes;
  TImageButton* BSalir;

  void FormCreate(TComponent* Sender);
  void FormClose(TComponent* Sender, TCloseAction& Action);
  void BGenerarClick(TComponent* Sender);
  void BPararClick(TComponent* Sender);
  void BSigSesClick(TComponent* Sender);
  void BSalirClick(TComponent* Sender);
  void Timer1Timer(TComponent* Sender);
  void DGCuadritosDrawCell(TComponent* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void TreeCondicionesToggleCheckbox(TComponent* Sender, TCheckTreeNode* Node);
  void CBGenAvanzadaClick(TComponent* Sender);
  void BConfGenAvClick(TComponent* Sender);
  // Globals into the tree and the advanced controls.
  void LoadConditionTree();
  // The strength chosen in the open generation wizard: tree, times, power and weights.
  void ApplyWizardPreset();
  // True while a run started here has not returned.
  bool Running() const { return running_ > 0; }
  // The pause a yield to the window waits for, in milliseconds.
  void SetYieldInterval(int milliseconds);

  // The generation's window.
  void ShowGenerationProgress(int session) override;
  void ProcessGenerationMessages(bool fromSearch) override;
  void InvalidateMiniGrid() override;
  void RepaintMiniGridIfStale();
  void BPararClick() override { BPararClick(this); }
  void ReadGenerationConditions() override;
  void ShowButtons(TGenButtons set) override;
  void StartSessionClock() override;
  void StopSessionClock() override;
  double TotalClockTime() override;
  void PlayLoopingSound(const char* file) override;
  void ShowRunFinished(int unplaced) override;
  void CloseGenerationWindow() override;
  void ShowDataWindow() override;
  void SaveProject() override;
  // The review of the change combinations found for a session.
  int ChooseCombination() override { return TFormCambios::ChooseCombination(); }

 protected:
  void LabelChanged(TGenLabel label, const std::string& text) override;

 private:
  TGenerationWindow* previousWindow_;
  TYieldThrottle throttle_;
  int running_ = 0;
  bool miniGridStale_ = false;  // a repaint of the mini-grid is due
  int pendingMemory_ = -1;      // SearchMemory not shown yet; -1 = none
  void ShowPendingMemory();
  void BuildComponents();
  void BuildConditionArea();
  void BuildTimeArea();
  void BuildProgressArea();
  void BuildButtons();
  void BuildImages();
  void RunByMode();
  void FillMiniGridRows();
  void SizeMiniGrid();
  void StopSound();
  void TakeWeights();
};
