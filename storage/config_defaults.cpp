/*
 * Sets the program's configuration to its defaults: the week, texts, pane sizes, weights, cell
 * layouts and autosave interval. SetConfigDefaults runs the steps in order, and the week comes
 * first because the cell layouts copy HourCount. Pane sizes are worked out from the storage
 * window's measurements.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "kernel/model.h"
#include "storage/cell_layouts.h"
#include "storage/config_file.h"
#include "storage/seams.h"
#include "storage/settings.h"

namespace {

template <std::size_t N>
void SetText(char (&field)[N], const char* text) {
  // Clearing the whole field first leaves no old bytes after the text, and copying at most N - 1
  // keeps the last byte zero.
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

// The label of half hour i of a day: hour n, first or second half.
void SetDefaultHourLabel(int i, THourLabelRec& label) {
  // Half hour 0 is "1" at "01:00", and half hour 3 is the second half of hour 2, at "02:30". The
  // byte \xBD is the one-half sign in CP1252.
  const int n = i / 2 + 1;
  const bool second = i % 2 != 0;
  std::memset(&label, 0, sizeof label);
  std::snprintf(label.Number, sizeof label.Number, second ? "%d\xBD" : "%d", n);
  std::memcpy(label.Label, label.Number, sizeof label.Number);
  label.StartTimeLength = 5;
  std::snprintf(label.StartTime, sizeof label.StartTime, second ? "%02d:30" : "%02d:00", n);
  label.MinutesLength = 2;
  SetText(label.Minutes, second ? "30" : "60");
}

void SetDefaultWeek() {
  DayCount = 5;
  HourCount = DefaultWeekHours;
  for (int& b : BreakHours) b = 0;
  DefaultMaxPerDay = 5;
  DefaultMinPerDay = 2;
}

void SetDefaultTexts() {
  const char* words[] = {"HORARIO", "PROFESOR", "GRUPO", "AULA"};
  for (int i = 0; i < 4; ++i) SetText(PrintWords[i], words[i]);
  const char* days[] = {"LUNES", "MARTES", "MIERCOLES", "JUEVES", "VIERNES", "SABADO", "DOMINGO"};
  for (int d = 0; d < 7; ++d) SetText(DayNames[d], days[d]);
  for (int i = 0; i < HourLabelCount; ++i) SetDefaultHourLabel(i, HourLabels[i]);
  SetText(AutosaveName, "RESPALDO");
}

void SetDefaultLayoutValues() {
  TStorageWindow& window = StorageWindow();
  InfoPaneWidth = DefaultInfoPaneWidth(window.MainWindowWidth());
  SolutionPaneHeight = window.ScreenHeight() / 2;
  LayoutSpareValue = 0;
  TemplateSplitterPositions[0] = 450;
  TemplateSplitterPositions[1] = 540;
  WeightGaps = 50;
  WeightProhib = 20;
  WeightPrefer = 10;
  WeightPonder = 5;
  WeightAlter = 50;
}

// The current folder, as a folder path ending in its separator.
std::string CurrentFolder() {
  // The error code overload does not throw when the folder cannot be read. The path is then empty
  // and the result is "/".
  std::error_code error;
  std::string folder = std::filesystem::current_path(error).string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

void SetConfigDefaults(int mode) {
  SetDefaultWeek();
  DataFolder = CurrentFolder();
  SetDefaultTexts();
  AutoReorganize = 1;
  StorageWindow().RenewGridFont();
  SetDefaultLayoutValues();
  for (int k = 0; k < 6; ++k) SetDefaultCellLayout(k);
  AutosaveInterval = 10.0;
  // Only mode 1 also resets the language and empties the recent files; other modes keep both.
  if (mode != 1) return;
  SetText(LanguageName, "Castellano");
  std::memset(RecentFiles, 0, sizeof RecentFiles);
}
