// The cross table's page as its form resource would make it: the panel
// Draw3D4 with the kind buttons, the cycling buttons and the fields of the
// active cell's assignment, and the table below it.
#include "dataentry/cross_table.h"
#include "dataentry/marco_datos.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/button_group.h"
#include "platform/forms/cell_table.h"
#include "platform/forms/component_builder.h"

namespace {

// Makes the controls of the cross table's page in code and ties their events to the page's
// methods. BuildCrossTablePage makes the panel first, since BuildPanel hangs its controls on it,
// then the table below; the helpers place a caption and its control at a given column and field
// row. The handlers capture the page, which must outlive these controls. The table gets its rows
// and columns only when the tab is shown, because TabPGAShow reads the entity lists and builds it.
constexpr int kLabelTop[] = {50, 92};  // the two rows of fields
// Fields start 15 below their caption: row 0 spans 65 to 87 and row 1 spans 107 to 129, inside the
// panel's height of 136.
constexpr int kFieldHeight = 22;

void Label(TComponent* owner, TWinControl* parent, const std::string& name, const char* caption, int left, int row,
           int width) {
  MakeControl<TLabel>(owner, parent, name.c_str(), left, kLabelTop[row], width, 14, caption);
}

TEdit* MakeField(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int row,
                 int width, int length) {
  // The caption's component name is the field's with an L in front, as in LEdNAlum, so it stays
  // distinct under the same owner.
  Label(owner, parent, std::string("L") + name, caption, left, row, width);
  auto* edit = MakeControl<TEdit>(owner, parent, name, left, kLabelTop[row] + 15, width, kFieldHeight);
  edit->SetMaxLength(length);
  return edit;
}

TLookupComboDlg* MakeLookup(TComponent* owner, TWinControl* parent, const char* name, const char* caption,
                            TTable* table, int left, int row) {
  Label(owner, parent, std::string("L") + name, caption, left, row, 76);
  auto* combo = MakeControl<TLookupComboDlg>(owner, parent, name, left, kLabelTop[row] + 15, 76, kFieldHeight);
  combo->LookupTable = table;
  combo->LookupField = "ABREV";
  // Codes take 5 bytes in an assignment, so four characters leave one spare.
  combo->Edit()->SetMaxLength(4);
  return combo;
}

TComboBox* MakeChoice(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left,
                      int row, std::initializer_list<const char*> items) {
  Label(owner, parent, std::string("L") + name, caption, left, row, 56);
  auto* combo = MakeControl<TComboBox>(owner, parent, name, left, kLabelTop[row] + 15, 54, kFieldHeight);
  for (const char* item : items) combo->Items().Add(item);
  return combo;
}

}  // namespace

void TCrossTablePage::BuildCrossTablePage(TWinControl* page) {
  TMarcoDatos& w = Window();
  Draw3D4 = MakeControl<TPanel>(&w, page, "Draw3D4", 0, 0, 760, 136);
  Draw3D4->SetAlign(alTop);
  BuildPanel(&w);
  OvcTablePGA = MakeControl<TCellTable>(&w, page, "OvcTablePGA", 0, 136, 760, 200);
  OvcTablePGA->SetAlign(alClient);
  // Row 0 and column 0 hold the headings. Entities therefore start at 1, and the cell handlers
  // ignore a row or column of 0 or less.
  OvcTablePGA->SetFixedCols(1);
  OvcTablePGA->SetFixedRows(1);
  OvcTablePGA->SetPopupMenu(w.PopupMenu2);
  OvcTablePGA->OnGetCellData = [this](TComponent*, int r, int c, TCellData& d) { GetCellData(r, c, d); };
  OvcTablePGA->OnGetCellAttributes = [this](TComponent*, int r, int c, TColor& b, TColor& t) {
    GetCellAttributes(r, c, b, t);
  };
  OvcTablePGA->OnActiveCellChanged = [this](TComponent* s, int r, int c) { OvcTablePGAActiveCellChanged(s, r, c); };
  OvcTablePGA->OnDoneEdit = [this](TComponent* s, int r, int c) { OvcTablePGADoneEdit(s, r, c); };
  // Press and release work as a pair: the press records the source cell and sets Dragging, the
  // release moves the line. While PanelEntered is set a press starts no drag, and the release only
  // clears the flag.
  OvcTablePGA->OnMouseDown = [this](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
    OvcTablePGAMouseDown(s, b, sh, x, y);
  };
  OvcTablePGA->OnMouseUp = [this](TComponent* s, TMouseButton b, TShiftState sh, int x, int y) {
    OvcTablePGAMouseUp(s, b, sh, x, y);
  };
  OvcTablePGA->OnDblClick = [this](TComponent* s) { OvcTablePGADblClick(s); };
  w.TabPGA->OnShow = [this](TComponent* s) { TabPGAShow(s); };
  w.TabPGA->OnHide = [this](TComponent* s) { TabPGAExit(s); };
  w.TabPGA->SetHint(SourceText("Cuadro de Profesores frente a grupos"));
}

