/*
 * Builds and serves the controls that show a session's description, the reassignment row and the
 * targets of a free text. Each Build method turns a layout of plain coordinates into controls and
 * keeps the pointers in public members; the other methods read or write through those pointers.
 * The controls therefore have to be built before captions are set, texts are read or targets are
 * shown. The entity fields all come from one helper, which ties a kind to a list table of the data
 * module.
 */
#include "solution/window/session_fields.h"

#include "generation/session_terms.h"
#include "kernel/model.h"
#include "kernel/model_ranges.h"
#include "kernel/text_lookup.h"
#include "mainwindow/child_windows.h"
#include "platform/forms/component_builder.h"
#include "storage/data_module.h"

namespace {

constexpr int FieldHeight = 22;

// A field that names a teacher, group or room by its abbreviation.
TLookupComboDlg* MakeEntityLookup(TComponent* owner, TWinControl* parent, const char* name, int left, int top,
                                  int width, TEntityKind kind) {
  auto* lookup = MakeControl<TLookupComboDlg>(owner, parent, name, left, top, width, FieldHeight);
  // The tables are indexed by kind, so their order has to follow TEntityKind: teacher, group,
  // room. Without a data module the field is made with no table.
  if (DataMod) {
    TTable* const tables[] = {DataMod->TablaProfList, DataMod->TablaGrupList, DataMod->TablaAulaList};
    lookup->LookupTable = tables[kind];
  }
  lookup->LookupField = "ABREV";
  // Only groups name their columns; teachers and rooms keep the control's own setting.
  if (kind == ekGroup) lookup->Columns = {"TURNO", "NIVEL", "CURSO", "GRUPO"};
  return lookup;
}

}  // namespace

TLabel* MakeValueLabel(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                       TColor color) {
  auto* label = MakeControl<TLabel>(owner, parent, name, left, top, width, 16);
  // Automatic sizing would let the caption change the width the layout gave.
  label->SetAutoSize(false);
  label->Font().SetColor(color);
  label->Font().SetStyle(fsBold);
  return label;
}

TStaticText* MakeStaticText(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width) {
  return MakeControl<TStaticText>(owner, parent, name, left, top, width, 17);
}

// Rows are placed from Top and RowHeight: with Top 8 and RowHeight 20, row 3 (the room) starts at
// 68. labses and labdh are not made here.
void TSessionFields::BuildDescription(TComponent* owner, TWinControl* parent, const TDescriptionLayout& layout) {
  const int x = layout.Left;
  auto row = [&](int n) { return layout.Top + n * layout.RowHeight; };
  auto value = [&](const char* name, int n) {
    return MakeValueLabel(owner, parent, name, layout.ValueLeft, row(n), layout.ValueWidth, layout.ValueColor);
  };
  auto list = [&](const char* name, int n) {
    return MakeStaticText(owner, parent, name, layout.ListLeft, row(n) + layout.ListShift, layout.ListWidth);
  };
  LAsig = MakeControl<TLabel>(owner, parent, "LAsig", x, row(0), 44, 16, "Asig:");
  labNomAsg = value("labNomAsg", 0);
  LProf = MakeControl<TLabel>(owner, parent, "LProf", x, row(1), 44, 16, "Prof:");
  labProf = value("labProf", 1);
  labProfVar = list("labProfVar", 1);
  LGrupo = MakeControl<TLabel>(owner, parent, "LGrupo", x, row(2), 44, 16, "Grupo:");
  labGrup = value("labGrup", 2);
  LAula = MakeControl<TLabel>(owner, parent, "LAula", x, row(3), 44, 16, "Aula:");
  labAula = value("labAula", 3);
  labAulaVar = list("labAulaVar", 3);
}

void TSessionFields::BuildReassignFields(TComponent* owner, TWinControl* parent, const TReassignLayout& layout) {
  LReasignar =
      MakeControl<TLabel>(owner, parent, "LReasignar", layout.Left, layout.Top, layout.LabelWidth, 16, "Reasignar a:");
  // Field n starts n steps to the right of Left, so FieldStep has to exceed FieldWidth to keep the
  // fields apart: Left 10 and FieldStep 90 put the room field at 190.
  auto field = [&](const char* name, int n, TEntityKind kind) {
    return MakeEntityLookup(owner, parent, name, layout.Left + n * layout.FieldStep, layout.FieldTop,
                            layout.FieldWidth, kind);
  };
  wwDBLookupComboDlgProfesLib = field("wwDBLookupComboDlgProfesLib", 0, ekTeacher);
  wwDBLookupComboDlgGruposLib = field("wwDBLookupComboDlgGruposLib", 1, ekGroup);
  wwDBLookupComboDlgAulasLib = field("wwDBLookupComboDlgAulasLib", 2, ekRoom);
}

