// The exchange dialog of the timetable views: two day/hour cells of a
// teacher, group or room to exchange (tab "Días y horas", result 1), or
// the teachers of two assignment lines (tab "Profesores", result 6). It
// only collects the choice; the caller reads the fields and does the
// exchange. A 0 in a day or hour field stands for the whole band.
#pragma once

#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/form.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"
#include "storage/cell_layouts.h"

class TFormIntercambiar : public TForm {
 public:
  explicit TFormIntercambiar(TComponent* owner);
  ~TFormIntercambiar() override;

  // The calling view's rows and its current row, set before showing: the
  // lookup of that kind opens on the row's abbreviation.
  TRowArray Rows = RowArrayNone;
  int CurrentRow = 0;

  TPageControl* PageControl;
  TTabSheet* TabDiasHoras;
  TLabel* LDia1;
  TSpinEdit* EdDia1;
  TLabel* LHora1;
  TSpinEdit* EdHora1;
  TLabel* LCon;
  TLabel* LDia2;
  TSpinEdit* EdDia2;
  TLabel* LHora2;
  TSpinEdit* EdHora2;
  TLabel* LPara;
  TLabel* LProf;
  TLookupComboDlg* wwDBLookupComboDlgProfes;
  TLabel* LGrupo;
  TLookupComboDlg* wwDBLookupComboDlgGrupos;
  TLabel* LAula;
  TLookupComboDlg* wwDBLookupComboDlgAulas;
  TLabel* LTexto;
  TButton* BOKdh;
  TButton* BCancelardh;

  TTabSheet* TabTextoLibre;
  TLabel* LAsignatura1;
  TLookupComboDlg* wwDBLookupComboDlgNomAsg1;
  TLabel* LGrupo1;
  TLookupComboDlg* wwDBLookupComboDlgGrupos1;
  TLabel* LProfesor1;
  TLookupComboDlg* wwDBLookupComboDlgProfes1;
  TLabel* LCon2;
  TLabel* LAsignatura2;
  TLookupComboDlg* wwDBLookupComboDlgNomAsg2;
  TLabel* LGrupo2;
  TLookupComboDlg* wwDBLookupComboDlgGrupos2;
  TLabel* LProfesor2;
  TLookupComboDlg* wwDBLookupComboDlgProfes2;
  TButton* BOKProfes;
  TButton* BCancelarProfes;

  void FormActivate(TComponent* Sender);
  void TabDiasHorasEnter(TComponent* Sender);
  void TabTextoLibreEnter(TComponent* Sender);

 private:
  // The lookup dialogs activate the form again when they close: only the
  // first activation presets the lookups, so the user's choices stay.
  bool preset_ = false;
  void BuildDaysAndHours();
  void BuildTeacherLines();
  void BuildTeacherLine(int line, int top);
  TLookupComboDlg* MakeLookup(TWinControl* parent, const char* name, int left, int top, int width);
  void PresetEntityLookups();
  void SetLookupTitles();
};
