// The columns of a dBase table as they lie in each record, and how the
// field types map onto dBase column types: string C n, small integer
// N 6.0, integer N 11.0, float N 20.6, logical L 1, date D 8. Numeric
// columns read back by their width: no decimals and up to 6 places is a
// small integer, up to 11 an integer, the rest floats.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table_defs.h"

struct TDbfColumn {
  std::string Name;
  char Type = 'C';  // the dBase type letter as stored
  int Length = 0;
  int Decimals = 0;
  int Offset = 0;   // within the record, after the deletion flag byte
  TFieldType FieldType = ftString;
};

struct TDbfLayout {
  std::vector<TDbfColumn> Columns;
  int RecordLength = 1;  // the deletion flag and the columns (plus any padding)
  int HeaderLength = 0;

  // Index of the column of that name, compared without regard to case; -1
  // when there is none.
  int FindColumn(std::string_view name) const;
};

TFieldType FieldTypeOfColumn(char type, int length, int decimals);

// The layout a table created from these definitions has. Raises
// EDatabaseError for names or sizes dBase cannot hold.
TDbfLayout LayoutFromFieldDefs(const TFieldDefs& defs);
TFieldDefs FieldDefsFromLayout(const TDbfLayout& layout);
