#include "mainwindow/main_form.h"

#include <cstring>
#include <filesystem>

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/kernel_window.h"
#include "mainwindow/pending_globals.h"
#include "mainwindow/printed_words.h"
#include "mainwindow/storage_window.h"
#include "mainwindow/tool_icons.h"
#include "mainwindow/translate_form.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/icon_theme.h"
#include "platform/forms/standard_language.h"
#include "platform/system/ini_file.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "storage/centre_name.h"
#include "storage/config_file.h"
#include "mainwindow/project_steps.h"
#include "storage/data_module.h"
#include "storage/project_digest.h"
#include "storage/recent_files.h"
#include "storage/seams.h"

TMainForm* MainForm = nullptr;

namespace {

// Copies text into a fixed field, cut to fit and terminated.
void CopyCut(char* field, std::size_t size, const char* text) {
  const std::size_t length = strnlen(text, size - 1);
  std::memcpy(field, text, length);
  field[length] = '\0';
}

}  // namespace

// Old creation order: the components, then FormCreate, then the body.
TMainForm::TMainForm(TComponent* owner) : TForm(owner) {
  MainForm = this;
  Name = "MainForm";
  SetCaption("Tesselar  ");
  SetColor(11310206);
  SetBounds(0, 0, 1220, 576);
  SetPosition(poScreenCenter);
  SetFormStyle(fsMDIForm);
  HelpContext = 1000;
  SetApplicationIcon(ProgramIconName);  // the icon of every window of the program
  BuildToolBar();
  BuildPanes();
  BuildStatusLine();
  BuildMenuInicio();
  BuildMenuDatos();
  BuildDialogs();
  SetMenu(MenuInicio);
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
  OnDestroy = [this](TComponent* s) { FormDestroy(s); };
  DoCreate();
  SetWindowState(wsMaximized);
  Show();
  StartUp();
}

