/*
 * Lets the user change the colours stored in the current subject name's record. Each click reads
 * them afresh from the record, edits them through EditColours, and after OK updates the samples
 * and writes the record. The window has to supply CurrentDataSet, since the panel holds no table
 * of its own.
 */
#include "dataentry/form_color_nom_asg.h"

#include "dataentry/form_color.h"
#include "platform/db/table.h"
#include "kernel/text_lookup.h"
#include "mainwindow/child_windows.h"
#include "platform/forms/component_builder.h"

TFormColorNomAsg::TFormColorNomAsg(TComponent* owner) : TForm(owner) {
  Name = "FormColorNomAsg";
  SetCaption("Color");
  SetBounds(0, 0, 205, 140);
  PanelColor = MakeControl<TPanel>(this, this, "PanelColor", 0, 0, 205, 140);
  PanelColor->SetAlign(alClient);
  PanelColor->SetBevelOuter(bvNone);
  ShapeMuestra = MakeControl<TShape>(this, PanelColor, "ShapeMuestra", 12, 12, 80, 60);
  ShapeMuestra->SetBrush({clWhite, bsDiagCross});
  LabelMuestra = MakeControl<TLabel>(this, PanelColor, "LabelMuestra", 34, 34, 40, 16, "Texto");
  ShapeMuestraSolido = MakeControl<TShape>(this, PanelColor, "ShapeMuestraSolido", 104, 12, 80, 60);
  LabelMuestraSolido = MakeControl<TLabel>(this, PanelColor, "LabelMuestraSolido", 126, 34, 40, 16, "Texto");
  BColorAsig = MakeControl<TButton>(this, PanelColor, "BColorAsig", 12, 84, 172, 28, "Color");
  BColorAsig->OnClick = [this](TComponent* s) { BColorAsigClick(s); };
}

TFormColorNomAsg::~TFormColorNomAsg() {
  // Another instance may already have taken the global, so it is cleared only when it still points
  // here.
  if (FormColorNomAsg == this) FormColorNomAsg = nullptr;
}

void TFormColorNomAsg::BColorAsigClick(TComponent*) {
  // Calling an empty std::function would throw, so a panel not yet connected counts as having no
  // record.
  TDataSet* record = CurrentDataSet ? CurrentDataSet() : nullptr;
  if (!record || !record->Active() || record->IsEmpty()) return;
  TColourSettings values;
  ReadColourColumns(record, values);
  // Cancelling returns before the samples or the record are touched.
  if (!EditColours(this, LookupText("SColorAsigHor", "Color de la asignatura en el horario", nullptr), values))
    return;
  ShowBackColour(ShapeMuestra, ShapeMuestraSolido, values.BackColor);
  ShowFillStyle(ShapeMuestra, ShapeMuestraSolido, values.FillStyle);
  ShowFontColour(LabelMuestra, LabelMuestraSolido, values.FontColor);
  WriteColourColumns(record, values);
}
