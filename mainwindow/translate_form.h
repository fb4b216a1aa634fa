// Translation of a window from the current language file: the window's
// caption from the key equal to its Name, the captions of its named
// components from keys equal to theirs, in the window's section.
#pragma once

#include <string>

class TWinControl;

// The section of a window: its Name cut before the first "_", without a
// leading "Form" and then "Marco", at most 50 characters; "Soluc" gives
// "Soluciones" and "MainForm" gives "Menu".
std::string TranslationSection(const std::string& name);

// Opens its own copy of the language file (LanguageName.IDI in StartFolder)
// so that it reads the file as it is now. Components are taken last to
// first; labels, static texts, buttons, check boxes, radio buttons, radio
// groups (caption only), tab sheets, picture buttons and menu items get the
// file's text; a missing key or an empty value keeps the caption.
void TranslateForm(TWinControl* form);
