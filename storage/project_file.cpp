/*
 * Reads project files into the global model and writes them back, with the flags, status line and
 * messages around both. A read probes the file, empties the model, reads the configuration, then
 * picks the legacy or the full reader by the version letter. Reading failures past the probe go
 * through AbandonRead, which leaves the model empty and unloaded. A write goes through a
 * TSafeFileWriter and counts as done only after Commit.
 */
#include "storage/project_file.h"

#include <string>

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/db/db_errors.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "storage/config_file.h"
#include "storage/cell_layouts.h"
#include "storage/data_module.h"
#include "storage/file_header.h"
#include "storage/file_io.h"
#include "storage/full_body_reader.h"
#include "storage/legacy_reader.h"
#include "storage/project_digest.h"
#include "storage/project_header.h"
#include "storage/project_writer.h"
#include "storage/recent_files.h"
#include "storage/seams.h"
#include "storage/settings.h"
#include "storage/stored_ranges.h"

namespace {

// A model that failed to read holds nothing, and nothing marks it as the
// project on disk or as changed, so no save (nor the question before
// one) can put it over the file.
int AbandonRead(TFileFailure failure) {
  ShowFileFailure(failure);
  ResetModel();
  ResetSessions(1);
  DataLoaded = 0;
  SolutionExists = 0;
  DataModified = SolutionModified = 0;
  return 0;
}

void ShowWorking(const std::string& path) {
  LookupText("STrabajando", " - Trabajando . . .", TextBuffer);
  const std::string text = std::string(TextBuffer) + ": " + path;
  KernelWindow().SetStatusText(text.c_str());
  KernelWindow().SetBusyCursor(true);
}

void EndWorking() {
  KernelWindow().SetStatusText("");
  KernelWindow().SetMeterPercent(0);
  KernelWindow().SetBusyCursor(false);
}

void MarkLoaded() {
  DataLoaded = 1;
  // A file before 'H' counts as having no solution, so FileVersion must already be that of the
  // file just read.
  SolutionExists = FileVersion >= 'H' ? 1 : 0;
  SolutionModified = 0;
  SessionsInStep = 0;
  DataModified = 0;
  KeysDirty = 1;
  DataFolder = FolderOfFile(CurrentDataPath);
  StorageWindow().UpdateCaption();
  StorageWindow().ShowAutoReorganize(AutoReorganize != 0);
}

int ReadLegacyFile(TFileReader& file) {
  TFileHeader header;
  TFileFailure failure = ReadFileHeader(file, LegacyHeaderValues, header);
  if (failure == TFileFailure::None) failure = CheckLegacyHeader(header);
  if (failure != TFileFailure::None) return AbandonRead(failure);
  ApplyLegacyHeader(header);
  failure = ReadLegacyBody(file, header);
  return failure == TFileFailure::None ? 1 : AbandonRead(failure);
}

std::string PathOrCurrent(const char* path) { return path ? std::string(path) : CurrentDataPath; }

// Folder and case do not count: C:\X\ANONIMO.DAT matches, ANONIMO.TXT does not.
bool IsAnonymous(const std::string& path) {
  const TPathParts parts = SplitPath(path);
  std::string name = parts.Name + parts.Extension;
  for (char& c : name) c = static_cast<char>(Cp1252Lower(static_cast<unsigned char>(c)));
  return name == "anonimo.dat";
}

bool IsBackup(const std::string& path) {
  std::string name = SplitPath(path).Name;
  std::string backup = AutosaveName;
  for (std::string* s : {&name, &backup})
    for (char& c : *s) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
  return name == backup;
}

// Which file could not be saved, why, and whether it was the backup copy.
void ShowSaveFailure(const std::string& path, int error) {
  const std::string format =
      IsBackup(path) ? LookupFormat("SCopiaNoGuardada", "No se ha podido guardar la copia de seguridad %s: %s.")
                     : LookupFormat("SNoGuardado", "No se ha podido guardar el archivo %s: %s.");
  const std::string file = Utf8ToCp1252(ResolvePath(path));
  KernelWindow().MessageBox(FormatText(format.c_str(), file.c_str(), SystemReason(error).c_str()),
                            CaptionAttention, MB_OK | MB_ICONSTOP);
}

bool ConfirmAnonymousSave() {
  LookupText("SGuardaAnonimo",
             "Es recomendable guardar el archivo con un nombre distinto de ANONIMO. ¿Salvar?",
             TextBuffer);
  return KernelWindow().MessageBox(TextBuffer, CaptionWarning, MB_YESNO | MB_ICONQUESTION) ==
         IDYES;
}

// The reader fills side tables too: an error of theirs ends the reading
// like a damaged file, with nothing half loaded.
int ReadGuarded(const std::string& file) {
  try {
    return ReadProjectFile(file.c_str());
  } catch (const EDatabaseError& error) {
    ShowTableError(LookupText("SErrorTablas", "Error en las tablas de datos.", nullptr), error);
    return AbandonRead(TFileFailure::TableError);
  }
}

}  // namespace

