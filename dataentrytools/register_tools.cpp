#include "dataentrytools/register_tools.h"

#include "dataentry/template_dialogs.h"
#include "dataentrytools/form_anadir_entidades.h"
#include "dataentrytools/form_anadir_grupo.h"
#include "dataentrytools/marco_planti.h"
#include "mainwindow/wizard_entries.h"

void RegisterDataEntryTools() {
  TemplateEditorFactory = MakeTemplateEditor;
  AddTeachersDialogFactory = [](TComponent* owner) -> TForm* { return new TFormAnadirProfes(owner); };
  AddRoomsDialogFactory = [](TComponent* owner) -> TForm* { return new TFormAnadirAulas(owner); };
  AddGroupDialogFactory = MakeAddGroupDialog;
}
