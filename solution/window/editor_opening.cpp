// The session editor opened on a cell of the solution window.
#include "mainwindow/translate_form.h"
#include "solution/window/form_editar_sesion.h"
#include "solution/window/marco_soluc.h"

void TMarcoSoluc::OpenSessionEditor(int row, int day, int half) {
  {
    TFormEditarSesion1 editor(this);
    TranslateForm(&editor);
    editor.Rows = Rows;
    editor.CellRow = row;
    editor.CellDay = day;
    editor.CellHalf = half;
    editor.ShowModal();
  }
  InvalidateSolutionWindows(this);
  ShowTimetableAsItIs();
}
