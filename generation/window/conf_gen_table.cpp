/*
 * Keeps a DBF table of weight sets in step with the weight globals the search runs with.
 * EnsureConfGenTable makes the file from DeliveredConfigurations and closes it again. The
 * remaining functions take a table that the caller has opened and compare its current record with
 * the globals, look for a matching record, or copy the globals into it.
 */
#include "generation/window/conf_gen_table.h"

#include "kernel/model.h"
#include "platform/db/table.h"
#include "platform/system/files.h"
#include "platform/text/cp1252.h"
#include "storage/settings.h"

// The list is built on the first call and lives until the program ends, so the reference can be
// kept. Each description repeats its five weights in brackets, in the order gaps, prohibitions,
// preferences, alternation, ponderation; change both together.
const std::vector<TWeightConfiguration>& DeliveredConfigurations() {
  static const std::vector<TWeightConfiguration> configurations = {
      {"Equilibrada: huecos y alternancia por delante (50,20,10,50,5)", 50, 20, 10, 50, 5},
      {"Mínimo de huecos (100,0,0,0,0)", 100, 0, 0, 0, 0},
      {"Mínimo de huecos y prohibiciones (100,100,0,0,0)", 100, 100, 0, 0, 0},
      {"Mínimo de huecos intentando respetar las prohibiciones y teniendo en cuenta las preferencias "
       "con alternancia y ponderación (100,80,50,100,50)",
       100, 80, 50, 100, 50},
      {"Respetar las prohibiciones ante todo (20,100,20,20,10)", 20, 100, 20, 20, 10},
      {"Respetar las preferencias de los profesores (40,60,100,20,10)", 40, 60, 100, 20, 10},
      {"Reparto de las asignaturas en días alternos (40,40,10,100,40)", 40, 40, 10, 100, 40},
  };
  return configurations;
}

bool EnsureConfGenTable(const std::string& folder) {
  TTable table;
  table.SetDatabaseName(folder);
  table.SetTableName("confgen.DBF");
  if (FileExists(table.TablePath())) return false;
  table.FieldDefs.Add("DESCRIP", ftString, 200);
  for (const char* field : {"HUECOS", "PROHIB", "PREFER", "ALTER", "PONDER"})
    table.FieldDefs.Add(field, ftSmallint);
  // The file is created from FieldDefs, so the fields have to be defined before this call.
  table.CreateTable();
  table.Open();
  for (const TWeightConfiguration& c : DeliveredConfigurations()) {
    table.Append();
    table.FieldByName("DESCRIP")->SetAsString(SourceText(c.Description));
    table.FieldByName("HUECOS")->SetAsInteger(c.Gaps);
    table.FieldByName("PROHIB")->SetAsInteger(c.Prohib);
    table.FieldByName("PREFER")->SetAsInteger(c.Prefer);
    table.FieldByName("ALTER")->SetAsInteger(c.Alter);
    table.FieldByName("PONDER")->SetAsInteger(c.Ponder);
    table.Post();
  }
  table.Close();
  return true;
}

bool EnsureConfGenTable() { return EnsureConfGenTable(StartFolder); }

// One differing weight is enough to fail: a record 40,60,100,20,10 does not match 40,60,100,20,5.
bool HoldsWeightsInForce(TTable& table) {
  return table.FieldByName("HUECOS")->AsInteger() == WeightGaps &&
         table.FieldByName("PROHIB")->AsInteger() == WeightProhib &&
         table.FieldByName("PREFER")->AsInteger() == WeightPrefer &&
         table.FieldByName("ALTER")->AsInteger() == WeightAlter &&
         table.FieldByName("PONDER")->AsInteger() == WeightPonder;
}

// The record on show stays when it holds them: configurations may share
// their weights, and the one chosen is the one in force.
void StandOnWeightsInForce(TTable& table) {
  // An empty table has no record to read, so IsEmpty is asked before the fields are compared.
  if (!table.Active() || (!table.IsEmpty() && HoldsWeightsInForce(table))) return;
  for (table.First(); !table.Eof(); table.Next())
    if (HoldsWeightsInForce(table)) return;
  // Without a match the loop has run to the end of the table, so it goes back.
  table.First();
}

// DESCRIP is left alone, and posting the record is up to the caller.
void WriteWeightsInForce(TTable& table) {
  table.FieldByName("HUECOS")->SetAsInteger(WeightGaps);
  table.FieldByName("PROHIB")->SetAsInteger(WeightProhib);
  table.FieldByName("PREFER")->SetAsInteger(WeightPrefer);
  table.FieldByName("ALTER")->SetAsInteger(WeightAlter);
  table.FieldByName("PONDER")->SetAsInteger(WeightPonder);
}
