// The commands that move a whole project between memory and disk: open,
// save, save as, a new solution, the recent files and the saved states.
// Every question to save first ends the command when the user's Yes does
// not lead to a save, so unsaved work is never dropped.
#include <cstdio>
#include <exception>
#include <string>

#include "kernel/difficulty_order.h"
#include "kernel/model.h"
#include "kernel/session_building.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/project_steps.h"
#include "platform/core/message_box.h"
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "storage/create_tables.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"
#include "storage/project_digest.h"
#include "storage/project_file.h"
#include "storage/recent_files.h"
#include "storage/saved_states.h"
#include "storage/settings.h"
#include "storage/solution_file.h"

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
  return s;
}

std::string Formatted(const char* key, const char* text, const std::string& value) {
  const std::string format = LookupFormat(key, text);
  char out[TextBufferSize];
  std::snprintf(out, sizeof out, format.c_str(), value.c_str());
  return out;
}

int Ask(const std::string& text, int buttons) {
  return KernelWindow().MessageBox(text.c_str(), CaptionWarning, buttons | MB_ICONQUESTION);
}

}  // namespace

TIniFile ProgramIni() { return TIniFile(StartFolder + "/Tesselar.ini"); }

// Asked whenever the project in memory differs from its file, whatever
// changed it, and never otherwise; a value the windows refuse to store
// ends the command before anything is asked.
bool AskToSave(bool withCancel) {
  if (!StoreWindowEdits()) return false;
  if (!ProjectChangedSinceSaved()) return true;
  const std::string text = Formatted("SArchivActModif", "Archivo actual (%s) ha sido modificado. ¿Salvar?",
                                     SplitPath(CurrentDataPath).Name);
  const int answer = Ask(text, withCancel ? MB_YESNOCANCEL : MB_YESNO);
  if (answer == IDYES) return WriteDataFile(nullptr) != 0;
  return answer == IDNO;
}

bool RemakeTables() {
  try {
    if (DataMod) CreateTables();
    return true;
  } catch (const std::exception& error) {
    ShowTableError(LookupText("STablasNoPreparadas", "No se han podido preparar las tablas de trabajo.", nullptr),
                   error);
    return false;
  }
}

bool CloseWindowsAndTables() {
  ChecksEnabled = 0;
  CloseAllWindows();
  ChecksEnabled = 1;
  if (RemakeTables()) return true;
  ShowProjectAgain();
  return false;
}

void ShowProjectAgain() {
  if (DataLoaded) {
    OpenDataWindow(0);
    if (SolutionExists) OpenSolutionWindow();
    if (MainForm) MainForm->UpdateCaption();
  } else if (MainForm) {
    MainForm->ShowStartCommands();
  }
}

// A project that failed to read is empty: it becomes anonymous, so no save
// can put the empty model over the file. A file that did not open left the
// previous project whole, under its own name: its windows come back.
void AbandonProject() {
  if (!DataLoaded) CurrentDataPath = JoinPath(DataFolder, "anonimo.dat");
  ShowProjectAgain();
  if (MainForm) MainForm->UpdateCaption();
}

// What the open made of the file, with the keys resolved for the data
// window and the solution an old file lacked, is the project as read.
void ShowReadProject() {
  OpenDataWindow(0);
  TakeSavedDigest();
  if (FileVersion > 'G')
    OpenSolutionWindow();
  else
    MAbrirSolClick();
  if (!SolutionExists && MainForm) MainForm->NuevaSolucClick(nullptr);
  TakeSavedDigest();
  if (MainForm) MainForm->UpdateCaption();
  if (MarcoDatos) MarcoDatos->TakeFocus();
}

// The windows close before the file is chosen; an open that ends without
// reading shows the project in memory again.
void TMainForm::FileOpen(TComponent*) {
  if (!AskToSave(true)) return;
  if (!CloseWindowsAndTables()) return;
  DataFolder = ProgramIni().ReadString("Path", "Path", DataFolder);
  OpenDialog->InitialDir = DataFolder;
  OpenDialog->Filter = std::string(LookupText("SArchiDatos", "Archivos de datos de Mirtal", TextBuffer)) + "|*.dat";
  if (!OpenDialog->Execute()) return ShowProjectAgain();
  // The name as chosen: another file may differ from it in case only.
  const std::string chosen = OpenDialog->FileName;
  DataFolder = FolderOfFile(chosen);
  if (Upper(SplitPath(chosen).Extension) != ".DAT") {
    const std::string text = std::string(LookupText("SExtension", "La extensión debe ser ", TextBuffer)) + " 'DAT'";
    KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONSTOP);
    return ShowProjectAgain();
  }
  if (!ReadDataFile(chosen.c_str())) return AbandonProject();
  ProgramIni().WriteString("Path", "Path", DataFolder);
  ShowReadProject();
}

