/*
 * Lets the user switch the program's language and edit the texts of its language file section by
 * section. Choosing a section loads its lines into the editor, and ApplyLanguageEdits writes the
 * editor's rows back under CurrentSection and retranslates the open windows. That write goes to
 * whatever language and section are current at the time, so both change handlers call it before
 * they switch. Leaving with BSalir applies the edits once more and saves the configuration.
 */
#include "mainwindow/language_dialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_form.h"
#include "mainwindow/printed_words_dialog.h"
#include "platform/forms/application.h"
#include "platform/forms/component_builder.h"
#include "platform/forms/standard_language.h"
#include "platform/core/message_box.h"
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"
#include "storage/config_file.h"
#include "storage/recent_files.h"

// The section the editor's rows belong to. It outlives the dialog, but a new dialog starts with an
// empty editor, so the old value receives no rows.
std::string CurrentSection;

namespace {

// The names of the language files of the start folder, lower case and
// without extension, sorted. A name on disk becomes CP1252 here, once, so
// that its case is folded letter by letter; the extension is matched
// without regard to case, as the files are found.
std::vector<std::string> LanguageNames() {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code passed in, a folder that cannot be opened gives an empty list instead of
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(StartFolder, error)) {
    if (!entry.is_regular_file(error)) continue;
    std::string name = SourceText(entry.path().filename().string());
    for (char& c : name) c = static_cast<char>(Cp1252Lower(static_cast<unsigned char>(c)));
    // A file called just ".idi" is left out, as its name would be empty.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".idi") == 0) names.push_back(name.substr(0, name.size() - 4));
  }
  std::sort(names.begin(), names.end());
  // Names that differ only in case are equal by now, and sorting has put them side by side, so one
  // remains.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// The language file of that name can be read.
bool LanguageFileOpens(const std::string& name) {
  const std::string path = ResolvePath(StartFolder + "/" + name + ".IDI");
  return FileExists(path) && std::ifstream(path).good();
}

// The reference copy of the current language file.
std::string ReferenceFilePath() {
  std::string path = LanguageFilePath();
  // Swaps the four characters of the extension, so the copy is looked for beside the language file
  // under the same name.
  return path.substr(0, path.size() - 4) + ".INI";
}

}  // namespace

// New creation order: the components, the body, then FormCreate.
TFormCambioIdioma2::TFormCambioIdioma2(TComponent* owner) : TForm(owner) {
  Name = "FormCambioIdioma2";
  SetCaption("Cambio de idioma");
  HelpContext = 4006;
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 700, 500);  // the controls of the top panel fit in its width
  Panel1 = MakeControl<TPanel>(this, this, "Panel1", 0, 0, 700, 104);
  Panel1->SetAlign(alTop);
  LIdiomaActual = MakeControl<TLabel>(Panel1, Panel1, "LIdiomaActual", 12, 12, 96, 16, "Idioma actual: ");
  labIdioma = MakeControl<TLabel>(Panel1, Panel1, "labIdioma", 110, 12, 200, 16);
  labIdioma->Font().SetStyle(fsBold);
  LParaCambiar = MakeControl<TLabel>(Panel1, Panel1, "LParaCambiar", 12, 44, 370, 16,
                                     "Para cambiar a otro idioma, despliege la siguiente lista:");
  ComboBoxIdiomas = MakeControl<TComboBox>(Panel1, Panel1, "ComboBoxIdiomas", 388, 40, 170, 24);
  ComboBoxIdiomas->SetStyle(csDropDownList);
  LSelecSeccion = MakeControl<TLabel>(Panel1, Panel1, "LSelecSeccion", 12, 76, 370, 16,
                                      "Seleccione la seccion (pantalla) cuyos textos quiere cambiar:");
  ComboBoxSecciones = MakeControl<TComboBox>(Panel1, Panel1, "ComboBoxSecciones", 388, 72, 170, 24);
  ComboBoxSecciones->DropDownCount = 20;
  BRecuperar = MakeControl<TButton>(Panel1, Panel1, "BRecuperar", 568, 40, 120, 25, "&Recuperar línea");
  BSalir = MakeModalButton<TButton>(Panel1, Panel1, "BSalir", 568, 72, 120, 25, "&Salir", mrCancel);
  ValueListEditor1 = new TValueListEditor(this);
  ValueListEditor1->Name = "ValueListEditor1";
  ValueListEditor1->SetParent(this);
  ValueListEditor1->SetAlign(alClient);
  ValueListEditor1->SetColWidth(0, 160);
  ValueListEditor1->SetColWidth(1, 504);
  ComboBoxIdiomas->OnChange = [this](TComponent* s) { ComboBoxIdiomasChange(s); };
  ComboBoxSecciones->OnChange = [this](TComponent* s) { ComboBoxSeccionesChange(s); };
  BRecuperar->OnClick = [this](TComponent* s) { BRecuperarClick(s); };
  BSalir->OnClick = [this](TComponent* s) { BSalirClick(s); };
  TitleEditorColumns();
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  DoCreate();
  SetWindowState(wsMaximized);
}

