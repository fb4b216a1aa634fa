// Translation of a window from the current language file: the window's
// caption from the key equal to its Name, the captions of its named
// components from keys equal to theirs, in the window's section.
#pragma once

#include <string>

class TComponent;
class TWinControl;

// The section of a window: its Name cut before the first "_", without a
// leading "Form" and then "Marco", at most 50 characters; "Soluc" gives
// "Soluciones" and "MainForm" gives "Menu".
std::string TranslationSection(const std::string& name);

// Whether the window's translation sets the component's caption: labels,
// static texts, buttons, check boxes, radio buttons, radio groups (caption
// only), tab sheets, picture buttons and menu items.
bool TakesTranslatedCaption(TComponent* component);

// Opens its own copy of the language file (LanguageName.IDI in StartFolder)
// so that it reads the file as it is now. Components are taken last to
// first; those that take a translated caption get the file's text; a
// missing key or an empty value keeps the caption.
void TranslateForm(TWinControl* form);
