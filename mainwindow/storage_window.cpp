/*
 * Carries out on the main form what the storage code asks for through TStorageWindow, so that code
 * needs no knowledge of the form. Fonts travel as plain values of colour, name and size, copied in
 * both directions. Most other requests are passed on to the form or to a free function of the same
 * name. The form is not owned and must outlive this object, while the global GridFont is allocated
 * and freed here.
 */
#include "mainwindow/storage_window.h"

#include "kernel/window_services.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "storage/data_entry_state.h"
#include "storage/settings.h"

namespace {

TFontSettings SettingsOf(const TFont& font) { return {font.Color(), font.Name(), font.Size()}; }

// The history items of one menu: the captions in order, the rest hidden.
void ShowItems(TMenuItem* menu, const std::vector<std::string>& captions) {
  // The menu never grows: with four items, two captions hide the last two items, and six captions
  // lose the last two. A hidden item keeps its old caption.
  for (int i = 0; i < menu->Count(); ++i) {
    TMenuItem* item = menu->Items(i);
    const bool shown = i < static_cast<int>(captions.size());
    if (shown) item->SetCaption(captions[i]);
    item->SetVisible(shown);
  }
}

}  // namespace

TFontSettings TMainStorageWindow::CellFont(int layout, int font) {
  return SettingsOf(form_->CellLayoutFont(layout, font));
}

void TMainStorageWindow::SetCellFont(int layout, int font, const TFontSettings& settings) {
  // A reference, so the changes below act on the form's own font and not on a copy.
  TFont& target = form_->CellLayoutFont(layout, font);
  target.SetColor(settings.Color);
  target.SetName(settings.Name);
  target.SetSize(settings.Size);
}

TFontSettings TMainStorageWindow::GridFontSettings() {
  // Without a general font the caller gets default-constructed settings.
  return GridFont ? SettingsOf(*GridFont) : TFontSettings{};
}

// The former font is deleted, so a pointer to it kept elsewhere is no longer valid. Only the name
// is set here; colour and size stay as TFont creates them.
void TMainStorageWindow::RenewGridFont() {
  FreeGridFont();
  GridFont = new TFont;
  GridFont->SetName("Arial");
}

int TMainStorageWindow::MainWindowWidth() { return form_->Width(); }
int TMainStorageWindow::MainWindowHeight() { return form_->Height(); }
int TMainStorageWindow::ScreenHeight() { return Screen->Height(); }

void TMainStorageWindow::ApplyPaneSizes(int infoWidth, int solutionHeight) {
  form_->PanelInfo->SetWidth(infoWidth);
  form_->PanelSol->SetHeight(solutionHeight);
}

// Marks set from here are no clicks: the check box's handler stays out.
void TMainStorageWindow::ShowSyncEnabled(bool enabled) {
  form_->MSincro->SetChecked(enabled);
  // The handler is kept in a copy and put back right after the mark is set, so later clicks reach
  // it as before.
  const TNotifyEvent handler = form_->CBSincro->OnClick;
  form_->CBSincro->OnClick = nullptr;
  form_->CBSincro->SetChecked(enabled);
  form_->CBSincro->OnClick = handler;
}

void TMainStorageWindow::ShowAutoReorganize(bool enabled) {
  form_->MReorganizarAutomat->SetChecked(enabled);
}

void TMainStorageWindow::ShowRecentFiles(const std::vector<std::string>& captions) {
  ShowItems(form_->MHistoria0, captions);
  ShowItems(form_->MHistoria, captions);
}

void TMainStorageWindow::UpdateCaption() { form_->UpdateCaption(); }
// The leading "::" picks the free function; without it the method would call itself without end.
void TMainStorageWindow::AdjustPanes() { ::AdjustPanes(); }

void TMainStorageWindow::CloseSolutionWindows() {
  // Checks are on afterwards, whatever their state was before the call.
  ChecksEnabled = 0;
  ::CloseSolutionWindows();
  ChecksEnabled = 1;
}

// On a cancelled dialog the result is false and chosen keeps the value the caller gave it.
bool TMainStorageWindow::ChooseSolutionFile(const std::string& initialFolder, const std::string& filter,
                                            std::string& chosen) {
  form_->OpenDialog->InitialDir = initialFolder;
  form_->OpenDialog->Filter = filter;
  if (!form_->OpenDialog->Execute()) return false;
  chosen = form_->OpenDialog->FileName;
  return true;
}

void TMainStorageWindow::OpenSolutionWindow() { ::OpenSolutionWindow(); }

// Clearing the pointer makes a second call harmless and lets GridFontSettings see that there is no
// font.
void FreeGridFont() {
  delete GridFont;
  GridFont = nullptr;
}
