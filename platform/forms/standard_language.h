// The language of the standard dialogs (file, font, colour, print) and of
// the buttons of message boxes: Qt's own translation for the language of a
// language file.
#pragma once

#include <string>

// languageName is a language file's name without its extension
// ("Castellano", "Catala", "English"...). False when Qt has no translation
// for it; the present language then stays. Spanish from the start.
bool SetStandardLanguage(const std::string& languageName);
// Qt's code of the language in force ("es", "ca", "en"...).
std::string StandardLanguageCode();
