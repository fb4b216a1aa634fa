/*
 * Composes the closing message of an import and shows it in one box. OverWeek lists the records of
 * one kind whose class hours exceed the week, Misfits joins the lists of groups, teachers and
 * rooms under a heading, and TellImportEnd puts the notice about data errors before them. Hours
 * are compared in half-hour units throughout and become readable text only in HoursText.
 */
#include "mainwindow/import_end.h"

#include <string>

#include "kernel/class_hours.h"
#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "mainwindow/child_windows.h"
#include "platform/core/message_box.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

namespace {

constexpr int MostNamed = 10;

// Half-hour units as the program writes hours: "32", "4½".
std::string HoursText(int halfHours) { return std::to_string(halfHours / 2) + (halfHours % 2 ? "\xBD" : ""); }

// "1A (32), 2B (31)" for the records of more class hours than the week.
std::string OverWeek(const TEntityRec* records, int count, int capacity, int (*classHours)(int)) {
  // In half hours, like the counts it is compared with: 5 days of 6 hours make 60. A record with
  // exactly 60 still fits.
  const int week = 2 * DayCount * HourCount;
  std::string names;
  int named = 0;
  // A null table gives an empty list, and the capacity bounds the loop even if the count is
  // larger.
  for (int i = 0; records && i < count && i < capacity; ++i) {
    if (records[i].Id == NoneId) continue;
    const int hours = classHours(i);
    if (hours <= week) continue;
    // The count is tested before it grows, so ten records are named and an eleventh only adds ",
    // ...".
    if (named++ == MostNamed) return names + ", ...";
    const std::string abbrev = FieldText(records[i].Abbrev).c_str();
    names += (names.empty() ? "" : ", ") + abbrev + " (" + HoursText(hours) + ")";
  }
  return names;
}

std::string Misfits() {
  struct TKind {
    const char* key;
    const char* text;
    std::string names;
  };
  // The three lists are worked out here, in the order in which they are shown; a kind with no
  // names gets no line.
  const TKind kinds[] = {
      {"SImportGruposFuera", "Grupos:", OverWeek(Groups, GroupCount, GroupCapacity, GroupClassHours)},
      {"SImportProfesFuera", "Profesores:", OverWeek(Teachers, TeacherCount, TeacherCapacity, TeacherClassHours)},
      {"SImportAulasFuera", "Aulas:", OverWeek(Rooms, RoomCount, RoomCapacity, RoomClassHours)},
  };
  std::string lines;
  for (const TKind& k : kinds)
    if (!k.names.empty()) lines += std::string("\n") + LookupText(k.key, k.text, nullptr) + " " + k.names;
  if (lines.empty()) return lines;
  const std::string heading =
      FormatText(LookupFormat("SImportNoCabe", "Las horas de clase de estos datos no caben en la semana de %d días "
                                               "y %d horas (%d horas):")
                     .c_str(),
                 DayCount, HourCount, DayCount * HourCount);
  // The values follow the order of the format's three %d: 5 days of 6 hours read as 5, 6 and 30.
  return heading + lines + "\n" +
         LookupText("SImportCambieSemana",
                    "Amplíe la semana en Datos > Parámetros generales o reduzca las horas de clase.", nullptr);
}

}  // namespace

void TellImportEnd(bool sessionsBuilt) {
  std::string text;
  if (!sessionsBuilt && HasErrors) {
    AdjustPanes();  // the error list in view, from its first line
    if (DataMod && DataMod->TablaErrores->Active()) DataMod->TablaErrores->First();
    text = LookupText("SImportConErrores",
                      "Los datos importados tienen errores (vea la lista de errores) y no se han creado las sesiones. "
                      "Corríjalos y cree las sesiones con Archivos > Nueva Solución.",
                      nullptr);
  }
  // Independent of the error notice; when both apply, a blank line parts them.
  if (const std::string misfits = Misfits(); !misfits.empty()) text += (text.empty() ? "" : "\n\n") + misfits;
  if (!text.empty()) KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONEXCLAMATION);
}
