// The connection distribution panel that the data window docks on its
// connections page. Its module registers the factory; until then the page
// shows no panel.
#pragma once

#include <functional>

#include "platform/forms/form.h"

class TShape;
class TLabel;

class TConnectionPanel : public TForm {
 public:
  using TForm::TForm;
  // The samples of the connection's colours, set by the panel.
  TShape* ShapeMuestraConex = nullptr;
  TShape* ShapeMuestraSolidoConex = nullptr;
  TLabel* LMuestraConex = nullptr;
  TLabel* LMuestraSolidoConex = nullptr;
  // Shows the panel's commands; those that rearrange a flexible connection
  // only for one.
  virtual void ShowCommands(bool flexible) = 0;
  // Shows connection n (1..999) and repaints its grid.
  virtual void LoadConnection(int n) = 0;
  // Paints the grid again after its lines changed.
  virtual void RepaintGrid() = 0;
};

extern std::function<TConnectionPanel*(TComponent* owner)> ConnectionPanelFactory;