int ReadProjectFile(const char* path) {
  const std::string file = PathOrCurrent(path);
  TFileReader in;
  if (!in.Open(file)) return AbandonRead(TFileFailure::CannotOpen);
  TFileHeader header;
  const TFileFailure failure = ReadFileHeader(in, 0, header);
  if (failure != TFileFailure::None) return AbandonRead(failure);
  int read = 0;
  if (header.Version < 'H') {
    read = ReadLegacyFile(in);
  } else {
    // ReadDataFileFull opens the file itself and reads the header again with all 30 values, so
    // this reader is closed first.
    in.Close();
    read = ReadDataFileFull(file.c_str());
  }
  // Numbers are clamped only after a complete read, for both kinds of file.
  if (read) ShowClampedNumbers(ClampStoredNumbers());
  return read;
}

int ReadDataFileFull(const char* path) {
  const std::string file = PathOrCurrent(path);
  TFileReader in;
  if (!in.Open(file)) return AbandonRead(TFileFailure::CannotOpen);
  TFileHeader header;
  TFileFailure failure = ReadFileHeader(in, ProjectHeaderValues, header);
  // Repeats the version test for a direct call; an older header must not reach CheckProjectHeader,
  // which expects the positions of 'H' and later.
  if (failure == TFileFailure::None && header.Version < 'H') failure = TFileFailure::Incompatible;
  if (failure == TFileFailure::None) failure = CheckProjectHeader(header);
  if (failure != TFileFailure::None) return AbandonRead(failure);
  ApplyProjectHeader(header);
  failure = ReadFullBody(in, header.Version, file);
  return failure == TFileFailure::None ? 1 : AbandonRead(failure);
}

// A file that does not open changes nothing: the previous project keeps
// its model, its path and its flags.
int ReadDataFile(const char* path, bool makeCurrent) {
  const std::string file = PathOrCurrent(path);
  TFileReader probe;
  if (!probe.Open(file)) {
    ShowFileFailure(TFileFailure::CannotOpen);
    return 0;
  }
  probe.Close();
  // Set only after the probe, so that a file that does not open leaves the path alone.
  if (path && makeCurrent) CurrentDataPath = path;
  ProjectTables().ClearErrors();
  ResetModel();
  ResetSessions(1);
  DataLoaded = SolutionExists = 0;
  ReadConfig(2);
  // Taken after the configuration and before the file's header replaces HourCount: if it is 8 here
  // and the file has 10 hours, FitCellLayoutsToWeek gets 8 while HourCount is already 10.
  const int layoutWeek = HourCount;
  // Runs before the read, so a file that opens but then fails is in the history all the same. A
  // path read with makeCurrent false is not entered, as the history takes CurrentDataPath.
  UpdateHistory();
  ShowWorking(file);
  // ReadGuarded turns a table error into a result of 0, so EndWorking still restores the cursor
  // and status line.
  const int read = ReadGuarded(file);
  EndWorking();
  if (read) {
    FitCellLayoutsToWeek(layoutWeek);
    MarkLoaded();
    // Only the project's own file is what the project's file holds.
    if (makeCurrent) TakeSavedDigest();
  }
  return read;
}

int WriteDataFile(const char* path) {
  const std::string file = PathOrCurrent(path);
  if (IsAnonymous(file) && !ConfirmAnonymousSave()) return 0;
  TSafeFileWriter out;
  if (!out.Create(file)) {
    ShowSaveFailure(file, out.Error());
    return 0;
  }
  ShowWorking(file);
  // Commit is reached only when every part was written; a failed write leaves the old file in
  // place.
  const bool written = WriteProject(out) && out.Commit();
  EndWorking();
  if (!written) {
    ShowSaveFailure(file, out.Error());
    return 0;
  }
  // A copy written to a given path, such as the backup, does not renew the project's own file, so
  // the flags and the saved digest stay as they were.
  if (!path) {
    SolutionModified = DataModified = 0;
    TakeSavedDigest();
  }
  // After the commit a project saved for the first time has a file on disk, which UpdateHistory
  // requires before it enters the path.
  UpdateHistory();
  WriteConfig(2);
  return 1;
}