// These titles come from LookupText, so they must be set again after each change of language;
// ApplyLanguageEdits does so.
void TFormCambioIdioma2::TitleEditorColumns() {
  ValueListEditor1->SetTitleCaptions(LookupText("SElemento", "Elemento", nullptr),
                                     LookupText("STexto", "Texto", nullptr));
}

void TFormCambioIdioma2::ListSections() {
  TIniFile file(LanguageFilePath);
  ComboBoxSecciones->Items().Assign(file.ReadSections());
}

void TFormCambioIdioma2::FormCreate(TComponent*) {
  // The member has the same name as the global function, hence the leading colons.
  LanguageFilePath = ::LanguageFilePath();
  ListSections();
  ComboBoxIdiomas->Items().Assign(LanguageNames());
  labIdioma->SetCaption(LanguageName);
  ComboBoxIdiomas->SetText(LanguageName);
}

void TFormCambioIdioma2::ComboBoxSeccionesChange(TComponent*) {
  // Must come before CurrentSection changes, or the old section's rows would be written under the
  // new section's name.
  ApplyLanguageEdits();
  ValueListEditor1->Strings().Clear();
  CurrentSection = ComboBoxSecciones->Text();
  TIniFile file(LanguageFilePath);
  ValueListEditor1->Strings().Assign(file.ReadSectionValues(CurrentSection));
  ValueListEditor1->Repaint();
}

// The new file object replaces the old one everywhere at once; the
// standard dialogs follow the language too.
void TFormCambioIdioma2::ComboBoxIdiomasChange(TComponent*) {
  const std::string chosen = ComboBoxIdiomas->Text();
  // Tested before anything changes: on failure the list goes back to the present language, and the
  // file and the edits stay untouched.
  if (!LanguageFileOpens(chosen)) {
    const std::string text =
        std::string(LookupText("SIdiomaNoAbre", "No se puede abrir el archivo del idioma", nullptr)) + " " + chosen +
        ".IDI";
    ShowMessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
    ComboBoxIdiomas->SetText(LanguageName);
    return;
  }
  // Saves the edits while LanguageName still names the old language. The rows are then cleared so
  // that the second call, at the end, finds none to write into the new file and only retranslates.
  ApplyLanguageEdits();
  ValueListEditor1->Strings().Clear();
  CopyField(LanguageName, sizeof LanguageName, chosen.c_str());
  labIdioma->SetCaption(LanguageName);
  LanguageFilePath = ::LanguageFilePath();
  MainForm->OpenLanguageFile();
  ListSections();
  SetStandardLanguage(LanguageName);
  ApplyLanguageEdits();
}

void TFormCambioIdioma2::ApplyLanguageEdits() {
  LanguageFilePath = ::LanguageFilePath();
  TIniFile file(LanguageFilePath);
  // Row 0 holds the titles. Rows without a key are skipped, which also covers the blank row of an
  // empty editor.
  for (int row = 1; row < ValueListEditor1->RowCount(); ++row) {
    const std::string key = ValueListEditor1->Keys(row);
    if (!key.empty()) file.WriteString(CurrentSection, key, ValueListEditor1->Values(row));
  }
  MainForm->TranslateForm(this);
  TitleEditorColumns();
  MainForm->TranslateForm(MainForm);
  ShowRecentFiles();  // the translation put the history items' design captions back
  MainForm->UpdateCaption();
  if (MarcoDatos) {
    MainForm->TranslateForm(MarcoDatos);
    MarcoDatos->TranslateDataWindow();
  }
  // The solution window is translated only while a solution exists; the data window above needs
  // only to be open.
  if (SolutionExists && MarcoSoluc) {
    MainForm->TranslateForm(MarcoSoluc);
    MarcoSoluc->TranslateSolutionWindow();
  }
  MainForm->ReloadCaptionsAndDayNames();
  // Comes last, after the captions and day names have been reloaded.
  ReloadPrintedWords();
}

// Nothing is written before the next ApplyLanguageEdits.
void TFormCambioIdioma2::BRecuperarClick(TComponent*) {
  const int row = ValueListEditor1->Row();
  const std::string key = ValueListEditor1->Keys(row);
  TIniFile reference(ReferenceFilePath());
  // Only the editor's value changes. A key that the reference copy lacks gives an empty text, as
  // does a row without a key.
  ValueListEditor1->SetValue(row, key.empty() ? "" : reference.ReadString(CurrentSection, key, ""));
}

void TFormCambioIdioma2::BSalirClick(TComponent*) {
  // The button also carries mrCancel, so this saving is done as the dialog closes. The edits go
  // first, then the configuration; its second part is written only with data loaded.
  Screen->SetCursor(crHourGlass);
  ApplyLanguageEdits();
  WriteConfig(1);
  if (DataLoaded) WriteConfig(2);
  Screen->SetCursor(crDefault);
}

void TMainForm::MCambioIdiomaClick(TComponent*) {
  // The constructor has run FormCreate by now, so the lists are filled before the translation. The
  // dialog is a local object and is destroyed on return.
  TFormCambioIdioma2 dialog(this);
  TranslateForm(&dialog);
  dialog.ShowModal();
}
