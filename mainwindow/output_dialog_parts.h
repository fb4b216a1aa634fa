// What the print and clipboard selection dialogs share: the caption suffix
// and the department field that follow the active solution window's page,
// the controls that choose the timetables, and the pictured orientation.
#pragma once

#include <string>

#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

// Names the timetables of the active solution window's page; "" for none.
std::string SelectionCaptionSuffix();
bool OnOverviewPage();
bool OnTeacherPage();

// The timetable choice at the top of both selection dialogs.
struct TTimetableChoice {
  TCheckBox* CBHorActual;
  TLabel* LDesde;
  TEdit* EdDesde;
  TLabel* LHasta;
  TEdit* EdHasta;
  TLabel* LAbrev;
  TEdit* EdAbrevHorarios;
  TLabel* LDepart;
  TLookupComboDlg* EdDepart;
};
TTimetableChoice MakeTimetableChoice(TForm* form, const char* currentCaption, const char* abbrevLabelName);
// The department field shows only on the teacher pages, empty.
void ShowDepartmentOnTeacherPages(const TTimetableChoice& choice);

// Two items without text, 0 portrait and 1 landscape, each marked by a
// picture of a page beside it.
TRadioGroup* MakeOrientationGroup(TForm* form, TWinControl* parent, int left, int top, int width, int height);
