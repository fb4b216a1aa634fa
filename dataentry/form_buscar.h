// The find-and-replace dialog of the data window: it searches the column
// under the cursor of the window's current grid, record by record through
// the grid's table, and can write a replacement into that column. It stays
// on top and is only hidden when closed, so its texts and options last.
#pragma once

#include <string>

#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormBuscar : public TForm {
 public:
  explicit TFormBuscar(TComponent* owner);
  ~TFormBuscar() override;

  TGradientPanel* Draw3D1;
  TLabel* LBuscar;
  TEdit* TextoBuscar;
  TLabel* LReemplazar;
  TEdit* TextoReemplazar;
  TCheckBox* CBPalabraCompleta;
  TCheckBox* CBMayoMin;
  TRadioGroup* RBDireccion;  // 0 forward, 1 backward
  TImageButton* fcImageBtn1;
  TImageButton* fcImageBtn2;
  TShapeButton* BBusca;
  TShapeButton* BReemplazar;
  TShapeButton* BReemplazaTodo;

  // 1 when the next matching record (the current one is never looked at)
  // was found and made current; 0 leaves the last (forward) or first
  // (backward) record current.
  int FindNext();
  // 1 when value matches searched under the dialog's options.
  int TextMatches(const std::string& value, const std::string& searched) const;
  // The text searched focused and selected, so that typing replaces it.
  void FocusSearchText();

  void BBuscaClick(TComponent* Sender);
  void BReemplazarClick(TComponent* Sender);
  void ReemplazaTodo0Click(TComponent* Sender);
  void FormClose(TComponent* Sender, TCloseAction& Action);
  void FormKeyDown(TComponent* Sender, int& Key, TShiftState Shift);
};
