/*
 * Counts blank keys in the datos handed to it and turns the totals, with those of the sessions
 * left out, into Spanish text for the end message. The key counts add up over the object's life
 * and are not reset, so each run needs an object of its own.
 */
#include "converter/timetable_tally.h"

#include "converter/xml_records.h"

namespace {

std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void TTimetableTally::CountEmpty(const TDatos& datos, std::vector<TKey>& keys) {
  // Names are compared as text, not as pointers. A value of blanks alone counts as empty, while a
  // key absent from the datos counts nothing.
  for (TKey& key : keys)
    for (const auto& [name, value] : datos)
      if (std::string(name) == key.Name && Trim(value).empty()) ++key.Empty;
}

std::string TTimetableTally::EmptyLines(const std::vector<TKey>& keys, const char* one, const char* many) {
  std::string lines;
  for (const TKey& key : keys)
    if (key.Empty > 0)
      lines += "\n  " + Counted(key.Empty, one, many) + " sin " + key.Name + " (clave " + key.Of + ")";
  return lines;
}

std::string TTimetableTally::Note(const std::string& system) const {
  std::string note;
  if (Unwritten > 0)
    note += std::string("\n\nNo se ") + (Unwritten == 1 ? "ha" : "han") + " escrito " + std::to_string(Unwritten) +
            " de las " + std::to_string(Placed) + " sesiones colocadas: " + (Unwritten == 1 ? "no tiene" : "no tienen") +
            " profesor o su profesor no está en la tabla de profesores de intercambio (PROFT).";
  const std::string empty =
      EmptyLines(teacherKeys_, "profesor", "profesores") + EmptyLines(activityKeys_, "sesión", "sesiones");
  if (!empty.empty()) note += "\n\nSe han escrito con una clave de " + system + " vacía:" + empty;
  return note;
}