void TSessionFields::BuildTextTargets(TComponent* owner, TWinControl* parent, const TTargetLayout& layout) {
  LPonerestos =
      MakeControl<TLabel>(owner, parent, "LPonerestos", layout.Left, layout.Top, 200, 16, "Poner estos textos en:");
  // Label and field are references to the member pointers, so one call fills both members of a
  // row.
  auto target = [&](TLabel*& label, const char* labelName, const char* caption, TLookupComboDlg*& field,
                    const char* fieldName, int n, TEntityKind kind) {
    const int top = layout.FirstRowTop + n * layout.RowHeight;
    // Three pixels down centres the 16-high caption on the 22-high field.
    label = MakeControl<TLabel>(owner, parent, labelName, layout.Left, top + 3, layout.LabelWidth, 16, caption);
    field = MakeEntityLookup(owner, parent, fieldName, layout.FieldLeft, top, layout.FieldWidth, kind);
  };
  target(LProfesor, "LProfesor", "Profesor:", wwDBLookupComboDlgProfesTexto, "wwDBLookupComboDlgProfesTexto", 0,
         ekTeacher);
  target(LGrupo2, "LGrupo2", "Grupo:", wwDBLookupComboDlgGruposTexto, "wwDBLookupComboDlgGruposTexto", 1, ekGroup);
  target(LAula2, "LAula2", "Aula:", wwDBLookupComboDlgAulasTexto, "wwDBLookupComboDlgAulasTexto", 2, ekRoom);
}

// Needs BuildReassignFields and BuildTextTargets to have run, as all six fields are dereferenced.
void TSessionFields::SetEntityListCaptions() {
  const std::string groups = LookupText("SListaGrup", "Lista de grupos", nullptr);
  const std::string teachers = LookupText("SListaProf", "Lista de profesores", nullptr);
  const std::string rooms = LookupText("SListaAulas", "Lista de aulas", nullptr);
  wwDBLookupComboDlgGruposLib->SearchDialogCaption = wwDBLookupComboDlgGruposTexto->SearchDialogCaption = groups;
  wwDBLookupComboDlgProfesLib->SearchDialogCaption = wwDBLookupComboDlgProfesTexto->SearchDialogCaption = teachers;
  wwDBLookupComboDlgAulasLib->SearchDialogCaption = wwDBLookupComboDlgAulasTexto->SearchDialogCaption = rooms;
}

TReassignmentTexts TSessionFields::ReassignmentTexts() const {
  // Pairs of wanted and shown text for teacher, group and room; the values are matched by
  // position, so their order must follow TReassignmentTexts.
  return {wwDBLookupComboDlgProfesLib->Text(), labProf->Caption(), wwDBLookupComboDlgGruposLib->Text(),
          labGrup->Caption(),                  wwDBLookupComboDlgAulasLib->Text(), labAula->Caption()};
}

void TSessionFields::FocusReassignField(int kind) const {
  const TLookupComboDlg* fields[] = {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib,
                                     wwDBLookupComboDlgAulasLib};
  // A kind outside 0..2 or a field not yet built is ignored, unlike in ReassignmentTexts, which
  // needs them all.
  if (kind < 0 || kind > 2 || !fields[kind]) return;
  if (TEdit* edit = fields[kind]->Edit(); edit->CanFocus()) edit->SetFocus();
}

void TSessionFields::ShowTextTargets(const TFreeTextRec& text) {
  wwDBLookupComboDlgProfesTexto->SetText(EntityAbbrev(Teachers, IsRealTeacher, text.Teacher));
  wwDBLookupComboDlgGruposTexto->SetText(EntityAbbrev(Groups, IsRealGroup, text.Group));
  wwDBLookupComboDlgAulasTexto->SetText(EntityAbbrev(Rooms, IsRealRoom, text.Room));
}
