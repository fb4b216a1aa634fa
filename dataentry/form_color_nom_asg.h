// The subject colour panel, docked beside the data window on the subject
// names page: samples of the current subject name's colours and the button
// that edits them.
#pragma once

#include <functional>

#include "platform/db/db_types.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormColorNomAsg : public TForm {
 public:
  explicit TFormColorNomAsg(TComponent* owner);
  ~TFormColorNomAsg() override;

  TPanel* PanelColor;
  TShape* ShapeMuestra;
  TLabel* LabelMuestra;
  TShape* ShapeMuestraSolido;
  TLabel* LabelMuestraSolido;
  TButton* BColorAsig;
  // The table whose current record is the subject name shown: the data
  // window's current data set, handed in by the window.
  std::function<TDataSet*()> CurrentDataSet;

  void BColorAsigClick(TComponent* Sender);
};
