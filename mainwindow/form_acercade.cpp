/*
 * Builds the about box, lets the user edit the school's name in it, and opens it from the main
 * form's help command. The constructor makes the controls and then runs FormCreate, which fills
 * the name label from CentreName. A double click on that label asks for a new name, passes it to
 * StoreCentreName and shows CentreName again, so the label follows the stored value and not the
 * typed one.
 */
#include "mainwindow/form_acercade.h"

#include <memory>

#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/main_form.h"
#include "mainwindow/translate_form.h"
#include "platform/core/message_box.h"
#include "platform/forms/component_builder.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp1252.h"
#include "storage/centre_name.h"

TFormAcercade* FormAcercade = nullptr;

namespace {

// A tile of fine diagonal lines a shade darker than the box.
TBitmap BackgroundTile() {
  TBitmap tile(24, 24);
  TCanvas& c = tile.Canvas();
  c.Brush.Color = 12444669;
  c.FillRect({0, 0, 24, 24});
  c.Pen.Color = 0xA9D4F4;
  // Each line keeps x + y constant, at 0, 8, 16 and so on up to 40. The tile's side of 24 is a
  // multiple of the step of 8, so the diagonals run on unbroken from one tile to the next.
  for (int x = -24; x < 24; x += 8) {
    c.MoveTo(x, 24);
    c.LineTo(x + 24, 0);
  }
  return tile;
}

TLabel* MakeTitle(TFormAcercade* form, const char* name, int top, int pixels, const char* caption) {
  TLabel* label = MakeControl<TLabel>(form, form, name, 0, top, 545, pixels + 12, caption);
  label->SetAutoSize(false);
  label->SetAlignment(taCenter);
  label->Font().SetName("Arial");
  label->Font().SetHeight(pixels);
  return label;
}

}  // namespace

// New creation order: the components, then FormCreate.
TFormAcercade::TFormAcercade(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormAcercade", "Acerca de Tesselar P-10", 1077, 545, 281);
  SetColor(12444669);
  Image1 = MakeControl<TImage>(this, this, "Image1", 0, 0, 545, 281);
  Image1->SetPicture(BackgroundTile());
  Image1->Tile = true;
  LGenerador = MakeTitle(this, "LGenerador", 40, 21, "Generador de horarios");
  OvcLabel1 = MakeTitle(this, "OvcLabel1", 80, 29, "TESSELAR Periplo 10");
  OvcLabel1->Font().SetStyle(fsBold);
  OvcLabel1->Font().SetColor(0x80400);
  OvcLabel3 = MakeTitle(this, "OvcLabel3", 130, 13, "Versión: 10.10");
  OvcLabelNombre = MakeTitle(this, "OvcLabelNombre", 200, 16, "nombre del centro");
  OvcLabelNombre->Font().SetStyle(fsBold);
  OvcLabelNombre->SetHint(SourceText("Doble clic para escribir el nombre del centro"));
  OvcLabelNombre->OnDblClick = [this](TComponent* s) { OvcLabelNombreDblClick(s); };
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  DoCreate();
}

void TFormAcercade::FormCreate(TComponent*) { OvcLabelNombre->SetCaption(CentreName); }

void TFormAcercade::OvcLabelNombreDblClick(TComponent*) {
  // InputQuery edits this copy, so cancelling leaves CentreName as it was.
  std::string name = CentreName;
  if (!InputQuery(SourceText("Nombre del centro"), SourceText("Nombre del centro:"), name)) return;
  if (!StoreCentreName(name)) {
    const char* text = LookupText("SNombreCentroNoGuardado",
                                  "No se ha podido guardar el nombre del centro en Tesselar.ini.", nullptr);
    ShowMessageBox(text, CaptionAttention, MB_OK | MB_ICONSTOP);
  }
  // Also reached after a failed store, so the label shows what the program now holds.
  OvcLabelNombre->SetCaption(CentreName);
}

void TMainForm::HelpAbout(TComponent*) {
  auto box = std::make_unique<TFormAcercade>(this);
  FormAcercade = box.get();
  ::TranslateForm(box.get());
  box->ShowModal();
  // Cleared while box still exists; the form is destroyed when the function returns.
  FormAcercade = nullptr;
}