void TCrossTablePage::BuildPanel(TComponent* owner) {
  GrupoFilas = MakeControl<TButtonGroup>(owner, Draw3D4, "GrupoFilas", 4, 2, 196, 44, "En Filas");
  GrupoColumnas = MakeControl<TButtonGroup>(owner, Draw3D4, "GrupoColumnas", 206, 2, 196, 44, "En Columnas");
  // The numbers 1, 2 and 3 must agree with KindOfTag and TagOfKind, in both groups: 3 stands for
  // 'A', the subjects.
  BProfFilas = GrupoFilas->AddButton(owner, "BProfFilas", "Profes.", 1, 62);
  BGrupFilas = GrupoFilas->AddButton(owner, "BGrupFilas", "Grupos", 2, 62);
  BAsigFilas = GrupoFilas->AddButton(owner, "BAsigFilas", "Asig.", 3, 62);
  BProfColum = GrupoColumnas->AddButton(owner, "BProfColum", "Profes.", 1, 62);
  BGrupColum = GrupoColumnas->AddButton(owner, "BGrupColum", "Grupos", 2, 62);
  BAsigColum = GrupoColumnas->AddButton(owner, "BAsigColum", "Asig.", 3, 62);
  // One handler serves the three buttons and tells them apart by Tag. With teachers in rows and
  // groups in columns, pressing Grupos here leaves the rows at 'P' and presses Profes. again.
  for (TSpeedButton* b : {BProfFilas, BGrupFilas, BAsigFilas})
    b->OnClick = [this](TComponent* s) { BFilasPGAClick(s); };
  for (TSpeedButton* b : {BProfColum, BGrupColum, BAsigColum})
    b->OnClick = [this](TComponent* s) { BColumPGAClick(s); };
  BOtraAsig = MakeControl<TButton>(owner, Draw3D4, "BOtraAsig", 410, 4, 110, 22, "&Otra Asig.");
  BOtraAsig->SetHint(SourceText("Editar otra asignatura de la misma celda."));
  BOtraAsig->OnClick = [this](TComponent* s) { BOtraAsigClick(s); };
  BNuevaAsig = MakeControl<TButton>(owner, Draw3D4, "BNuevaAsig", 410, 27, 110, 22, "&Nueva Asig.");
  BNuevaAsig->SetHint(SourceText("Editar nueva asignatura en la misma celda."));
  BNuevaAsig->OnClick = [this](TComponent* s) { BNuevaAsigClick(s); };

  wwDBLookupComboDlgProf2 = MakeLookup(owner, Draw3D4, "wwDBLookupComboDlgProf2", "Profesor", DataMod->TablaProfList, 4, 0);
  wwDBLookupComboDlgGrup2 = MakeLookup(owner, Draw3D4, "wwDBLookupComboDlgGrup2", "Grupo", DataMod->TablaGrupList, 84, 0);
  wwDBLookupComboDlgAsig2 = MakeLookup(owner, Draw3D4, "wwDBLookupComboDlgAsig2", "Asignatura", DataMod->TablaNomAsgList, 164, 0);
  wwDBLookupComboDlgAulas2 = MakeLookup(owner, Draw3D4, "wwDBLookupComboDlgAulas2", "Aula", DataMod->TablaAulaList, 244, 0);
  // Shares its lookup table with the subject combo, so EditValoresPGAEnter must switch the ACTIV
  // filter on for this one and off for the other.
  wwDBLookupComboDlgNomActiv2 = MakeLookup(owner, Draw3D4, "wwDBLookupComboDlgNomActiv2", "Actividad", DataMod->TablaNomAsgList, 324, 0);
  EdNAlum = MakeField(owner, Draw3D4, "EdNAlum", "Nº Al.", 408, 0, 48, 4);
  EdNHoras = MakeField(owner, Draw3D4, "EdNHoras", "Nº Horas", 462, 0, 56, 3);
  // One character, because StorePanel keeps just the first one of the text.
  EdEdificio = MakeField(owner, Draw3D4, "EdEdificio", "Edif.", 120, 1, 36, 1);
  // Choosing the blank item stores a space as the type, whereas an empty text stores 0.
  wwDBComboTipoHora2 = MakeChoice(owner, Draw3D4, "wwDBComboTipoHora2", "Tipo", 162, 1, {" ", "G", "B"});
  EdSesion = MakeField(owner, Draw3D4, "EdSesion", "Sesiones", 4, 1, 110, 14);
  // Three digits reach 999, the highest connection number StorePanel accepts.
  EdNCon = MakeField(owner, Draw3D4, "EdNCon", "N. Con.", 222, 1, 50, 3);
  EdNConFlex = MakeField(owner, Draw3D4, "EdNConFlex", "N ConFlex", 278, 1, 62, 3);
  wwDBComboBoxNivelCon2 = MakeChoice(owner, Draw3D4, "wwDBComboBoxNivelCon2", "Nivel Con", 346, 1,
                                     {" ", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  EdSesicon = MakeField(owner, Draw3D4, "EdSesicon", "Sesiones conectadas", 406, 1, 140, 14);

  auto enter = [this](TComponent* s) { EditValoresPGAEnter(s); };
  auto exit = [this](TComponent* s) { EditValoresPGAExit(s); };
  // FillPanel also sets these texts, so FieldChanged ignores changes while fillingPanel_ is on;
  // otherwise merely moving to another cell would count as an edit.
  auto changed = [this](TComponent*) { FieldChanged(); };
  for (TLookupComboDlg* combo : {wwDBLookupComboDlgProf2, wwDBLookupComboDlgGrup2, wwDBLookupComboDlgAsig2,
                                 wwDBLookupComboDlgNomActiv2}) {
    combo->OnEnter = enter;
    // This exit first puts the third entity's code into the cell's line, or into CrossCellText
    // when the cell is empty, and then calls StorePanel. That text is what lets StorePanel create
    // a line in an empty cell.
    combo->OnExit = [this](TComponent* s) { wwDBLookupComboDlgPGAExit(s); };
    combo->OnChange = changed;
  }
  wwDBLookupComboDlgAulas2->OnEnter = enter;
  // The plain exit leaves CrossCellText alone, so a room typed on an empty cell without a third
  // code creates no line.
  wwDBLookupComboDlgAulas2->OnExit = exit;
  wwDBLookupComboDlgAulas2->OnChange = changed;
  for (TEdit* edit : {EdNAlum, EdNHoras, EdSesion, EdEdificio, EdNCon, EdNConFlex, EdSesicon}) {
    edit->OnEnter = enter;
    // Leaving one field stores the whole panel into the active cell's line, not just that field.
    edit->OnExit = exit;
    edit->OnChange = changed;
  }
  for (TComboBox* combo : {wwDBComboTipoHora2, wwDBComboBoxNivelCon2}) {
    // Entering a field sets PanelEntered, which keeps the next click on the table from starting a
    // drag.
    combo->OnEnter = enter;
    combo->OnExit = exit;
    combo->OnChange = changed;
  }
}
