/*
 * Fills the factory hooks through which the template editor, the add dialogs, the connection panel
 * and the data entry guide are created, so that callers need not know these forms.
 */
#include "dataentrytools/register_tools.h"

#include "dataentry/template_dialogs.h"
#include "dataentrytools/form_anadir_entidades.h"
#include "dataentrytools/form_anadir_grupo.h"
#include "dataentrytools/form_asistente.h"
#include "dataentrytools/form_distri_conex.h"
#include "dataentrytools/marco_planti.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/wizard_entries.h"

// Must run before a hook is first used. It only assigns, so running it again changes nothing.
void RegisterDataEntryTools() {
  TemplateEditorFactory = MakeTemplateEditor;
  AddTeachersDialogFactory = [](TComponent* owner) -> TForm* { return new TFormAnadirProfes(owner); };
  AddRoomsDialogFactory = [](TComponent* owner) -> TForm* { return new TFormAnadirAulas(owner); };
  AddGroupDialogFactory = MakeAddGroupDialog;
  ConnectionPanelFactory = [](TComponent* owner) -> TConnectionPanel* { return new TFormDistriConex(owner); };
  // A start-menu command whose new data set was refused has no data window
  // to guide through.
  DataEntryGuideFactory = [](TComponent* owner) -> std::unique_ptr<TForm> {
    // Tested when the guide is requested, not at registration.
    if (!MarcoDatos) return nullptr;
    return std::make_unique<TFormAsistenteEntrarDatos>(owner);
  };
}
