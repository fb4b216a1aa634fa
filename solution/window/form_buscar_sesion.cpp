/*
 * Builds the dialog that asks for the features of a session to look for: subject, teacher, group,
 * room, session and type. The constructor creates the controls in code, ties the four lookups to
 * the data module's list tables and publishes the form through a global pointer, which the
 * destructor withdraws. No search is made here: the buttons end the dialog with mrOk or mrCancel,
 * and what was typed stays in the controls while the form exists.
 */
#include "solution/window/form_buscar_sesion.h"

#include <cctype>
#include <string>

#include "kernel/text_lookup.h"
#include "platform/forms/component_builder.h"
#include "storage/data_module.h"

TFormBuscarSesion* FormBuscarSesion = nullptr;

namespace {

constexpr int FieldHeight = 22;
constexpr TColor BackTop = 0xFFF8F0;
constexpr TColor BackBottom = 0xE8C8A0;

// Takes a pointer to member so that the test for a data module is made in one place. Without one
// the lookups get a null table instead of a dereference of null.
TTable* ModuleTable(TTable* TDataMod::*table) { return DataMod ? DataMod->*table : nullptr; }

// The type is one letter, "G" or "B": the last one typed, in either case;
// anything else empties it (any type).
void TypeMask(TComponent* sender) {
  // The cast is unchecked, so this handler may be attached to combo boxes alone.
  auto* combo = static_cast<TComboBox*>(sender);
  const std::string& text = combo->Text();
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // accented letters can have.
  const char last = text.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
  // "g" becomes "G", "Gb" becomes "B", and "Gx" becomes empty.
  const std::string kept = last == 'G' || last == 'B' ? std::string(1, last) : "";
  // Written back just when it differs. If setting the text raises the change event again, the
  // second pass finds it already reduced and stops.
  if (kept != text) combo->SetText(kept);
}

}  // namespace

TFormBuscarSesion::TFormBuscarSesion(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormBuscarSesion", "Buscar sesion", 0, 406, 226);
  // Made before the other controls because it is their parent, also inside MakeLookup.
  PanelFondo = MakeControl<TGradientPanel>(this, this, "PanelFondo", 0, 0, 400, 196);
  PanelFondo->SetAlign(alClient);
  PanelFondo->SetBevelOuter(bvNone);
  PanelFondo->StartColor = BackTop;
  PanelFondo->EndColor = BackBottom;
  TWinControl* back = PanelFondo;
  LBuscar = MakeControl<TLabel>(this, back, "LBuscar", 16, 12, 368, 16,
                                "Buscar una sesión con las siguientes características:");
  LAsig = MakeControl<TLabel>(this, back, "LAsig", 16, 47, 44, 16, "Asig:");
  wwDBLookupComboDlgNomAsg = MakeLookup("wwDBLookupComboDlgNomAsg", 64, 44);
  wwDBLookupComboDlgNomAsg->LookupTable = ModuleTable(&TDataMod::TablaNomAsgList);
  LProf = MakeControl<TLabel>(this, back, "LProf", 206, 47, 44, 16, "Prof:");
  wwDBLookupComboDlgProfes = MakeLookup("wwDBLookupComboDlgProfes", 254, 44);
  wwDBLookupComboDlgProfes->LookupTable = ModuleTable(&TDataMod::TablaProfList);
  LGrup = MakeControl<TLabel>(this, back, "LGrup", 16, 81, 44, 16, "Grupo:");
  wwDBLookupComboDlgGrupos = MakeLookup("wwDBLookupComboDlgGrupos", 64, 78);
  wwDBLookupComboDlgGrupos->LookupTable = ModuleTable(&TDataMod::TablaGrupList);
  LAula = MakeControl<TLabel>(this, back, "LAula", 206, 81, 44, 16, "Aula:");
  wwDBLookupComboDlgAulas = MakeLookup("wwDBLookupComboDlgAulas", 254, 78);
  wwDBLookupComboDlgAulas->LookupTable = ModuleTable(&TDataMod::TablaAulaList);
  LSesion = MakeControl<TLabel>(this, back, "LSesion", 16, 115, 44, 16, "Sesión:");
  EdSesion = MakeControl<TEdit>(this, back, "EdSesion", 64, 112, 60, FieldHeight);
  LTipo = MakeControl<TLabel>(this, back, "LTipo", 206, 115, 44, 16, "Tipo:");
  wwDBComboBoxTipo = MakeControl<TComboBox>(this, back, "wwDBComboBoxTipo", 254, 112, 60, FieldHeight);
  wwDBComboBoxTipo->Items().Add("G");
  wwDBComboBoxTipo->Items().Add("B");
  wwDBComboBoxTipo->OnChange = TypeMask;
  BOK = MakeModalButton<TButton>(this, back, "BOK", 206, 156, 86, 26, "&OK", mrOk);
  BOK->SetDefault(true);
  BCancelar = MakeModalButton<TButton>(this, back, "BCancelar", 298, 156, 86, 26, "Cancelar", mrCancel);
  BCancelar->Cancel = true;
  // The others list NOMBRE beside ABREV.
  wwDBLookupComboDlgGrupos->Columns = {"NIVEL", "CURSO", "GRUPO"};
  wwDBLookupComboDlgNomAsg->SearchDialogCaption =
      LookupText("SListaNomAsig", "Lista de nombres de asignaturas", nullptr);
  wwDBLookupComboDlgGrupos->SearchDialogCaption = LookupText("SListaGrup", "Lista de grupos", nullptr);
  wwDBLookupComboDlgProfes->SearchDialogCaption = LookupText("SListaProf", "Lista de profesores", nullptr);
  wwDBLookupComboDlgAulas->SearchDialogCaption = LookupText("SListaAulas", "Lista de aulas", nullptr);
  // Published last, once all the controls exist.
  FormBuscarSesion = this;
}

TFormBuscarSesion::~TFormBuscarSesion() {
  // If another instance has been created since, the pointer belongs to that one and must stay.
  if (FormBuscarSesion == this) FormBuscarSesion = nullptr;
  // Called here rather than left to the base class, because by the time a base destructor runs the
  // members of this class are gone.
  DoDestroy();
  DestroyComponents();
}

TLookupComboDlg* TFormBuscarSesion::MakeLookup(const char* name, int left, int top) {
  auto* lookup = MakeControl<TLookupComboDlg>(this, PanelFondo, name, left, top, 130, FieldHeight);
  // The abbreviation is the lookup key in all four lists.
  lookup->LookupField = "ABREV";
  return lookup;
}
