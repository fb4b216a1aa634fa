// The preferences panel: the weekly availability grid of one teacher,
// group or room (its own string with the cells of its condition text, the
// macro line, laid over it), or the combined availability of an assignment
// line, with the owner's name and hour totals. Docked beside the data
// window, which puts the owner into the panel's members and calls
// LoadOwnerPreferences.
#pragma once

#include <functional>
#include <string>

#include "kernel/condition_codec.h"
#include "kernel/model_records.h"
#include "platform/db/db_types.h"
#include "platform/forms/cell_table.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormPref : public TForm {
 public:
  explicit TFormPref(TComponent* owner);
  ~TFormPref() override;

  TPanel* PanelPref;
  TStaticText* stNombre;
  TStaticText* stRecuento;
  TImage* ImagePref;
  TPanel* Draw3DMacroPref;
  TLabel* LMacro;
  TEdit* EditPref;
  TCellTable* gridPref;
  TPanel* PanelBotones;
  TButton* BCortar;
  TButton* BCopiar;
  TButton* BPegar;

  char OwnerKind = 0;  // 'p' teacher, 'g' group, 'a' room, 's' assignment line, 0 nothing
  char OwnerAbbrev[5] = {};
  char ClipCells[SlotsPerWeek];
  char ClipConditionText[ConditionTextSize] = {};
  TAssignmentRec* Assignment = nullptr;
  char Availability[SlotsPerWeek];
  char ShownCells[SlotsPerWeek];
  char MacroCells[SlotsPerWeek];
  char ConditionText[ConditionTextSize] = {};
  int GridEditable = 0;

  // The caption after construction and translation.
  std::string PrefTitlePrefix;
  // The data window's master table (its record is the owner shown); null
  // when the page has none.
  std::function<TDataSet*()> MasterTable;

  void FormCreate(TComponent* Sender);
  void SetupGrid();
  void LoadOwnerPreferences();
  void ShowCounts();
  void FormActivate(TComponent* Sender);
  void FormDeactivate(TComponent* Sender);
  void EditPrefKeyPress(TComponent* Sender, char& Key);
  void EditPrefKeyDown(TComponent* Sender, int& Key, TShiftState Shift);
  void EditPrefExit(TComponent* Sender);
  void gridPrefGetCellData(TComponent* Sender, int RowNum, int ColNum, TCellData& Data);
  void gridPrefGetCellAttributes(TComponent* Sender, int RowNum, int ColNum, TColor& Back, TColor& Text);
  void gridPrefDoneEdit(TComponent* Sender, int RowNum, int ColNum);
  void gridPrefActiveCellChanged(TComponent* Sender, int RowNum, int ColNum);
  void gridPrefExit(TComponent* Sender);
  void OvcTCFieldKeyPress(TComponent* Sender, char& Key);
  void OvcTCFieldChange(TComponent* Sender);
  void OvcTCFieldUserValidation(TComponent* Sender, const std::string& Text, int& ErrorCode);
  void OvcTCFieldError(TComponent* Sender, int ErrorCode);
  void BCortarClick(TComponent* Sender);
  void BCopiarClick(TComponent* Sender);
  void BPegarClick(TComponent* Sender);
  // The macro line typed and not yet stored goes to the owner it was typed
  // for; false, the text kept and focused, when it cannot be stored.
  bool StoreTypedConditions();

  // The half-hour slot of a data cell (row 1.., column 1..14).
  static int CellSlot(int row, int col);

 private:
  int CellTyped = 0;           // a key was typed into a cell: Change moves on
  std::string shownText_;      // the macro line as last loaded
  char headings_[35][3];       // the day letters and hour numbers as the grid reads them
  void BuildComponents();
  void BuildGrid();
  void DrawLegend();
  void MoveToNextCell();
  TEntityRec* OwnerEntities() const;
  int OwnerIndex() const;
  void CodeConditionText(char* list) const;
  int UndeterminedTeacherTotal(int total, const std::string& abbrev) const;
  bool AcceptedConditionText(std::string& text) const;
  bool StoreConditionText();
  unsigned char CommitOwnerCells(TDataSet* master);
  unsigned char CommitLineConditions(const std::string& text, const char* list);
  unsigned char CommitOwnerConditions(TDataSet* master, const std::string& text, const char* list);
};

// The background and text colours of a cell holding that code.
void PrefCellColours(char code, TColor& back, TColor& text);
