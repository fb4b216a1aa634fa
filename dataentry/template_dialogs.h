// The dialogs that add teachers, rooms or a group from a template. Their
// module registers the factories; until then the add buttons do nothing. A
// factory that makes no dialog (having said why) leaves the data as it was.
#pragma once

#include <functional>

class TComponent;
class TForm;

using TTemplateDialogFactory = std::function<TForm*(TComponent* owner)>;
extern TTemplateDialogFactory AddTeachersDialogFactory;  // TFormAnadirProfes
extern TTemplateDialogFactory AddRoomsDialogFactory;     // TFormAnadirAulas
extern TTemplateDialogFactory AddGroupDialogFactory;     // TFormAnadirGrupo
