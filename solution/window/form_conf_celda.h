// "Configuración de celda de": the editor of the cell layout of the view
// the active solution window shows. Item buttons choose what a cell shows;
// a click into the blue band (one line of a cell) places the item there,
// where it can be moved and sized. OK writes the layout; removals and the
// defaults are written at once.
#pragma once

#include <array>
#include <string>

#include "kernel/model_records.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/size_control.h"
#include "platform/forms/std_controls.h"
#include "solution/window/cell_item_sample.h"

class TFormConfCelda : public TForm {
 public:
  explicit TFormConfCelda(TComponent* owner);

  TGradientPanel* Draw3D1;
  TScrollBox* ScrollBox1;
  TPanel* PanelCelda;
  TToggleButtonGroup* fcButtonGroup1;
  TSizeControl* SizeControl1;
  TButton* BFuente;
  TFontNameCombo* FontCombo;
  TFontSizeCombo* FontSizeCombo;
  TButton* BBorrar;
  TButton* BDefecto;
  TPanel* Panel1;
  TLabel* LNLin;
  TSpinEdit* SpinNLin;
  TLabel* LDesde;
  TSpinEdit* SpinDesde;
  TLabel* LHasta;
  TSpinEdit* SpinHasta;
  TCheckBox* CBLineas;
  TCheckBox* CBBorrador;
  TCheckBox* CBColor;
  TCheckBox* CBListaProf;
  TCheckBox* CBComentarios;
  TCheckBox* CBUnoSolo;
  TCheckBox* CBAcumularGrupos;
  TCheckBox* CBRepEnCadaCelda;
  TButton* BFuenteTextos;
  TLabel* LExplicacion;
  TButton* BOK;
  TButton* BCancelar;
  TFontDialog* FontDialog1;

  // Element k stands for slot k of the layout; its Tag is its item kind
  // 1..20, 0 when unused.
  std::array<TCellItemSample*, 10> Elements{};
  // The element waiting for a click into the band, -1 none.
  int Pending = -1;

  void FormCreate(TComponent* Sender);
  void FormActivate(TComponent* Sender);
  void FormClick(TComponent* Sender);
  void PanelCeldaMouseDown(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // The twenty item buttons share one handler: the button's Tag is its kind.
  void ItemButtonClick(TComponent* Sender);
  void BBorrarClick(TComponent* Sender);
  void BDefectoClick(TComponent* Sender);
  void BFuente0Click(TComponent* Sender);
  void BFuenteTextosClick(TComponent* Sender);
  void FontComboChange(TComponent* Sender);
  void FontSizeComboChange(TComponent* Sender);
  void SizeControl1TargetChanging(TComponent* Sender, TControl* Target, bool& Allow);
  void SizeControl1TargetChanged(TComponent* Sender);
  void BOKClick(TComponent* Sender);
  // The elements from the layout, made first when `create`.
  void LoadCellLayout(bool create);

  // The layout edited (of the active solution window's view) and its index
  // in CellLayouts; null when there is no solution window.
  TCellLayout* Layout = nullptr;
  int LayoutIndex = 0;

 private:
  std::string baseCaption_;
  void BuildComponents();
  void BuildItemButtons();
  void BuildOptions();
  TStaticText* SelectedItem() const;
  void ShowFontOf(const TControl& item);
  TFont& LayoutFont(int slot);
};

extern TFormConfCelda* FormConfCelda;

// The item code, editor text and button of kind 1..20; null past them.
struct TCellItemKind {
  const char* Code;
  const char* EditorText;
  const char* Button;
  const char* Caption;
};
const TCellItemKind* CellItemKind(int kind);
