/*
 * Turns a language file's name into a Qt language code and swaps in the matching qtbase
 * translation for the whole application. The name is folded, looked up in a fixed table, and the
 * code in force changes once the new translation has loaded and been installed.
 */
#include "platform/forms/standard_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <memory>

#include "platform/text/cp1252.h"

namespace {

// Language-file names, lower case and without accents, and Qt's code.
struct TLanguage {
  const char* name;
  const char* code;
};
constexpr TLanguage Languages[] = {
    {"castellano", "es"}, {"espanol", "es"}, {"catala", "ca"},  {"catalan", "ca"},
    {"valencia", "ca"},   {"valenciano", "ca"}, {"english", "en"}, {"ingles", "en"},
    {"frances", "fr"},    {"francais", "fr"}, {"deutsch", "de"}, {"aleman", "de"},
    {"italiano", "it"}};

std::string Folded(const std::string& name) {
  QString folded;
  // Decomposing splits an accented letter into its base and a combining mark, and the mark is
  // dropped: "Català" gives "catala", as the table spells it.
  for (const QChar c : QString::fromStdString(Cp1252ToUtf8(name)).normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing) folded += c.toLower();
  return folded.toStdString();
}

const char* CodeOf(const std::string& languageName) {
  const std::string folded = Folded(languageName);
  for (const TLanguage& l : Languages)
    if (folded == l.name) return l.code;
  return nullptr;
}

std::string CodeInForce = "es";

}  // namespace

std::string StandardLanguageCode() { return CodeInForce; }

bool SetStandardLanguage(const std::string& languageName) {
  static QTranslator* installed = nullptr;
  const char* code = CodeOf(languageName);
  if (!code || !QCoreApplication::instance()) return false;
  auto translator = std::make_unique<QTranslator>();
  // Loaded before the old translator is touched, so a failure leaves the present language working.
  if (!translator->load(QString("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  if (installed) QCoreApplication::removeTranslator(installed);
  delete installed;
  // Qt does not take ownership of an installed translator, so this pointer keeps it alive until
  // the next change.
  installed = translator.release();
  QCoreApplication::installTranslator(installed);
  CodeInForce = code;
  return true;
}
