// The view of one change combination: a small week grid for every
// teacher, group and room that a moved lesson touches, on three tabs,
// each cell showing what the entity holds after the change and coloured
// where moved lessons leave (origin) or enter (destination). Tag 2 opens
// it from the review, stepping through the stored combinations; Tag 1
// from the manual placement report, on the working record.
#pragma once

#include <array>
#include <vector>

#include "kernel/model_records.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"

class TFormVerCambios : public TForm {
 public:
  explicit TFormVerCambios(TComponent* owner);
  ~TFormVerCambios() override;

  TPanel* PanelCabecera;
  TShape* Shape1;
  TLabel* LDestino;
  TShape* Shape2;
  TLabel* LOrigen;
  TShape* Shape3;
  TLabel* LOrigenyDestino;
  TLabel* LCombinaciones;
  TLabel* LNCombinaciones;
  TLabel* LActual;
  TLabel* LNActual;
  TButton* BAnterior;
  TButton* BSiguiente;
  TButton* BPrimera;
  TButton* BUltima;
  TButton* BPonerDesplazadas;
  TButton* BPoner;
  TButton* BCancel;
  TButton* BAlto;
  TPageControl* PageControl1;
  TTabSheet* TabProfes;
  TTabSheet* TabGrupos;
  TTabSheet* TabAulas;
  TScrollBox* ScrollBoxProfes;
  TScrollBox* ScrollBoxGrupos;
  TScrollBox* ScrollBoxAulas;
  TDrawGrid* DrawGrid1;  // template: its cell painter serves every grid

  // The entities on show, ascending, and their grids and captions, by kind
  // (0 teachers, 1 groups, 2 rooms). The form owns the grids.
  std::vector<int> TeacherList;
  std::vector<int> GroupList;
  std::vector<int> RoomList;
  std::array<std::vector<TDrawGrid*>, 3> Grids;
  std::array<std::vector<TStaticText*>, 3> GridCaptions;
  int GridWidth = 0;
  int ColWidth = 0;
  int GridHeight = 0;
  int RowHeight = 0;

  // Rebuilds the grids for CurrentCombination.
  void Actualiza();
  void SetUpEntityGrid(TDrawGrid* grid, TStaticText* caption);
  void FormCreate(TComponent* Sender);
  void FormShow(TComponent* Sender);
  void FormActivate(TComponent* Sender);
  void FormResize(TComponent* Sender);
  void DrawGridDrawCell(TComponent* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void BAnteriorClick(TComponent* Sender);
  void BSiguienteClick(TComponent* Sender);
  void BPrimeraClick(TComponent* Sender);
  void BUltimaClick(TComponent* Sender);

 private:
  static TEntityRec* KindArray(int kind);
  void BuildHeader();
  void BuildPages();
  void FreeGrids();
  void AddEntityGrid(int kind, int entity);
  void PlaceGrids(int kind, int perLine);
  void ShowChosen();
  void DrawWeekCell(TCanvas& canvas, const TRect& rect, int kind, int entity, int day, int hour);
  void DrawHalf(TCanvas& canvas, const TRect& part, int kind, int entity, int slot, TColor unchanged);
};
