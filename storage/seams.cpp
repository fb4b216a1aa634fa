/*
 * Gives the storage code one current window and one current set of project tables, reached through
 * StorageWindow and ProjectTables. While nothing is installed, these return default objects built
 * on first use and kept until the program ends, so what they recorded carries over from one caller
 * to the next. The headless window answers from its public fields and notes what it is told; the
 * recording tables keep the rows entered.
 */
#include "storage/seams.h"

namespace {

// Borrowed pointers: nothing here deletes them, so an installed object must be replaced before it
// is destroyed.
TStorageWindow* installedWindow = nullptr;
TProjectTables* installedTables = nullptr;

// The bounds are those of Fonts; outside them a read gives default settings and a write is
// dropped.
bool ValidFont(int layout, int font) {
  return layout >= 0 && layout < 6 && font >= 0 && font < CellLayoutFontCount;
}

void AppendMissing(std::vector<std::string>& rows, std::set<std::string>& seen,
                   const std::string& text) {
  // The set decides whether a text is new and the vector keeps the order: "A", "B", "A" leaves A,
  // B. Both must change together, or a row removed from the vector could not be entered again.
  if (seen.insert(text).second) rows.push_back(text);
}

}  // namespace

// A fresh font object of the platform: no name chosen yet.
THeadlessStorageWindow::THeadlessStorageWindow() {
  for (auto& layout : Fonts)
    for (TFontSettings& f : layout) f = {0, "MS Sans Serif", 8};
  Grid = {0, "MS Sans Serif", 8};
}

TFontSettings THeadlessStorageWindow::CellFont(int layout, int font) {
  return ValidFont(layout, font) ? Fonts[layout][font] : TFontSettings{};
}

void THeadlessStorageWindow::SetCellFont(int layout, int font, const TFontSettings& settings) {
  if (ValidFont(layout, font)) Fonts[layout][font] = settings;
}

void THeadlessStorageWindow::RenewGridFont() { Grid = {0, "Arial", 8}; }

void THeadlessStorageWindow::ApplyPaneSizes(int infoWidth, int solutionHeight) {
  PaneInfoWidth = infoWidth;
  PaneSolutionHeight = solutionHeight;
}

void THeadlessStorageWindow::ShowRecentFiles(const std::vector<std::string>& captions) {
  RecentCaptions = captions;
}

bool THeadlessStorageWindow::ChooseSolutionFile(const std::string& initialFolder,
                                                const std::string& filter, std::string& chosen) {
  OfferedFolder = initialFolder;
  OfferedFilter = filter;
  // Overwritten on a cancel too, when it becomes empty.
  chosen = SolutionFileAnswer;
  return !chosen.empty();
}

void TRecordingProjectTables::EnterDepartments(const std::vector<std::string>& names,
                                               bool dashWhenEmpty) {
  for (const std::string& name : names) AppendMissing(Departments, departmentsSeen_, name);
  // Rows from earlier calls count as well, so the dash is added only while there is no row at all.
  if (dashWhenEmpty && Departments.empty()) AppendMissing(Departments, departmentsSeen_, "-");
}

void TRecordingProjectTables::EnterCellTexts(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) AppendMissing(CellTexts, cellTextsSeen_, text);
}

// Assigning a fresh object also empties the private sets; clearing the rows alone would keep their
// texts from being entered again.
void TRecordingProjectTables::Clear() { *this = TRecordingProjectTables(); }

THeadlessStorageWindow& HeadlessStorageWindow() {
  static THeadlessStorageWindow window;
  return window;
}

TStorageWindow& StorageWindow() {
  return installedWindow ? *installedWindow : HeadlessStorageWindow();
}

TStorageWindow* SetStorageWindow(TStorageWindow* window) {
  // Taken before the change and never null: with nothing installed it is the default window, so
  // passing the result back later restores the same one.
  TStorageWindow* previous = &StorageWindow();
  installedWindow = window;
  return previous;
}

TRecordingProjectTables& RecordingProjectTables() {
  static TRecordingProjectTables tables;
  return tables;
}

TProjectTables& ProjectTables() {
  return installedTables ? *installedTables : RecordingProjectTables();
}

TProjectTables* SetProjectTables(TProjectTables* tables) {
  TProjectTables* previous = &ProjectTables();
  installedTables = tables;
  return previous;
}
