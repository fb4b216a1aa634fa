// The data window's find command and the find dialog's title.
#include <algorithm>

#include "dataentry/form_buscar.h"
#include "dataentry/marco_datos.h"
#include "kernel/text_lookup.h"
#include "mainwindow/translate_form.h"

// Shown or not, the dialog comes to the front ready for a new text: keys
// typed after the command are the search's, never the grid's.
void TMarcoDatos::MBuscarClick(TComponent*) {
  if (!FormBuscar) {
    FormBuscar = new TFormBuscar(Owner());
    TranslateForm(FormBuscar);
  }
  FormBuscar->Show();
  UpdateFindCaption();
  static_cast<TFormBuscar*>(FormBuscar)->FocusSearchText();
}

// "Buscar" and the title of the column under the grid's cursor, its line
// breaks as blanks.
void TMarcoDatos::UpdateFindCaption() {
  if (!FormBuscar || !FormBuscar->Visible() || !CurrentGrid) return;
  std::string title = CurrentGrid->ColumnTitle(CurrentGrid->SelectedFieldName());
  std::replace(title.begin(), title.end(), '~', ' ');
  FormBuscar->SetCaption(std::string(LookupText("SBuscar", "Buscar", nullptr)) + " " + title);
}

void TMarcoDatos::SelectFoundColumn(TDBGrid* grid, const std::string& field) {
  for (int c = 0; c < grid->ColumnCount(); ++c)
    if (grid->ColumnField(c) == "EDIFICIO") grid->SetSelectedField("EDIFICIO");
  grid->SetSelectedField(field);
}

void TMarcoDatos::HideFindDialog() {
  if (FormBuscar) FormBuscar->Hide();
}
