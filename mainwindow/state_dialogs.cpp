/*
 * Builds two modal dialogs in code and the menu commands that show them: one restores or deletes
 * the saved states of the current project, the other edits the name and interval of the automatic
 * copy. The states dialog fills its list while it is constructed, and its buttons then work on the
 * selected line, which carries the state number in its text. A restore replaces the model in
 * memory but keeps the project's own path. The backup dialog only holds values: its command copies
 * the settings in before showing it and out again after OK.
 */
#include "mainwindow/state_dialogs.h"

#include <cstdio>
#include <string>

#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/project_steps.h"
#include "platform/forms/component_builder.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "storage/data_entry_state.h"
#include "storage/project_file.h"
#include "storage/saved_states.h"
#include "storage/settings.h"

namespace {

// All buttons here share one size, 90 by 25. The delete buttons get mrNone as their result, so
// that the dialog stays up after a deletion.
TButton* MakeButton(TForm* form, const char* name, const char* caption, int left, int top, int result) {
  return MakeModalButton<TButton>(form, form, name, left, top, 90, 25, caption, result);
}

}  // namespace

// New creation order: the components, the body, then FormCreate.
TFormEstados::TFormEstados(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormEstados", "Estados anteriores", 1014, 420, 300);
  Label1 = MakeControl<TLabel>(this, this, "Label1", 12, 10, 280, 16, "Fecha y hora de los archivos conservados");
  ListBoxEstados = MakeControl<TListBox>(this, this, "ListBoxEstados", 12, 30, 280, 220);
  BRecuperar = MakeButton(this, "BRecuperar", "Recuperar", 308, 30, mrOk);
  BCancelar = MakeButton(this, "BCancelar", "Cancelar", 308, 62, mrCancel);
  BBorrar = MakeButton(this, "BBorrar", "Borrar", 308, 110, mrNone);
  BBorrartodos = MakeButton(this, "BBorrartodos", "Borrar todos", 308, 142, mrNone);
  BRecuperar->OnClick = [this](TComponent* s) { BRecuperarClick(s); };
  BBorrar->OnClick = [this](TComponent* s) { BBorrarClick(s); };
  BBorrartodos->OnClick = [this](TComponent* s) { BBorrartodosClick(s); };
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  // Must stay last: it leads to FormCreate, which uses the list box and needs OnCreate to be set
  // already.
  DoCreate();
}

void TFormEstados::FormCreate(TComponent*) {
  ListBoxEstados->Items().Clear();
  for (const TStateFile& state : ListStates(CurrentDataPath)) ListBoxEstados->Items().Add(StateListItem(state));
}

// Gives 0 for no selection, which cannot be mistaken for a state because their numbers start at 1.
// Otherwise the first two characters of the line are the number: a line starting with "07" gives
// 7. The text made by StateListItem must keep that beginning, since std::stoi throws when it finds
// no digits.
int TFormEstados::SelectedState() {
  const int i = ListBoxEstados->ItemIndex();
  if (i < 0 || i >= ListBoxEstados->Items().Count()) return 0;
  return std::stoi(ListBoxEstados->Items()[i].substr(0, 2));
}

// The state must exist before the windows close; a state that fails to
// read leaves an empty, anonymous project, never one named after the file.
// The project's file keeps what it held: the save question compares the
// restored state with that file.
void TFormEstados::BRecuperarClick(TComponent*) {
  const int n = SelectedState();
  if (n == 0) return;
  const std::string state = ResolvePath(StatePath(CurrentDataPath, n));
  if (!FileExists(state)) return;
  // The button carries mrOk, so the result goes back to mrNone to keep the dialog open when the
  // save question ends the command.
  if (!AskToSave(true)) return SetModalResult(mrNone);
  ChecksEnabled = 0;
  CloseAllWindows();
  ChecksEnabled = 1;
  // The path is settled before the read, so that a successful restore belongs to the project and
  // not to the state file. If the read leaves nothing loaded, AbandonProject replaces this path
  // with the anonymous one.
  TPathParts project = SplitPath(CurrentDataPath);
  project.Extension = ".DAT";
  CurrentDataPath = MergePath(project);
  if (!ReadDataFile(state.c_str(), false)) return AbandonProject();
  OpenDataWindow(0);
  OpenSolutionWindow();
  SolutionExists = 1;
}

// The list is not read from disk again: the file goes first, then its line, while the selection
// still points at it.
void TFormEstados::BBorrarClick(TComponent*) {
  const int n = SelectedState();
  if (n == 0) return;
  DeleteStates(n);
  ListBoxEstados->Items().Delete(ListBoxEstados->ItemIndex());
}

// The number -1 stands for all the states, where BBorrarClick passes a single one.
void TFormEstados::BBorrartodosClick(TComponent*) {
  DeleteStates(-1);
  ListBoxEstados->Items().Clear();
}

TFormRespaldo::TFormRespaldo(TComponent* owner) : TForm(owner) {
  SetUpDialog("FormRespaldo", "Copia de seguridad", 1075, 300, 160);
  Label1 = MakeControl<TLabel>(this, this, "Label1", 12, 14, 120, 16, "Nombre del archivo:");
  EdArchivo = MakeControl<TEdit>(this, this, "EdArchivo", 140, 10, 140, 21);
  Label2 = MakeControl<TLabel>(this, this, "Label2", 12, 46, 120, 16, "Intervalo (minutos):");
  SpinIntervalo = MakeControl<TSpinEdit>(this, this, "SpinIntervalo", 140, 42, 60, 21);
  SpinIntervalo->SetMinValue(1);
  SpinIntervalo->SetMaxValue(100);
  // This 10 is only a starting value: MCopiaSeguridadClick puts AutosaveInterval in its place
  // before the dialog is shown.
  SpinIntervalo->SetValue(10);
  BOK = MakeButton(this, "BOK", "OK", 60, 90, mrOk);
  BOK->SetDefault(true);
  BCancelar = MakeButton(this, "BCancelar", "Cancelar", 160, 90, mrCancel);
  BCancelar->Cancel = true;
  DoCreate();
}

// Values still being edited in the windows are stored first; if one is refused, the dialog does
// not open.
void TMainForm::MRecuperarEstadosAnterioresClick(TComponent*) {
  if (!StoreWindowEdits()) return;
  TFormEstados dialog(this);
  TranslateForm(&dialog);
  dialog.ShowModal();
}

// The settings are stored by the next write of the configuration.
void TMainForm::MCopiaSeguridadClick(TComponent*) {
  TFormRespaldo dialog(this);
  TranslateForm(&dialog);
  dialog.SpinIntervalo->SetValue(AutosaveInterval);
  dialog.EdArchivo->SetText(AutosaveName);
  // Closing the dialog in any way but OK leaves both settings as they were.
  if (dialog.ShowModal() != mrOk) return;
  AutosaveInterval = dialog.SpinIntervalo->Value();
  const std::string name = dialog.EdArchivo->Text();
  // AutosaveName is a fixed buffer: a longer name is cut to fit, and the terminating zero is
  // always written.
  std::snprintf(AutosaveName, sizeof AutosaveName, "%s", name.c_str());
}
