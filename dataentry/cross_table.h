// The teacher / group / subject cross table of the data window's page
// TabPGA: one kind of entity in the rows, another in the columns, and in
// each cell the assignment that joins them, shown by its third code. The
// panel above the table edits the active cell's assignment; an empty cell
// takes a new one, "Otra Asig." cycles through those of one pair and a
// drag moves one to another cell. The records are the model's.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/model_records.h"
#include "platform/forms/types.h"

class TButton;
class TButtonGroup;
class TCellTable;
class TComboBox;
class TComponent;
class TEdit;
class TLookupComboDlg;
class TMarcoDatos;
class TPanel;
class TSpeedButton;
class TWinControl;

class TCrossTablePage {
 public:
  TCrossTablePage();
  virtual ~TCrossTablePage() = default;

  // 'P' teachers, 'G' groups, 'A' subjects; never equal.
  char CrossRowKind = 'P';
  char CrossColumnKind = 'G';
  // Model indices in table order, NoneId after the last; rebuilt when the
  // page is shown.
  std::vector<int> CrossTeacherList, CrossGroupList, CrossSubjectList;
  int CrossTeacherCount = 0, CrossGroupCount = 0, CrossSubjectCount = 0;
  // The names the listings use.
  std::vector<int>& CrossTeachers = CrossTeacherList;
  std::vector<int>& CrossGroups = CrossGroupList;
  std::vector<int>& CrossSubjects = CrossSubjectList;
  // Assignment index of cell (r, c), both from 1, at (r - 1) x W + c, W the
  // column count; NoneId when empty. Sized from the counts.
  std::vector<int32_t> CrossMatrix;
  int CrossActiveRow = 0, CrossActiveColumn = 0;
  int CrossDragRow = 0, CrossDragColumn = 0;
  int Dragging = 0;
  int PanelEntered = 0;  // a panel field was entered, or the page just shown
  TAssignmentRec DragAssignment{};
  char CrossCellText[10] = {};  // typed into an empty cell
  TAssignmentRec AssignmentClipboard{};

  TPanel* Draw3D4 = nullptr;
  TButtonGroup* GrupoFilas = nullptr;
  TButtonGroup* GrupoColumnas = nullptr;
  TSpeedButton *BProfFilas = nullptr, *BGrupFilas = nullptr, *BAsigFilas = nullptr;
  TSpeedButton *BProfColum = nullptr, *BGrupColum = nullptr, *BAsigColum = nullptr;
  TLookupComboDlg* wwDBLookupComboDlgProf2 = nullptr;
  TLookupComboDlg* wwDBLookupComboDlgGrup2 = nullptr;
  TLookupComboDlg* wwDBLookupComboDlgAsig2 = nullptr;
  TLookupComboDlg* wwDBLookupComboDlgAulas2 = nullptr;
  TLookupComboDlg* wwDBLookupComboDlgNomActiv2 = nullptr;
  TEdit *EdNAlum = nullptr, *EdNHoras = nullptr, *EdSesion = nullptr, *EdEdificio = nullptr;
  TEdit *EdNCon = nullptr, *EdNConFlex = nullptr, *EdSesicon = nullptr;
  TComboBox* wwDBComboTipoHora2 = nullptr;
  TComboBox* wwDBComboBoxNivelCon2 = nullptr;
  TButton* BOtraAsig = nullptr;
  TButton* BNuevaAsig = nullptr;
  TCellTable* OvcTablePGA = nullptr;

  // The cell's assignment for the present kinds; NoneId when none.
  int CrossCellGet(int row, int column) const;
  void CrossCellSet(int value, int row, int column);
  void BuildCrossTable();
  void FillCrossTable();
  void ShowOtherAssignment(int row, int column);

  void TabPGAShow(TComponent* Sender);
  void TabPGAExit(TComponent*) {}
  void OvcTablePGAActiveCellChanged(TComponent* Sender, int RowNum, int ColNum);
  void OvcTablePGADoneEdit(TComponent* Sender, int RowNum, int ColNum);
  void OvcTablePGAMouseDown(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void OvcTablePGAMouseUp(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void OvcTablePGADblClick(TComponent*) {}
  void EditValoresPGAEnter(TComponent* Sender);
  void EditValoresPGAExit(TComponent* Sender);
  void wwDBLookupComboDlgPGAExit(TComponent* Sender);
  void BFilasPGAClick(TComponent* Sender);
  void BColumPGAClick(TComponent* Sender);
  void BOtraAsigClick(TComponent* Sender);
  void BNuevaAsigClick(TComponent* Sender);

  // The edit commands on the active cell.
  void CrossCut();
  void CrossCopy();
  void CrossPaste();
  void CrossDelete();

 protected:
  // Makes the page's components on TabPGA, owned by the window.
  void BuildCrossTablePage(TWinControl* page);

 private:
  bool fillingPanel_ = false;
  bool panelModified_ = false;
  TMarcoDatos& Window();
  static char* CodeField(TAssignmentRec& a, char kind);
  // The model's references of a line from its codes, as the line reader
  // makes them.
  static void ResolveCodes(TAssignmentRec& a);
  const std::vector<int>& ListOf(char kind) const;
  int CountOf(char kind) const;
  char ThirdKind() const;
  // The abbreviation of the entity at a 1-based position of a kind's list;
  // null when there is none.
  const char* EntityCode(char kind, int position) const;
  void GetCellData(int row, int column, struct TCellData& data);
  void GetCellAttributes(int row, int column, int& back, int& text);
  int PairCount(int row, int column) const;
  void FillPanel(int row, int column);
  void StorePanel(int row, int column);
  int NewAssignment(int row, int column, const TAssignmentRec& from);
  void FreeAssignment(int a);
  TLookupComboDlg* ComboOf(char kind) const;
  void FieldChanged();
  void BuildPanel(TComponent* owner);
};
