// The modal dialog that edits a background colour, a letter colour and a
// fill style. The caller sets the three values, shows it and reads them
// after OK; EditColours does all of that for the windows that need it.
#pragma once

#include <string>

#include "dataentry/colour_settings.h"
#include "platform/forms/color_list.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormColor : public TForm {
 public:
  explicit TFormColor(TComponent* owner);
  ~TFormColor() override;

  TLabel* LFondo;
  TColorList* fcColorListFondo;
  TLabel* LLetra;
  TColorList* fcColorListLetra;
  TLabel* LEstilo;
  TComboBox* ComboBoxEstilo;
  TGroupBox* PanelMuestra;
  TShape* ShapeMuestra;
  TLabel* LabelMuestra;
  TShape* ShapeMuestraSolido;
  TLabel* LabelMuestraSolido;
  TButton* BOtrosColores;
  TBitBtn* BOK;
  TBitBtn* BCancelar;
  TColorDialog* ColorDialog;

  int BackColor = 0;
  int FontColor = 0;
  int FillStyle = 0;

  void FormActivate(TComponent* Sender);
  void fcColorListFondoDblClick(TComponent* Sender);
  void fcColorListLetraDblClick(TComponent* Sender);
  void ComboBoxEstiloChange(TComponent* Sender);
  void BOtrosColoresClick(TComponent* Sender);
};

extern TFormColor* FormColor;

// Opens the dialog (owned by owner, translated, with that caption) on the
// values; true after OK, with the values chosen. The dialog is freed.
bool EditColours(TComponent* owner, const std::string& caption, TColourSettings& values);
