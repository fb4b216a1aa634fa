/*
 * Finds how many periods a day the exchange data numbers and settles the week the import will
 * fill. ExchangeDayHours turns the day-and-hour table into a list of hour names, and AskImportWeek
 * proposes the length of that list in the parameters dialog. WeekTaken then compares the list with
 * HourCount and HalfHourMode as they stand after the dialog, and a Cancel there brings the dialog
 * back.
 */
#include "exchange/import_week.h"

#include <algorithm>
#include <exception>

#include "exchange/import_tables.h"
#include "exchange/tables/exchange_tables.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/main_form.h"
#include "mainwindow/project_steps.h"
#include "platform/core/message_box.h"
#include "platform/db/table.h"
#include "platform/system/files.h"

namespace {

constexpr int MostHours = 20;
constexpr int MostNumbered = 999;  // a larger HORA counts as this
constexpr std::size_t MostNamed = 10;

// The periods a day of the week holds: HORA counts half hours in the
// half-hour mode.
int PeriodsPerDay() { return HalfHourMode ? 2 * HourCount : HourCount; }

// Lists at most the first ten names; "..." tells that more were dropped.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < MostNamed; ++i) text += (i ? ", " : "") + names[i];
  return names.size() > MostNamed ? text + "..." : text;
}

// True when the week holds every hour, or the user takes it without them.
bool WeekTaken(const std::vector<std::string>& dayHours) {
  const int periods = PeriodsPerDay();
  if (static_cast<int>(dayHours.size()) <= periods) return true;
  // With 8 hours in the data and 6 periods in the week, the text gives 8 and 6 and names hours 7
  // and 8.
  std::string text = FormatText(
      LookupFormat("SImportHorasFuera", "Los datos tienen %d horas por día y la semana elegida solo %d: "
                                        "no se importarán las horas %s.")
          .c_str(),
      static_cast<int>(dayHours.size()), periods, Joined({dayHours.begin() + periods, dayHours.end()}).c_str());
  if (dayHours.size() > MostHours)
    text += std::string(" ") + LookupText("SImportMaxHoras", "Un día tiene como máximo 20 horas.", nullptr);
  text += std::string("\n\n") + LookupText("SImportVolverParam",
                                           "Pulse Aceptar para importar así o Cancelar para volver a los "
                                           "parámetros generales.",
                                           nullptr);
  return KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

}  // namespace

std::vector<std::string> ExchangeDayHours() {
  std::vector<std::string> hours;
  if (!FileExists(std::string(ExchangeFolder) + "\\DIASHORAST.DBF")) return hours;
  try {
    TTableObject table = OpenTableObject(ExchangeFolder, "DIASHORAST");
    for (table->First(); !table->Eof(); table->Next()) {
      const int hour = std::min(PositiveNumber(Text(*table, "HORA")), MostNumbered);
      if (hour < 1) continue;
      // The list only grows, so rows may come in any order: HORA 3 first makes three entries, and
      // 1 and 2 are filled by later rows or by the numbering below.
      if (hour > static_cast<int>(hours.size())) hours.resize(hour);
      if (hours[hour - 1].empty()) hours[hour - 1] = OptionalText(*table, "TEXTOHOR");
    }
  } catch (const std::exception&) {
    return {};  // the import's copy of the table reports it
  }
  for (std::size_t h = 0; h < hours.size(); ++h)
    if (hours[h].empty()) hours[h] = std::to_string(h + 1);
  return hours;
}

void AskImportWeek(const std::vector<std::string>& dayHours) {
  // Only the proposal is capped. WeekTaken gets the full list, so hours from 21 on are still named
  // as dropped.
  const int proposed = std::min(static_cast<int>(dayHours.size()), MostHours);
  do ShowGeneralParameters(MainForm, proposed);
  while (!WeekTaken(dayHours));
}
