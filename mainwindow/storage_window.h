// What the project and configuration files show on the main window: the
// cell-layout and general fonts, the pane sizes, the check marks of the
// options, the recent-files items and the caption. The main window installs
// it while it exists.
#pragma once

#include <string>
#include <vector>

#include "storage/seams.h"

class TMainForm;

class TMainStorageWindow : public TStorageWindow {
 public:
  explicit TMainStorageWindow(TMainForm* form) : form_(form) {}
  TFontSettings CellFont(int layout, int font) override;
  void SetCellFont(int layout, int font, const TFontSettings& settings) override;
  TFontSettings GridFontSettings() override;
  void RenewGridFont() override;
  int MainWindowWidth() override;
  int MainWindowHeight() override;
  int ScreenHeight() override;
  void ApplyPaneSizes(int infoWidth, int solutionHeight) override;
  void ShowSyncEnabled(bool enabled) override;
  void ShowAutoReorganize(bool enabled) override;
  void ShowRecentFiles(const std::vector<std::string>& captions) override;
  void UpdateCaption() override;
  void AdjustPanes() override;
  void CloseSolutionWindows() override;
  bool ChooseSolutionFile(const std::string& initialFolder, const std::string& filter,
                          std::string& chosen) override;
  void OpenSolutionWindow() override;

 private:
  TMainForm* form_;
};

// Frees GridFont.
void FreeGridFont();
