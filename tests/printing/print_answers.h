// The answers of a person printing the timetable in front: "Imprimir solo
// horario actual", then the preview saved as a file (its extension gives
// the format) and closed.
#pragma once

#include <functional>
#include <string>

#include "mainwindow/form_selec_imprimir.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/reports/report_preview.h"

inline std::function<void(TForm&)> PrintCurrentTimetableTo(const std::string& file) {
  return [file](TForm& form) {
    if (auto* dialog = dynamic_cast<TFormSelecImprimir*>(&form)) {
      dialog->CBHorActual->SetChecked(true);
      dialog->BOK->Click();
    } else if (auto* preview = dynamic_cast<TReportPreview*>(&form)) {
      TDialogAnswer answer;
      answer.Text = file;
      DialogAnswers.push_back(answer);
      preview->BGuardar->Click();
      preview->BCerrar->Click();
    }
  };
}
