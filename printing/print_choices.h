// What the timetable print dialog chose for one printout, read after its
// OK, and the row filters built on it.
#pragma once

#include <string>

class TFormSelecImprimir;

struct TPrintChoices {
  // Millimetres, as typed.
  double PaperWidth = 210, PaperLength = 297;
  double MarginLeft = 10, MarginTop = 10, MarginRight = 10, MarginBottom = 10;
  int Columns = 1;  // at least 1
  int RangeFrom = 0, RangeTo = 0;
  std::string List;        // ",A,B," or empty; CP1252
  std::string Department;  // empty: no department filter
  bool CurrentOnly = false;
};

constexpr int ChoiceListLength = 97;
constexpr int ChoiceDepartmentLength = 40;

TPrintChoices ReadPrintChoices(const TFormSelecImprimir& dialog, bool withDepartment);

// Creates the dialog, translates and shows it; on OK reads its choices.
// False when it was not confirmed.
bool AskPrintChoices(TPrintChoices& choices, bool withDepartment);

// The range (both bounds above 0) wins over the list, the list over the
// department.
bool RowChosen(const TPrintChoices& choices, int number, const std::string& abbrev,
               const std::string& department);

// Says the page cannot hold the printout (stop icon); false.
bool RefusePage(const char* key, const char* text);
