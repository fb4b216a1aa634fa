/*
 * Reads a timetable kept in a separate solution file into the current sessions. MAbrirSolClick
 * chooses and checks the file name, then ReadSolutionFile resets the sessions, checks the header,
 * converts the records, rebuilds the grids and reads the free texts from the companion file.
 * FileVersion has to be set from a header before the data behind it is read, because record
 * layouts and text encodings depend on it.
 */
#include "storage/solution_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "storage/code_lookup.h"
#include "storage/file_header.h"
#include "storage/file_io.h"
#include "storage/old_texts.h"
#include "storage/project_digest.h"
#include "storage/seams.h"
#include "storage/session_entry.h"
#include "storage/settings.h"
#include "storage/side_tables.h"
#include "storage/stored_record.h"
#include "storage/taken_out_lessons.h"

std::string SolutionFilePath;

namespace {

constexpr int CommentBytes = 1200;

void ShowStop(const char* key, const char* text) {
  LookupText(key, text, TextBuffer);
  KernelWindow().MessageBox(TextBuffer, CaptionAttention, MB_OK | MB_ICONSTOP);
}

// The companion's extension begins with 'T' where the solution's has 'R'.
std::string CompanionPath(const std::string& path) {
  TPathParts parts = SplitPath(path);
  // Index 0 is the dot, so the letter to change is at 1: ".R01" becomes ".T01".
  if (parts.Extension.size() > 1) parts.Extension[1] = 'T';
  return MergePath(parts);
}

// Versions compare as characters, '8' < '9' < 'A' < 'B'. 'A' has a size of its own and is picked
// out first; the rest divide at '8'.
std::size_t FreeTextBytes(char version) {
  if (version == 'A') return 147;
  return version <= '8' ? 146 : 148;
}

// Up to '8' the slot is a byte, in 'A' the first of two bytes (0xFF none
// in both); the others keep a 16-bit slot.
void TakeFreeText(const unsigned char* stored, char version, TFreeTextRec& f) {
  const TStoredRecord in(stored, FreeTextBytes(version));
  const std::size_t codes = version <= '8' ? 1 : 2;
  std::memset(&f, 0, sizeof f);
  if (version == '9' || version >= 'B')
    f.Slot = in.Short(0);
  else
    f.Slot = static_cast<int16_t>(in.Byte(0) == 0xFF ? -1 : in.Byte(0));
  const char* text = reinterpret_cast<const char*>(stored);
  f.Teacher = FindStoredEntity(Teachers, text + codes, 5);
  f.Group = FindStoredEntity(Groups, text + codes + 5, 5);
  f.Room = FindStoredEntity(Rooms, text + codes + 10, 5);
  // Lines must fit in what follows the slot and the three 5-byte codes: 146 - 16 = 130 bytes up to
  // '8', 147 - 17 = 130 in 'A' and 148 - 17 = 131 in the others.
  std::memcpy(f.Lines, stored + codes + 15, sizeof f.Lines);
}

int Fail(TFileFailure failure) {
  ShowFileFailure(failure);
  return 0;
}

// 1 read (or no companion), 0 after a failure shown; the sessions stay.
int ReadCompanion(const std::string& path) {
  if (!FileExists(path)) return 1;
  TFileReader file;
  TFileHeader header;
  if (!file.Open(path)) return Fail(TFileFailure::CannotOpen);
  if (ReadFileHeader(file, 1, header) != TFileFailure::None || header.Values[0] < 0)
    return Fail(TFileFailure::Incompatible);
  // The companion's version replaces the solution's from here on, and ReadSolutionFile decides by
  // it whether the free texts need converting from OEM.
  FileVersion = header.Version;
  // Texts beyond the capacity are not read, and the test for a short file compares with this
  // lowered count.
  const int count = std::min(header.Values[0], FreeTextCapacity);
  std::vector<unsigned char> stored(FreeTextBytes(FileVersion));
  // The count is also the write index. It grows only after a whole record was read, so it stays
  // below count exactly when the file ends early.
  FreeTextCount = 0;
  while (FreeTextCount < count && file.Read(stored.data(), stored.size()))
    TakeFreeText(stored.data(), FileVersion, FreeTexts[FreeTextCount++]);
  if (FreeTextCount == count) return 1;
  FreeTextCount = 0;  // a short file: none of its texts
  return Fail(TFileFailure::Incompatible);
}

TFileFailure CheckSolutionHeader(const TFileHeader& header) {
  // The header holds the index of the last session, not a count: -1 means no sessions, and
  // SessionCapacity itself is already one too many.
  if (header.Version < '4' || header.Values[0] < -1) return TFileFailure::Incompatible;
  return header.Values[0] >= SessionCapacity ? TFileFailure::TooLarge : TFileFailure::None;
}

// The sessions and the comment; a file that ends before the end of the
// comment is refused and leaves no session.
TFileFailure ReadSessions(TFileReader& file, std::vector<TStoredPlacement>& stored) {
  for (int i = 0; i <= LastSession; ++i)
    if (!ConvertSessionRecord(Sessions[i], file)) return TFileFailure::Incompatible;
  if (!file.Read(SolutionComment, CommentBytes)) return TFileFailure::Incompatible;
  // The stored comment may fill all its bytes, so the last one is given up for the terminator.
  SolutionComment[CommentBytes - 1] = '\0';
  // The placements are noted before the next two calls can unplace sessions, and
  // TellTakenOutLessons receives them afterwards. Rings are repaired before the entry, which walks
  // a whole ring when it takes one out and needs it to close.
  stored = StoredPlacements();
  RepairRings();
  EnterSessions(TEntryRule::SolutionFile);
  if (FileVersion < 'B') OemFieldToAnsi(SolutionComment, CommentBytes);
  return TFileFailure::None;
}

void ShowWorking() {
  LookupText("STrabajando", " - Trabajando . . .", TextBuffer);
  KernelWindow().SetStatusText(TextBuffer);
  KernelWindow().SetBusyCursor(true);
}

// Clears the meter, status text and busy cursor and passes the result through; every return after
// ShowWorking has to go this way.
int EndReading(int result) {
  KernelWindow().SetMeterPercent(0);
  KernelWindow().SetStatusText("");
  KernelWindow().SetBusyCursor(false);
  return result;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(Cp1252Upper(static_cast<unsigned char>(c)));
  return text;
}

bool SameName(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

}  // namespace

int ReadSolutionFile(const char* path) {
  const std::string file = path ? path : SolutionFilePath;
  TFileReader in;
  // Opening comes before the reset, so a file that cannot be opened leaves the current sessions
  // alone. A header is judged only after the reset.
  if (!in.Open(file)) return Fail(TFileFailure::CannotOpen);
  ResetSessions(1);
  ResolveAssignmentKeys();
  TFileHeader header;
  TFileFailure failure = ReadFileHeader(in, 1, header);
  if (failure == TFileFailure::None) failure = CheckSolutionHeader(header);
  if (failure != TFileFailure::None) return Fail(failure);
  FileVersion = header.Version;
  // Only a checked value may get here, since ReadSessions fills Sessions up to this index.
  LastSession = header.Values[0];
  ShowWorking();
  std::vector<TStoredPlacement> stored;
  if ((failure = ReadSessions(in, stored)) != TFileFailure::None) {
    ResetSessions(1);
    ShowFileFailure(failure);
    return EndReading(0);
  }
  in.Close();
  if (!ReadCompanion(CompanionPath(file))) return EndReading(0);
  if (FileVersion < 'B')
    for (int i = 0; i < FreeTextCount; ++i)
      for (auto& line : FreeTexts[i].Lines) OemFieldToAnsi(line, sizeof line);
  EnterFreeTextLines();
  SolutionExists = 1;
  SessionsInStep = 0;
  SolutionModified = 0;
  KeysDirty = 1;
  TakeSavedDigest();
  StorageWindow().UpdateCaption();
  TellTakenOutLessons(stored, TEntryRule::SolutionFile);
  return EndReading(1);
}

void MAbrirSolClick() {
  TStorageWindow& window = StorageWindow();
  window.CloseSolutionWindows();
  const std::string name = SplitPath(CurrentDataPath).Name;
  LookupText("SArchiSoluc", "Archivos de soluciones de Mirtal", TextBuffer);
  const std::string filter =
      TextBuffer + FormatC(" (%s.R?\?)|%s.R?\?", name.c_str(), name.c_str());
  std::string chosen;
  if (!window.ChooseSolutionFile(DataFolder, filter, chosen)) return;
  // With the whole path in capitals, an extension typed with a small r also passes the test for
  // 'R'.
  chosen = Upper(chosen);
  const TPathParts parts = SplitPath(chosen);
  if (!SameName(parts.Name, name))
    return ShowStop("SIgualNombre",
                    "El nombre del fichero 'solución', debe ser el mismo que el del fichero "
                    "'datos'.");
  // The length test refuses a missing extension or a lone dot before index 1 is read.
  if (parts.Extension.size() < 2 || parts.Extension[1] != 'R')
    return ShowStop("SPriLetraR", "La primera letra de la extensión debe ser 'R'");
  // Set only after both checks, so a refused choice keeps the earlier path; the null argument
  // below makes ReadSolutionFile take this one.
  SolutionFilePath = chosen;
  if (ReadSolutionFile(nullptr)) window.OpenSolutionWindow();
}
