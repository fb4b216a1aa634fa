/*
 * Replaces the captions of a window and its named components with texts from the language file.
 * The window's Name selects the section, and each component's Name is the key within it. The
 * present caption serves as the fallback, so a partly translated file leaves the other captions
 * readable.
 */
#include "mainwindow/translate_form.h"

#include "kernel/text_lookup.h"
#include "platform/forms/control.h"
#include "platform/forms/extras.h"
#include "platform/forms/menus.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"
#include "platform/system/ini_file.h"

std::string TranslationSection(const std::string& name) {
  if (name == "MainForm") return "Menu";
  // Without a "_" the whole name is kept. "FormEstados" gives "Estados", and "MarcoSoluc_2"
  // becomes "MarcoSoluc", then "Soluc" and at last "Soluciones".
  std::string section = name.substr(0, name.find('_'));
  if (section.rfind("Form", 0) == 0) section.erase(0, 4);
  if (section.rfind("Marco", 0) == 0) section.erase(0, 5);
  section = section.substr(0, 50);
  return section == "Soluc" ? "Soluciones" : section;
}

bool TakesTranslatedCaption(TComponent* c) {
  return dynamic_cast<TLabel*>(c) || dynamic_cast<TStaticText*>(c) || dynamic_cast<TButton*>(c) ||
         dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioButton*>(c) || dynamic_cast<TRadioGroup*>(c) ||
         dynamic_cast<TTabSheet*>(c) || dynamic_cast<TPictureButton*>(c) || dynamic_cast<TMenuItem*>(c);
}

namespace {

// The file's text, or the present one when the key is missing or empty.
std::string Translated(TIniFile& file, const std::string& section, const std::string& key,
                       const std::string& present) {
  // The default covers a missing key only; a key that is present but empty needs the test below.
  std::string text = file.ReadString(section, key, present);
  return text.empty() ? present : text;
}

}  // namespace

void TranslateForm(TWinControl* form) {
  if (!form || form->Name.empty()) return;
  const std::string section = TranslationSection(form->Name);
  TIniFile file(LanguageFilePath());
  form->SetCaption(Translated(file, section, form->Name, form->Caption()));
  for (int i = form->ComponentCount() - 1; i >= 0; --i) {
    TComponent* c = form->Components(i);
    if (c->Name.empty()) continue;
    // Menu items come first because they are not controls, so the cast to TControl below would be
    // wrong for them. Any other type added to TakesTranslatedCaption must derive from TControl.
    if (auto* item = dynamic_cast<TMenuItem*>(c))
      item->SetCaption(Translated(file, section, c->Name, item->Caption()));
    else if (TakesTranslatedCaption(c))
      static_cast<TControl*>(c)->SetCaption(
          Translated(file, section, c->Name, static_cast<TControl*>(c)->Caption()));
  }
}
