// What the project and configuration files need of the windows and of the
// working tables. The main window and the data module install the real
// implementations; the defaults record every call, so the storage code and
// its tests run without either.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct TFontSettings {
  int32_t Color = 0;
  std::string Name;
  int32_t Size = 0;
};

constexpr int CellLayoutFontCount = 11;  // ten item fonts, then the other-texts font
constexpr int OtherFontIndex = 10;

class TStorageWindow {
 public:
  virtual ~TStorageWindow() = default;
  // The live font objects of the cell layouts (layout 0..5, font 0..10) and
  // the general font: the files store their colour, name and size.
  virtual TFontSettings CellFont(int layout, int font) = 0;
  virtual void SetCellFont(int layout, int font, const TFontSettings& settings) = 0;
  virtual TFontSettings GridFontSettings() = 0;
  // Frees GridFont and makes a new one named "Arial".
  virtual void RenewGridFont() = 0;

  virtual int MainWindowWidth() = 0;
  virtual int MainWindowHeight() = 0;
  virtual int ScreenHeight() = 0;
  // Width of PanelInfo and height of PanelSol.
  virtual void ApplyPaneSizes(int infoWidth, int solutionHeight) = 0;
  // Check marks of MSincro and CBSincro, set without running their clicks.
  virtual void ShowSyncEnabled(bool enabled) = 0;
  virtual void ShowAutoReorganize(bool enabled) = 0;
  // The five items under MHistoria0 and under MHistoria: the captions in
  // order, the other items hidden.
  virtual void ShowRecentFiles(const std::vector<std::string>& captions) = 0;
  virtual void UpdateCaption() = 0;
  // Opens or closes the data window's error pane as HasErrors says.
  virtual void AdjustPanes() {}

  // The old-solution command: closes every solution window (with the checks
  // off meanwhile), asks for a file, opens a solution window.
  virtual void CloseSolutionWindows() = 0;
  // False when cancelled.
  virtual bool ChooseSolutionFile(const std::string& initialFolder, const std::string& filter,
                                  std::string& chosen) = 0;
  virtual void OpenSolutionWindow() = 0;
};

class TProjectTables {
 public:
  virtual ~TProjectTables() = default;
  // HasErrors := 0 (the checks own the flag and the error list).
  virtual void ClearErrors() = 0;
  // TablaDepart: each name appended when the table lacks it; with
  // dashWhenEmpty a row "-" when the table is still empty afterwards.
  virtual void EnterDepartments(const std::vector<std::string>& names, bool dashWhenEmpty) = 0;
  // TablaTextosCelda: each text appended when the table lacks it.
  virtual void EnterCellTexts(const std::vector<std::string>& texts) = 0;
};

class THeadlessStorageWindow : public TStorageWindow {
 public:
  THeadlessStorageWindow();
  TFontSettings CellFont(int layout, int font) override;
  void SetCellFont(int layout, int font, const TFontSettings& settings) override;
  TFontSettings GridFontSettings() override { return Grid; }
  void RenewGridFont() override;
  int MainWindowWidth() override { return Width; }
  int MainWindowHeight() override { return Height; }
  int ScreenHeight() override { return Screen; }
  void ApplyPaneSizes(int infoWidth, int solutionHeight) override;
  void ShowSyncEnabled(bool enabled) override { SyncShown = enabled; }
  void ShowAutoReorganize(bool enabled) override { ReorganizeShown = enabled; }
  void ShowRecentFiles(const std::vector<std::string>& captions) override;
  void UpdateCaption() override { ++CaptionUpdates; }
  void CloseSolutionWindows() override { ++SolutionWindowsClosed; }
  bool ChooseSolutionFile(const std::string& initialFolder, const std::string& filter,
                          std::string& chosen) override;
  void OpenSolutionWindow() override { ++SolutionWindowsOpened; }

  TFontSettings Fonts[6][CellLayoutFontCount];
  TFontSettings Grid;  // the settings of GridFont
  int Width = 1220;
  int Height = 576;
  int Screen = 768;
  int PaneInfoWidth = 0;
  int PaneSolutionHeight = 0;
  bool SyncShown = false;
  bool ReorganizeShown = false;
  std::vector<std::string> RecentCaptions;
  int CaptionUpdates = 0;
  int SolutionWindowsClosed = 0;
  int SolutionWindowsOpened = 0;
  // The file dialog's answer: empty cancels. The last folder and filter
  // offered are kept.
  std::string SolutionFileAnswer;
  std::string OfferedFolder;
  std::string OfferedFilter;
};

class TRecordingProjectTables : public TProjectTables {
 public:
  void ClearErrors() override { ++ErrorsCleared; }
  void EnterDepartments(const std::vector<std::string>& names, bool dashWhenEmpty) override;
  void EnterCellTexts(const std::vector<std::string>& texts) override;
  void Clear();

  int ErrorsCleared = 0;
  // The rows the tables would hold, each once, in the order appended.
  std::vector<std::string> Departments;
  std::vector<std::string> CellTexts;

 private:
  std::set<std::string> departmentsSeen_;
  std::set<std::string> cellTextsSeen_;
};

// The installed implementations; never null (the defaults above).
TStorageWindow& StorageWindow();
TStorageWindow* SetStorageWindow(TStorageWindow* window);  // null: the default
THeadlessStorageWindow& HeadlessStorageWindow();
TProjectTables& ProjectTables();
TProjectTables* SetProjectTables(TProjectTables* tables);  // null: the default
TRecordingProjectTables& RecordingProjectTables();
