// "exportar", last step: the chosen school-day template's slots for the
// seven days, numbered by start time, and the template itself.
#include <stdexcept>

#include "converter/exchange_files.h"
#include "converter/mform.h"
#include "converter/plantillas.h"
#include "converter/xml_records.h"
#include "platform/system/files.h"
#include "platform/text/cp1252.h"

namespace {

constexpr int DaysOfWeek = 7;

// Only 0 to 9 get the extra zero; larger and negative numbers stay as they are.
std::string TwoDigits(int n) { return (n < 10 && n >= 0 ? "0" : "") + std::to_string(n); }

// "hh:mm", each with at least two digits.
std::string TimeText(int minutes) { return TwoDigits(minutes / 60) + ":" + TwoDigits(minutes % 60); }

}  // namespace

// Works in two passes: DIASHORAST2 takes the chosen template's slots with provisional numbers in
// file order, then DIASHORAST takes the same rows with hours counted by start time. PERIODOS gets
// the template's own data. An XML without templates raises before any table is created.
void TMForm::CrearTramosYPeriodos() {
  const std::vector<TXmlRecord> templates = SequenceRecords(Xml(), "JORNADAS_ESCOLARES");
  if (templates.empty())
    throw std::runtime_error(SourceText("El archivo ") + FicheroXML +
                             SourceText(" no tiene ninguna plantilla horaria (JORNADAS_ESCOLARES)."));
  CreateExchangeTable("DIASHORAST", TExchangeTable::DiasHorasT, stepsFolder_);
  CreateExchangeTable("DIASHORAST2", TExchangeTable::DiasHorasT2, stepsFolder_);
  CreateExchangeTable("PERIODOS", TExchangeTable::Periodos, stepsFolder_);

  // A single template is taken without asking, since the dialog fills its combo only from two
  // templates on.
  if (templates.size() < 2) {
    JornadaElegida = templates[0].Value(0);
  } else {
    TPlantillas dialog(this, FicheroXML);
    dialog.ShowModal();
    JornadaElegida = dialog.PlantillaElegida;
  }

  {
    const std::unique_ptr<TTable> slots = OpenExchangeTable("DIASHORAST2", stepsFolder_);
    int n = 1;
    for (const TXmlRecord& record : FullRecords(Xml(), "TRAMOS_HORARIOS")) {
      // Both sides are trimmed, so blanks around the key in the file do not matter.
      if (record.Value(4) == JornadaElegida) {
        const int start = WholeNumber(record.Value(2));
        const int end = WholeNumber(record.Value(3));
        // Start and end are minutes of the day: 510 and 565 give "08:30", "09:25", MINUTOS 55 and
        // ORDEN 510, repeated for each day.
        for (int day = 1; day <= DaysOfWeek; ++day)
          AppendRow(*slots, {{"DIHO", std::to_string(day) + std::to_string(n)},
                             {"DIA", std::to_string(day)},
                             {"HORA", std::to_string(n)},
                             {"TEXTOHOR", record.Value(1)},
                             {"CODDIHO", record.Value(0)},
                             {"HORADESDE", TimeText(start)},
                             {"HORAHASTA", TimeText(end)},
                             {"MINUTOS", std::to_string(end - start)},
                             {"ORDEN", std::to_string(start)}});
      }
      // Slots of other templates advance n too, so the numbers may have gaps; with a one-digit day
      // in front, each DIHO is still different.
      ++n;
    }
  }

  {
    // The block above has ended, so its table object is gone before the same table is opened
    // again.
    const std::unique_ptr<TTable> sorted = OpenExchangeTable("DIASHORAST2", stepsFolder_);
    sorted->SetIndexName("ORDEN");
    const std::unique_ptr<TTable> hours = OpenExchangeTable("DIASHORAST", stepsFolder_);
    sorted->First();
    int current = sorted->Eof() ? 0 : sorted->FieldByName("ORDEN")->AsInteger();
    int hour = 1;
    for (; !sorted->Eof(); sorted->Next()) {
      auto text = [&](const char* field) { return sorted->FieldByName(field)->AsString(); };
      // The seven rows of a slot share one start and so one hour: starts 510 and 565 give hours 1
      // and 2, and day 3 at 565 gets DIHO "32". This needs the rows in rising order of start.
      if (const int start = sorted->FieldByName("ORDEN")->AsInteger(); start > current) {
        ++hour;
        current = start;
      }
      AppendRow(*hours, {{"DIHO", text("DIA") + std::to_string(hour)},
                         {"DIA", text("DIA")},
                         {"HORA", std::to_string(hour)},
                         {"TEXTOHOR", text("TEXTOHOR")},
                         {"CODDIHO", text("CODDIHO")},
                         {"HORADESDE", text("HORADESDE")},
                         {"HORAHASTA", text("HORAHASTA")},
                         {"MINUTOS", text("MINUTOS")}});
    }
  }

  const std::unique_ptr<TTable> periods = OpenExchangeTable("PERIODOS", stepsFolder_);
  for (const TXmlRecord& record : templates)
    if (record.Value(0) == JornadaElegida)
      AppendRow(*periods, {{"CJORNADA", record.Value(0)},
                           {"JORNADA", record.Value(1)},
                           {"FECINI", record.Value(2)},
                           {"FECFIN", record.Value(3)}});
}