TMainForm::~TMainForm() {
  DoDestroy();
  DestroyComponents();
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate(TComponent*) {
  Application->OnHint = [this](TComponent* s) { ShowHint(s); };
  StartFolder = std::filesystem::current_path().string();
  ReadCentreName();
  GridFont = new TFont;
  for (auto& layout : cellFonts_)
    for (auto& font : layout) font = std::make_unique<TFont>();
  Application->OnIdle = [this](TComponent* s, bool& done) { AppIdleHandler(s, done); };
  // From here on the settings read and written reach this window.
  storageWindow_ = std::make_unique<TMainStorageWindow>(this);
  SetStorageWindow(storageWindow_.get());
  ReadConfig(1);
  // The language stored in the configuration file names the language file.
  OpenLanguageFile();
  SetStandardLanguage(LanguageName);
  Application->HelpFile = StartFolder + "/tesselarp10.chm";
  UpdateHistory();
  // Without a project the panes stay collapsed whatever sizes were stored.
  PanelSol->SetHeight(5);
  PanelInfo->SetWidth(5);
  MReorganizarAutomat->SetChecked(AutoReorganize != 0);
  OvcFontComboBox->SetFontName(GridFont->Name());
  OvcComboSizeFontBox->SetSize(GridFont->Size());
  RemakeTables();
  StartAutosaveClock(AutosaveClock);
}

// The constructor body: clear the window globals, allocate the model.
void TMainForm::StartUp() {
  MarcoDatos = nullptr;
  MarcoSoluc = nullptr;
  for (auto& slot : ListaMarcoSoluc) slot = nullptr;
  for (int& used : SolutionSlotInUse) used = 0;
  FormBuscar = FormPref = FormColorNomAsg = FormDistriConex = FormInfoSesion = nullptr;
  kernelWindow_ = std::make_unique<TMainKernelWindow>(this);
  SetKernelWindow(kernelWindow_.get());
  ModelReady = AllocateModel() != 0;
  if (!ModelReady) {
    // Nothing can work without a model: say so and end.
    ShowOutOfMemory("");
    Application->Terminate();
    return;
  }
  SolutionModified = 0;
  DataModified = 0;
  ChecksEnabled = 1;
  KeysDirty = 1;
  PanelSession = -1;
  // SyncEnabled keeps the stored setting that the check marks already show.
  FromGenerationWizard = 0;
}

void TMainForm::FormActivate(TComponent*) {
  TranslateForm(this);
  ShowRecentFiles();  // the history items are file names, not texts to translate
  ReloadCaptionsAndDayNames();
  UpdateCaption();
}

void TMainForm::ReloadCaptionsAndDayNames() {
  struct TTitle {
    char* target;
    const char* key;
    const char* text;
  };
  const TTitle titles[] = {{CaptionAttention, "SAtencion", "Atención"},
                           {CaptionWarning, "SAdvertencia", "Advertencia"},
                           {CaptionInformation, "SInformacion", "Información"}};
  for (const TTitle& t : titles) CopyCut(t.target, 50, LookupText(t.key, t.text, nullptr));
  for (int d = 0; d < 7; ++d)
    CopyCut(DayNames[d], sizeof DayNames[d], LookupText(DayNameKeys[d].Key, DayNameKeys[d].Text, nullptr));
}

// The window and the texts' lookup share one file object, replaced for
// both at once.
void TMainForm::OpenLanguageFile() {
  auto* file = new TIniFile(LanguageFilePath());
  delete LanguageFile;
  LanguageFile = ::LanguageFile = file;
}

void TMainForm::TranslateForm(TWinControl* form) { ::TranslateForm(form); }

void TMainForm::UpdateCaption() {
  std::string name;
  if (!CurrentDataPath.empty()) {
    const TPathParts parts = SplitPath(CurrentDataPath);
    name = parts.Drive + parts.Folder + parts.Name;
    for (char& c : name) c = static_cast<char>(Cp1252Lower(static_cast<unsigned char>(c)));
  }
  SetCaption("Tesselar  " + name);
}

void TMainForm::ShowStartCommands() {
  for (TPanel* panel : {PanelSBGuardar, PanelSBDatos, PanelSBSoluc}) panel->Hide();
  SetMenu(MenuInicio);
}

void TMainForm::ShowHint(TComponent*) {
  StatusLine->Panels(0)->SetText(GetLongHint(Application->Hint()));
}

void TMainForm::AppIdleHandler(TComponent*, bool&) { AutosaveTick(AutosaveClock); }

TFont& TMainForm::CellLayoutFont(int layout, int item) {
  static TFont none;
  if (layout < 0 || layout >= 6 || item < 0 || item > 10 || !cellFonts_[layout][item]) return none;
  return *cellFonts_[layout][item];
}

// The save question is asked whenever the project differs from its file;
// a value a window refuses to store, or a Yes whose save fails, keeps the
// program running with nothing freed.
void TMainForm::FormClose(TComponent*, TCloseAction& Action) {
  if (!StoreWindowEdits()) {
    Action = caNone;
    return;
  }
  if (!ProjectChangedSinceSaved()) return;
  const std::string format =
      LookupFormat("SArchivActModif", "Archivo actual (%s) ha sido modificado. ¿Salvar?");
  const std::string name = SplitPath(CurrentDataPath).Name;
  char text[TextBufferSize];
  std::snprintf(text, sizeof text, format.c_str(), name.c_str());
  switch (ShowMessageBox(text, CaptionWarning, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      if (!WriteCurrentProject || WriteCurrentProject() == 0) Action = caNone;
      break;
    case IDNO: break;
    default: Action = caNone; break;
  }
}

void TMainForm::FormDestroy(TComponent*) {
  // Both handlers call this window: a hint or an idle turn after it is
  // gone must not reach it.
  Application->OnHint = nullptr;
  Application->OnIdle = nullptr;
  CloseAllWindows();
  WriteConfig(1);
  if (&StorageWindow() == storageWindow_.get()) SetStorageWindow(nullptr);
  FreeGridFont();
  SetKernelWindow(nullptr);
  for (auto& layout : cellFonts_)
    for (auto& font : layout) font.reset();
  if (ModelReady) FreeModel();
  if (::LanguageFile == LanguageFile) ::LanguageFile = nullptr;
  delete LanguageFile;
  LanguageFile = nullptr;
}

void TMainForm::FileExit(TComponent*) { Close(); }

int ShowMessageBox(const char* text, const char* caption, int flags) {
  return Application->MessageBox(text ? text : "", caption ? caption : "", flags);
}
