// The display label and width in characters that a listed field prints
// with, whatever labels the data window's grids have given meanwhile.
#pragma once

#include <string>

class TField;

enum class TListedTable { Incidents, Errors, SubjectNames, Assignments, Teachers, Groups, Rooms, TeacherAssignments };

struct TDisplayColumn {
  std::string Label;
  int Width = 0;
};

// The table's own entry when it has one, else the field's own label and
// display width.
TDisplayColumn DisplayColumn(TListedTable table, const TField& field);