void TMainForm::MHistClick(TComponent* Sender) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (!item) return;
  std::string path = item->Caption();
  if (!path.empty() && path[0] == '&') path.erase(0, 1);
  if (!AskToSave(true)) return;
  if (!CloseWindowsAndTables()) return;
  if (!ReadDataFile(RecentFileOnDisk(path).c_str())) return AbandonProject();
  ShowReadProject();
}

// With no project there is nothing to save: an empty model is no project.
void TMainForm::MSalvarDatosClick(TComponent* Sender) {
  if (!DataLoaded || !StoreWindowEdits()) return;
  if (Upper(SplitPath(CurrentDataPath).Name) == "ANONIMO")
    MSalvarDatosComoClick(Sender);
  else
    WriteDataFile(nullptr);
}

// The old companion ".MOM" follows the project to its new name, unless a
// file of that name is there already; then it stays where it is.
void TMainForm::MSalvarDatosComoClick(TComponent*) {
  if (!DataLoaded || !StoreWindowEdits()) return;
  const TPathParts current = SplitPath(CurrentDataPath);
  SaveDialog->InitialDir = DataFolder;
  SaveDialog->Filter = Formatted("SArchiDatos", "Archivos de datos de Mirtal ", "") + " (" + current.Name + ".dat)|*.dat";
  SaveDialog->FileName = CurrentDataPath;
  SaveDialog->DefaultExt = "dat";
  if (!SaveDialog->Execute()) return;
  TPathParts old = current;
  old.Extension = ".MOM";
  const std::string oldCompanion = ResolvePath(MergePath(old));
  TPathParts chosen = SplitPath(SaveDialog->FileName);
  chosen.Extension = ".DAT";
  const std::string oldPath = CurrentDataPath, oldFolder = DataFolder;
  CurrentDataPath = MergePath(chosen);
  DataFolder = FolderOfFile(CurrentDataPath);
  ProgramIni().WriteString("Path", "Path", DataFolder);
  if (!WriteDataFile(nullptr)) {
    // The project keeps the name of a file that exists.
    CurrentDataPath = oldPath;
    DataFolder = oldFolder;
    ProgramIni().WriteString("Path", "Path", DataFolder);
    return;
  }
  chosen.Extension = ".MOM";
  const std::string newCompanion = ResolvePath(MergePath(chosen));
  if (FileExists(oldCompanion) && !FileExists(newCompanion)) RenameFile(oldCompanion, newCompanion);
  UpdateCaption();
}

void TMainForm::NuevaSolucClick(TComponent*) {
  if (!AskToSave(false)) return;
  LookupText("SSolucEliminada", "La solución actual será eliminada. ¿Continuar?", TextBuffer);
  if (Ask(TextBuffer, MB_YESNO) != IDYES) return;
  ChecksEnabled = 0;
  CloseSolutionWindows();
  ChecksEnabled = 1;
  ResetSessions(1);
  AskBeforeChecks = 0;
  if (!OrderByDifficulty()) return OpenDataWindow(0);
  if (!BuildSessions()) return;
  AskBeforeChecks = 1;
  SolutionExists = 1;
  SessionsInStep = 0;
  SolutionModified = 0;
  KeysDirty = 1;
  UpdateCaption();
  OpenSolutionWindow();
}

void TMainForm::MSalvarestadoactualClick(TComponent*) {
  if (!StoreWindowEdits()) return;
  const int n = NextFreeState(CurrentDataPath);
  if (n < 0) {
    const TPathParts parts = SplitPath(CurrentDataPath);
    const std::string text = FormatText(
        SourceText("No se puede leer la carpeta %s, así que no se sabe qué estados guarda ya. No se ha "
                   "salvado el estado.").c_str(),
        (parts.Drive + parts.Folder).c_str());
    KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (n == 0) {
    LookupText("SLimiteEstados",
               "Se ha alcanzado el limite de estados \nDeben ser borrados algunos de los existentes",
               TextBuffer);
    KernelWindow().MessageBox(TextBuffer, CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  WriteDataFile(StatePath(CurrentDataPath, n).c_str());
}
