// The connection distribution editor docked beside the data window's
// connections page: the grid of the current connection, its rearrangement
// by hand, "Fijar" and the connection's colours.
#pragma once

#include "dataentry/connection_panel.h"
#include "platform/forms/grids.h"

class TButton;
class TCheckBox;
class TGradientPanel;
class TPanel;
class TShapeButton;

class TFormDistriConex : public TConnectionPanel {
 public:
  explicit TFormDistriConex(TComponent* owner);

  TGradientPanel* Draw3D8;
  TButton* BColorConex;
  TPanel* Panel3;
  TLabel* LDistribucion;
  TShapeButton* BActDistribSes;
  TShapeButton* BOtra;
  TShapeButton* BOtra2;
  TCheckBox* CBFijarConex;
  TLabel* LDiaHora;
  TPanel* Panel6;
  TDrawGrid* DGConex;

  void ShowCommands(bool flexible) override;
  void LoadConnection(int n) override;
  void RepaintGrid() override;

  void DGConexDrawCell(TComponent* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void BActDistribSesClick(TComponent* Sender);
  void BOtraClick(TComponent* Sender);
  void BOtra2Click(TComponent* Sender);
  void CBFijarConexClick(TComponent* Sender);
  void BColorConexClick(TComponent* Sender);
  void DGConexKeyDown(TComponent* Sender, int& Key, TShiftState Shift);
  void DGConexKeyUp(TComponent* Sender, int& Key, TShiftState Shift);
  void DGConexMouseDown(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void DGConexMouseUp(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void DGConexClick(TComponent*) {}
  void DGConexDblClick(TComponent*) {}
  void ShowCellDayHour();

 private:
  bool loading_ = false;
  void BuildComponents();
  void TakeEditedRow();
  // False when the user keeps the placed sessions.
  bool RemovePlacedSessions();
  void SizeGrid();
};
