// The language dialog: switches the program to another language file of
// the start folder and edits the texts of any section of the current one,
// applying the edits to the open windows at once.
#pragma once

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"
#include "platform/forms/value_list_editor.h"

// The section shown in the editor; it lives for the whole run.
extern std::string CurrentSection;

class TFormCambioIdioma2 : public TForm {
 public:
  explicit TFormCambioIdioma2(TComponent* owner);

  // The current language file, as last composed here.
  std::string LanguageFilePath;

  TPanel* Panel1;
  TLabel* LIdiomaActual;
  TLabel* labIdioma;
  TLabel* LParaCambiar;
  TLabel* LSelecSeccion;
  TComboBox* ComboBoxIdiomas;
  TComboBox* ComboBoxSecciones;
  TButton* BSalir;
  TButton* BRecuperar;
  TValueListEditor* ValueListEditor1;

  void FormCreate(TComponent* Sender);
  void ComboBoxIdiomasChange(TComponent* Sender);
  void ComboBoxSeccionesChange(TComponent* Sender);
  void BRecuperarClick(TComponent* Sender);
  void BSalirClick(TComponent* Sender);
  void ApplyLanguageEdits();

 private:
  void TitleEditorColumns();
  void ListSections();
};
