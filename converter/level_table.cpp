/*
 * Spells out the level table's columns, a whole-number key and two texts, without an index.
 */
#include "converter/level_table.h"

#include "platform/db/table.h"

void DeclareLevelTable(TTable& table) {
  table.FieldDefs.Clear();
  table.IndexDefs.Clear();
  table.FieldDefs.Add(LevelKeyField, ftInteger);
  table.FieldDefs.Add(LevelAbbrevField, ftString, 5);
  table.FieldDefs.Add(LevelStudyField, ftString, 40);
}
