// What the timetable XML left out and what it wrote with an empty key of
// the outside system, for the end message of "importar".
#pragma once

#include <string>
#include <utility>
#include <vector>

// A block's datos, name and value, in the order written.
using TDatos = std::vector<std::pair<const char*, std::string>>;

class TTimetableTally {
 public:
  // Sessions with a place, and those of them whose teacher is in no
  // PROFT row, which no teacher block takes.
  int Placed = 0;
  int Unwritten = 0;

  void CountTeacher(const TDatos& datos) { CountEmpty(datos, teacherKeys_); }
  void CountActivity(const TDatos& datos) { CountEmpty(datos, activityKeys_); }
  // The end message's addition (UTF-8); empty when nothing was left out
  // and no key is empty. system: the outside system's name.
  std::string Note(const std::string& system) const;

 private:
  struct TKey {
    const char* Name;
    const char* Of;  // whose key it is, in the message
    int Empty = 0;
  };
  std::vector<TKey> teacherKeys_ = {{"X_EMPLEADO", "del profesor"}};
  std::vector<TKey> activityKeys_ = {{"X_UNIDAD", "del grupo"},
                                     {"X_OFERTAMATRIG", "del curso"},
                                     {"X_MATERIAOMG", "de la materia"},
                                     {"X_TRAMO", "del día y la hora"}};

  static void CountEmpty(const TDatos& datos, std::vector<TKey>& keys);
  // One line per key written empty: "  2 sesiones sin X_UNIDAD (clave del grupo)".
  static std::string EmptyLines(const std::vector<TKey>& keys, const char* one, const char* many);
};
