/*
 * Builds the dialog that chooses which timetables go to the clipboard and how they are laid out.
 * The timetable controls come from the shared MakeTimetableChoice, and the constructor adds the
 * check boxes, the note and the buttons before FormCreate adjusts the caption and the department
 * field. The dialog copies nothing itself; its only logic of its own is the click on CBMarcas,
 * which clears three other boxes.
 */
#include "mainwindow/form_selec_clip.h"

#include "platform/forms/component_builder.h"

TFormSelecClip* FormSelecClip = nullptr;

// New creation order: the components, then FormCreate.
TFormSelecClip::TFormSelecClip(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormSelecClip", "Selección", 1082, 407, 304);
  const TTimetableChoice choice = MakeTimetableChoice(this, "Solo horario actual", "LAbrev");
  CBHorActual = choice.CBHorActual;
  LDesde = choice.LDesde;
  EdDesde = choice.EdDesde;
  LHasta = choice.LHasta;
  EdHasta = choice.EdHasta;
  LAbrev = choice.LAbrev;
  EdAbrevHorarios = choice.EdAbrevHorarios;
  LDepart = choice.LDepart;
  EdDepart = choice.EdDepart;
  CBMarcas = MakeControl<TCheckBox>(this, this, "CBMarcas", 12, 142, 385, 17,
                                    "Añadir marcas de principio y fin de horario (para macro VavoViv)");
  // Set before OnClick is assigned and before the three boxes that CBMarcasClick unchecks have
  // been created.
  CBMarcas->SetChecked(true);
  CBIdent = MakeControl<TCheckBox>(this, this, "CBIdent", 12, 162, 385, 17, "Incluir identificador de cada horario");
  CBDias = MakeControl<TCheckBox>(this, this, "CBDias", 12, 182, 385, 17, "Poner encabezamiento de días");
  CBHoras = MakeControl<TCheckBox>(this, this, "CBHoras", 12, 202, 385, 17, "Poner encabezamiento de horas");
  LNota = MakeControl<TLabel>(this, this, "LNota", 12, 224, 383, 44,
                              "Se copiarán los horarios en el portapapeles de Windows. Para convertir en tabla, "
                              "pegar en un documento.        Las celdas se separan mediante tabuladores.");
  LNota->SetAutoSize(false);
  LNota->SetWordWrap(true);
  BOK = MakeModalButton<TButton>(this, this, "BOK", 122, 272, 80, 25, "OK", mrOk);
  BOK->SetDefault(true);
  BCancelar = MakeModalButton<TButton>(this, this, "BCancelar", 212, 272, 80, 25, "Cancelar", mrCancel);
  BCancelar->Cancel = true;
  CBMarcas->OnClick = [this](TComponent* s) { CBMarcasClick(s); };
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  DoCreate();
}

void TFormSelecClip::FormCreate(TComponent*) {
  // The suffix is added to the caption already there, so this must run once for each form.
  SetCaption(Caption() + SelectionCaptionSuffix());
  ShowDepartmentOnTeacherPages({CBHorActual, LDesde, EdDesde, LHasta, EdHasta, LAbrev, EdAbrevHorarios, LDepart,
                                EdDepart});
}

// The marks exclude the identifier and both headings; unchecking them
// changes nothing else.
void TFormSelecClip::CBMarcasClick(TComponent*) {
  if (!CBMarcas->Checked()) return;
  // These boxes have no click handler here, so clearing them does not lead back to CBMarcas.
  for (TCheckBox* box : {CBIdent, CBDias, CBHoras}) box->SetChecked(false);
}
