/*
 * Turns the settings held in global variables into one flat run of fixed-size fields and back.
 * ReadConfig loads and checks the bytes, sets the defaults, lets the Read helpers overwrite them
 * field by field and then applies the result to the window; WriteConfig builds the image in memory
 * and saves it. Nothing in the image tags a field, so the order and size of the calls are the
 * format: a change in a Read helper needs its twin in WriteLayouts or WriteSettings.
 */
#include "storage/config_file.h"

#include <algorithm>
#include <cstring>

#include "kernel/model.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "storage/cell_layouts.h"
#include "storage/config_image.h"
#include "storage/file_header.h"
#include "storage/file_io.h"
#include "storage/recent_files.h"
#include "storage/seams.h"
#include "storage/settings.h"

namespace {

constexpr std::size_t SignatureBytes = 20;
constexpr std::size_t CheckedSignature = 9;  // "MIRTAL-VM"
constexpr std::size_t StoredFolderBytes = 81;

// The whole file, when it is long enough and signed; otherwise it is
// deleted (when it exists) and the result is false.
bool LoadValidFile(const std::string& path, std::string& bytes) {
  TFileReader file;
  if (!file.Open(path)) return false;
  const bool valid = file.Size() >= MinimumConfigBytes;
  // Reads at most GlobalConfigBytes: a file of 12698 bytes is loaded whole, one of 20000 only up
  // to byte 14258.
  bytes.assign(static_cast<std::size_t>(std::min<long long>(file.Size(), GlobalConfigBytes)), '\0');
  const bool read = valid && file.Read(bytes.data(), bytes.size());
  file.Close();
  if (read && bytes.compare(0, CheckedSignature, FileSignature, CheckedSignature) == 0) return true;
  DeleteFile(path);
  return false;
}

// Each of the six kinds is stored as a raw TCellLayout, then the font for OtherFontIndex, then the
// ten item fonts, in the order WriteLayouts puts them.
void ReadLayouts(TConfigReader& in) {
  TStorageWindow& window = StorageWindow();
  for (int k = 0; k < 6; ++k) {
    TCellLayout& layout = CellLayouts[k];
    TCellLayout stored;
    if (in.Take(&stored, sizeof stored)) {
      // The file's references mean nothing: the live ones stay.
      std::memcpy(stored.ItemFonts, layout.ItemFonts, sizeof stored.ItemFonts);
      stored.OtherFont = layout.OtherFont;
      stored.RowArray = RowArrayOfKind(k);
      for (auto& code : stored.ItemCodes) code[sizeof code - 1] = '\0';
      layout = stored;
    }
    TFontSettings font;
    if (in.TakeFont(font)) window.SetCellFont(k, OtherFontIndex, font);
    for (int i = 0; i < 10; ++i)
      if (in.TakeFont(font)) window.SetCellFont(k, i, font);
  }
}

void ReadBackup(TConfigReader& in) {
  if (in.TakeText(AutosaveName) && AutosaveName[0] == '\0') std::strcpy(AutosaveName, "RESPALDO");
  double interval = 0;
  if (!in.Take(&interval, sizeof interval)) return;
  // The negated test also catches a NaN, for which the comparison is false. So 0.25 and NaN become
  // 1, and 250000 is cut to 100000 below.
  if (!(interval >= 1.0)) interval = 1.0;
  AutosaveInterval = std::min(interval, 100000.0);
}

// A value outside its range keeps the default.
void TakeWeekValue(TConfigReader& in, int& target, int low, int high) {
  int value = 0;
  // The two bytes are consumed even when the value is refused, so the next field stays aligned; a
  // stored HourCount of 25 leaves the default in place.
  if (in.TakeShort(value) && value >= low && value <= high) target = value;
}

void ReadWeek(TConfigReader& in) {
  TakeWeekValue(in, DayCount, 1, 7);
  TakeWeekValue(in, HourCount, 1, 20);
  for (int& b : BreakHours) TakeWeekValue(in, b, 0, 20);
  in.TakeShort(DefaultMaxPerDay);
  in.TakeShort(DefaultMinPerDay);
  DeriveDayBlocks();
}

void ReadTexts(TConfigReader& in, int mode) {
  char folder[StoredFolderBytes];
  // In mode 2 the folder and, below, the language are read only to step over them: a project file
  // must not change either.
  if (in.TakeText(folder) && mode == 1) DataFolder = folder;
  for (auto& word : PrintWords) in.TakeText(word);
  char language[sizeof LanguageName];
  if (in.TakeText(language) && mode == 1) std::memcpy(LanguageName, language, sizeof language);
  in.TakeText(TemplateName);
  for (auto& day : DayNames) in.TakeText(day);
  for (THourLabelRec& label : HourLabels) {
    // WriteSettings puts the array as one block; taking it record by record lets a short file
    // still fill the labels it holds whole.
    if (!in.Take(&label, sizeof label)) continue;
    label.Number[sizeof label.Number - 1] = label.Label[sizeof label.Label - 1] = '\0';
    label.StartTime[sizeof label.StartTime - 1] = label.Minutes[sizeof label.Minutes - 1] = '\0';
  }
}

// Shared by the reader and the writer so that both use one order. The index is not checked and
// must be 0 to 9; moving an entry would misassign the values in files already saved.
int* LayoutValues(int index) {
  int* const values[] = {&InfoPaneWidth, &SolutionPaneHeight, &LayoutSpareValue,
                         &TemplateSplitterPositions[0], &TemplateSplitterPositions[1],
                         &WeightGaps, &WeightProhib, &WeightPrefer, &WeightPonder, &WeightAlter};
  return values[index];
}

void ReadFlagsAndValues(TConfigReader& in) {
  TFontSettings unused;
  in.TakeFont(unused);  // the general font is stored, not applied
  int value = 0;
  if (in.TakeShort(value)) AutoReorganize = static_cast<unsigned char>(value);
  for (int i = 0; i < 10; ++i) in.TakeShort(*LayoutValues(i));
  if (in.TakeShort(value)) SyncEnabled = static_cast<unsigned char>(value);
}

void ReadRecentFiles(TConfigReader& in) {
  for (auto& slot : RecentFiles) {
    char stored[RecentFileStored];
    if (!in.Take(stored, sizeof stored)) continue;
    // Clears the whole slot first, so no tail of the earlier name is left behind the stored bytes.
    std::memset(slot, 0, sizeof slot);
    std::memcpy(slot, stored, sizeof stored);
  }
  TidyRecentFiles();
}

void ReadFields(const std::string& bytes, int mode) {
  TConfigReader in(bytes);
  char signature[SignatureBytes];
  in.Take(signature, sizeof signature);
  ReadLayouts(in);
  ReadBackup(in);
  ReadWeek(in);
  ReadTexts(in, mode);
  ReadFlagsAndValues(in);
  if (mode == 1) ReadRecentFiles(in);
}

// Pane sizes that do not fit the window, or leave the right pane too
// narrow to use, fall back to its defaults.
void ApplyToWindow() {
  TStorageWindow& window = StorageWindow();
  window.ShowSyncEnabled(SyncEnabled != 0);
  if (InfoPaneWidth < UsableInfoPaneWidth || InfoPaneWidth >= window.MainWindowWidth())
    InfoPaneWidth = DefaultInfoPaneWidth(window.MainWindowWidth());
  // With a window 600 high, a stored 0 or 600 becomes 300, while 599 is kept.
  if (SolutionPaneHeight < 1 || SolutionPaneHeight >= window.MainWindowHeight())
    SolutionPaneHeight = window.MainWindowHeight() / 2;
  window.ApplyPaneSizes(InfoPaneWidth, SolutionPaneHeight);
}

void WriteLayouts(TConfigWriter& out) {
  TStorageWindow& window = StorageWindow();
  for (int k = 0; k < 6; ++k) {
    // The references inside go out as raw bytes too; ReadLayouts puts the live ones in their
    // place.
    out.Put(&CellLayouts[k], sizeof(TCellLayout));
    out.PutFont(window.CellFont(k, OtherFontIndex));
    for (int i = 0; i < 10; ++i) out.PutFont(window.CellFont(k, i));
  }
}

void WriteSettings(TConfigWriter& out) {
  out.PutText(AutosaveName, sizeof AutosaveName);
  out.Put(&AutosaveInterval, sizeof AutosaveInterval);
  const int week[] = {DayCount,      HourCount,     BreakHours[0],    BreakHours[1],
                      BreakHours[2], BreakHours[3], BreakHours[4],    BreakHours[5],
                      DefaultMaxPerDay, DefaultMinPerDay};
  for (int v : week) out.PutShort(v);
  out.PutText(DataFolder.c_str(), StoredFolderBytes);
  for (const auto& word : PrintWords) out.PutText(word, sizeof word);
  out.PutText(LanguageName, sizeof LanguageName);
  out.PutText(TemplateName, sizeof TemplateName);
  for (const auto& day : DayNames) out.PutText(day, sizeof day);
  out.Put(HourLabels, sizeof HourLabels);
  // ReadFlagsAndValues discards this font, yet it has to be written or the fields after it would
  // shift.
  out.PutFont(StorageWindow().GridFontSettings());
  out.PutShort(AutoReorganize);
  for (int i = 0; i < 10; ++i) out.PutShort(*LayoutValues(i));
  out.PutShort(SyncEnabled);
}

}  // namespace

