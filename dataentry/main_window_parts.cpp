/*
 * Switches the main window's panels, menu and commands for the data window, finding many of them
 * by component name at run time. Part does the lookup and the type check, and Enable builds on it
 * for the command functions. A name that yields no component of a fitting type is skipped
 * silently.
 */
#include "dataentry/main_window_parts.h"

#include "mainwindow/main_form.h"

namespace MainWindowParts {

namespace {

template <class T>
T* Part(const char* name) {
  return MainForm ? dynamic_cast<T*>(MainForm->FindComponent(name)) : nullptr;
}

void Enable(const char* name, bool enabled) {
  // The name is tried as a menu item, then as a control, so callers' lists can mix both.
  if (auto* item = Part<TMenuItem>(name)) item->SetEnabled(enabled);
  if (auto* control = Part<TControl>(name)) control->SetEnabled(enabled);
}

}  // namespace

void ShowDataCommands(bool solutionExists) {
  if (!MainForm) return;
  MainForm->PanelSBGuardar->Show();
  MainForm->PanelSBDatos->Show();
  MainForm->PanelSBSoluc->Hide();
  // Swapped only where a menu is already set; a window without one stays so.
  if (MainForm->Menu()) MainForm->SetMenu(MainForm->MenuDatos);
  if (auto* edit = Part<TMenuItem>("MEditar")) edit->SetVisible(true);
  for (const char* name : {"MMover", "MPonerNoColocadas", "MPonerEditada", "MMoverNoCondic", "MMoverMarcadas",
                           "MMoverEditada", "MReorganizarSistema", "MPonerActual"})
    Enable(name, solutionExists);
}

void EnableCommands(std::initializer_list<const char*> names, bool enabled) {
  for (const char* name : names) Enable(name, enabled);
}

void ShowPrintCommands(bool shown) {
  if (!MainForm) return;
  MainForm->SpeedButton9->SetEnabled(shown);
  Enable("MImprimir", shown);
  MainForm->OvcFontComboBox->SetVisible(shown);
  MainForm->OvcComboSizeFontBox->SetVisible(shown);
}

void ReleaseFindButton() {
  if (MainForm) MainForm->SpeedButtonBusca->SetDown(false);
}

void DockInInfoPane(TForm* panel, TWinControl* host) {
  panel->SetBorderStyle(bsNone);
  panel->SetParent(MainForm ? MainForm->PanelInfo : host);
  // Alignment follows the parent chosen above: alRight keeps the panel's own width within host.
  panel->SetAlign(MainForm ? alClient : alRight);
}

}  // namespace MainWindowParts
