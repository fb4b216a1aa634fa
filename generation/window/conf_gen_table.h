// The stored weight configurations, confgen.DBF in the start folder: one
// record per configuration (DESCRIP, HUECOS, PROHIB, PREFER, ALTER,
// PONDER). The program delivers the file; a missing one is made again
// with the delivered records, and an existing one is never touched.
#pragma once

#include <string>
#include <vector>

class TTable;

struct TWeightConfiguration {
  std::string Description;  // UTF-8 source text
  int Gaps, Prohib, Prefer, Alter, Ponder;
};

const std::vector<TWeightConfiguration>& DeliveredConfigurations();
// Creates confgen.DBF in folder with the delivered records when the folder
// has none; true when it made the file.
bool EnsureConfGenTable(const std::string& folder);
// The same in the start folder.
bool EnsureConfGenTable();

// True when the table's current record holds the weights in force.
bool HoldsWeightsInForce(TTable& table);
// The table stays on its current record when that holds the weights in
// force, else stands on the first record of them, else on its first
// record: the configuration shown is the one a run uses.
void StandOnWeightsInForce(TTable& table);
// Writes the weights in force into the table's current record (being
// edited or inserted).
void WriteWeightsInForce(TTable& table);
