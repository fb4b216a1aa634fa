// The printouts as the main window's print command reaches them. The
// printing library, which sits above the windows, registers them; a row of
// the print command whose form or routine is not registered does nothing.
#pragma once

#include <functional>
#include <memory>

#include "platform/forms/form.h"

// A report form: its create handler asks its questions and sets Tag to 1
// when the user confirmed.
class TPrintForm : public TForm {
 public:
  using TForm::TForm;
  // The report's modal preview (print and save are offered there).
  virtual void PreviewReport() {}
  // The tables a caller opens before the preview and closes after it.
  virtual void OpenTables() {}
  virtual void CloseTables() {}
};

using TPrintFormFactory = std::function<std::unique_ptr<TPrintForm>(TComponent* owner)>;

struct TPrintEntries {
  TPrintFormFactory Listas;       // the table of the page, the errors or the incidents
  TPrintFormFactory ConexPrint;   // the connections
  TPrintFormFactory EstructPr;    // teachers, groups or rooms with their subjects
  TPrintFormFactory Listasb;      // the preference summary
  TPrintFormFactory Listasc;      // the cross table
  TPrintFormFactory Listasd;      // the session list shown
  TPrintFormFactory ListasE;      // the teacher reports
  std::function<void()> PrintTimetables;
  std::function<void()> PrintOverviewTimetables;
};
extern TPrintEntries PrintEntries;

// "No hay nada que imprimir.", in an information box: the print command
// and the report forms say it before any question.
void SayNothingToPrint();
