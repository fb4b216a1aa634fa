/*
 * Builds the stay-on-top dialog for paper size and orientation on a gradient panel that fills the
 * form. It has no handlers: its state is the two radio groups, which the caller reads.
 */
#include "mainwindow/form_conf_imp.h"

#include "mainwindow/output_dialog_parts.h"
#include "platform/forms/component_builder.h"

TFormConfImp* FormConfImp = nullptr;

TFormConfImp::TFormConfImp(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormConfImp", "Imprimir en ", 0, 215, 180);
  SetFormStyle(fsStayOnTop);
  Fondo = MakeControl<TGradientPanel>(this, this, "Fondo", 0, 0, 215, 180);
  Fondo->SetAlign(alClient);
  Fondo->StartColor = clWhite;
  Fondo->EndColor = 0xE0B070;
  RGPapel = MakeControl<TRadioGroup>(this, Fondo, "RGPapel", 10, 8, 195, 44, "Tamaño de hoja");
  RGPapel->SetColumns(2);
  RGPapel->Items().Add("A4");
  RGPapel->Items().Add("A3");
  // The items' order gives the index its meaning: 0 is A4, 1 is A3.
  RGPapel->SetItemIndex(0);
  RGOrienta = MakeOrientationGroup(this, Fondo, 10, 60, 110, 86);
  BOK = MakeControl<TBitBtn>(this, Fondo, "BOK", 128, 66, 77, 27);
  BOK->SetKind(bkOK);
  BitBtn1 = MakeControl<TBitBtn>(this, Fondo, "BitBtn1", 128, 102, 77, 27);
  BitBtn1->SetKind(bkCancel);
  BitBtn1->SetCaption("Cancelar");
}
