// The choice of one school-day template when the XML file holds several:
// their keys in an editable combo, the name, dates and slots of the one
// shown, and the key chosen in PlantillaElegida.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "converter/xml_records.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TPlantillas : public TForm {
 public:
  // xmlFile: the file the templates are read from (CP1252 path).
  TPlantillas(TComponent* owner, std::string xmlFile);
  ~TPlantillas() override;

  TGradientPanel* Draw3D4;
  TLabel* LabelPlantillas;
  TComboBox* ComboBoxPlantilla;
  TLabel* LabelNombre;
  TLabel* LabelPlanFec1;
  TLabel* LabelPlanFec2;
  TLabel* Label1;
  TListBox* ListBox1;
  TBitBtn* BitBtnContinuar;

  std::string PlantillaElegida;

  void FormActivate(TComponent* Sender);
  void ComboBoxPlantillaChange(TComponent* Sender);
  void BitBtnContinuarClick(TComponent* Sender);
  void FormClose(TComponent* Sender, TCloseAction& Action);

 private:
  std::string xmlFile_;
  bool filled_ = false;
  std::vector<TXmlRecord> templates_;
  std::vector<TXmlRecord> slots_;
  void BuildComponents();
};
