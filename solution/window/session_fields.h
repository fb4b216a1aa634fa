// The fields the session editor and the session panel both show, under
// the names the language files translate them by: the session's
// description, the "Reasignar a" row and the targets of a free text. Each
// form lays them out its own way.
#pragma once

#include "kernel/model_records.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/std_controls.h"
#include "solution/reassignment.h"

// The bold value of a description row.
TLabel* MakeValueLabel(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                       TColor color);
TStaticText* MakeStaticText(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width);

class TSessionFields {
 public:
  TLabel* LAsig = nullptr;
  TLabel* LProf = nullptr;
  TLabel* LGrupo = nullptr;
  TLabel* LAula = nullptr;
  TLabel* labNomAsg = nullptr;
  TLabel* labProf = nullptr;
  TLabel* labGrup = nullptr;
  TLabel* labAula = nullptr;
  TStaticText* labProfVar = nullptr;
  TStaticText* labAulaVar = nullptr;
  TStaticText* labses = nullptr;
  TStaticText* labdh = nullptr;
  TLabel* LReasignar = nullptr;
  TLookupComboDlg* wwDBLookupComboDlgProfesLib = nullptr;
  TLookupComboDlg* wwDBLookupComboDlgGruposLib = nullptr;
  TLookupComboDlg* wwDBLookupComboDlgAulasLib = nullptr;
  TLabel* LPonerestos = nullptr;
  TLabel* LProfesor = nullptr;
  TLabel* LGrupo2 = nullptr;
  TLabel* LAula2 = nullptr;
  TLookupComboDlg* wwDBLookupComboDlgProfesTexto = nullptr;
  TLookupComboDlg* wwDBLookupComboDlgGruposTexto = nullptr;
  TLookupComboDlg* wwDBLookupComboDlgAulasTexto = nullptr;

 protected:
  // Rows "Asig:", "Prof:", "Grupo:", "Aula:" with their values; the
  // teacher and room rows also with their lists.
  struct TDescriptionLayout {
    int Left, Top, RowHeight;
    int ValueLeft, ValueWidth;
    int ListLeft, ListWidth, ListShift;  // the shift moves a list up or down against its row
    TColor ValueColor;
  };
  // The caption with the teacher, group and room fields side by side below it.
  struct TReassignLayout {
    int Left, Top, LabelWidth;
    int FieldTop, FieldWidth, FieldStep;
  };
  // The caption, then a row of caption and field for each of teacher,
  // group and room.
  struct TTargetLayout {
    int Left, Top, FirstRowTop, RowHeight, LabelWidth;
    int FieldLeft, FieldWidth;
  };

  void BuildDescription(TComponent* owner, TWinControl* parent, const TDescriptionLayout& layout);
  void BuildReassignFields(TComponent* owner, TWinControl* parent, const TReassignLayout& layout);
  void BuildTextTargets(TComponent* owner, TWinControl* parent, const TTargetLayout& layout);
  // The captions of the list dialogs of the six entity fields.
  void SetEntityListCaptions();
  // What the "Reasignar a" row asks of the shown session.
  TReassignmentTexts ReassignmentTexts() const;
  // The focus into the "Reasignar a" field of the kind (0 teacher, 1
  // group, 2 room), to correct what it holds.
  void FocusReassignField(int kind) const;
  void ShowTextTargets(const TFreeTextRec& text);
};