std::string ConfigPath(int mode) {
  TPathParts parts;
  if (mode == 1) {
    parts.Folder = StartFolder;
    parts.Name = "TESSELAR";
  } else {
    if (CurrentDataPath.empty()) return "";
    parts = SplitPath(CurrentDataPath);
  }
  parts.Extension = ".CFG";
  return MergePath(parts);
}

void ReadConfig(int mode) {
  const std::string path = ConfigPath(mode);
  std::string bytes;
  const bool valid = !path.empty() && LoadValidFile(path, bytes);
  if (mode == 2 && !valid) return;
  // Must come before ReadFields: a field that lies past the end of the file or is refused keeps
  // what is already there, which has to be the default.
  SetConfigDefaults(mode);
  if (valid) ReadFields(bytes, mode);
  ApplyToWindow();
}

void WriteConfig(int mode) {
  const std::string path = ConfigPath(mode);
  if (path.empty()) return;
  TConfigWriter out;
  out.PutText(FileSignature, SignatureBytes);
  WriteLayouts(out);
  WriteSettings(out);
  if (mode == 1)
    for (const auto& slot : RecentFiles) out.Put(slot, RecentFileStored);
  TSafeFileWriter file;
  if (file.Create(path) && file.Print(out.Bytes())) file.Commit();
}
