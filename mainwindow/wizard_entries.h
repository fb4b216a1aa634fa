// The template editor, the wizards and the routines of the data exchange
// as the main window's commands reach them. Their modules, which sit above
// the main window, register them; a command whose window or routine is not
// registered returns before its first step.
#pragma once

#include <functional>
#include <memory>

class TComponent;
class TForm;

using TWindowFactory = std::function<std::unique_ptr<TForm>(TComponent* owner)>;

// The curriculum template editor.
extern TWindowFactory TemplateEditorFactory;
// The merge wizard; its Tag is 1 after a merge into the model, else 0.
extern TWindowFactory MergeWizardFactory;
// The import wizard; its Tag is the chosen source, -1 for none.
extern TWindowFactory ImportWizardFactory;
extern TWindowFactory ExportWizardFactory;
// The data-entry guide, shown non-modally and freed with its owner; null
// when there is no data window to guide through.
extern TWindowFactory DataEntryGuideFactory;

// Makes the window, translates it, shows it modally and frees it; its Tag.
// A factory that returns null (having said why) gives 0.
int RunModalWindow(const TWindowFactory& factory, TComponent* owner);

// The import and export routines: 1 done, 0 failed.
struct TExchangeRoutines {
  std::function<int()> ImportardatosGestion;
  std::function<int()> ImportarDatosGestionP10;
  std::function<int()> ImportarDatosGrupos;
  std::function<int()> Exportar;
  std::function<int()> Exportar2;
};
extern TExchangeRoutines ExchangeRoutines;
