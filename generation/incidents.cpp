/*
 * Lets the first incident of each assignment through to a replaceable writer, by default an append
 * to a database table, and drops repeats by a set in memory.
 */
#include "generation/incidents.h"

#include <unordered_set>

#include "kernel/model.h"
#include "platform/db/db_errors.h"
#include "platform/db/table.h"

namespace {

std::unordered_set<int> logged;

void AppendToIncidentTable(int assignment, const char* text) {
  try {
    TTable table;
    table.SetDatabaseName(StartFolder);
    table.SetTableName("inciden.dbf");
    table.Open();
    if (!table.Locate("NASIG", {assignment})) {
      table.Append();
      table.FieldByName("NASIG")->SetAsInteger(assignment);
      table.FieldByName("TEXTO")->SetAsString(text);
      table.Post();
    }
    table.Close();
  } catch (const EDatabaseError&) {
    // Without the table the run goes on; the incident is lost.
  }
}

TIncidentWriter writer = AppendToIncidentTable;

}  // namespace

void SetIncidentWriter(TIncidentWriter w) { writer = w ? std::move(w) : AppendToIncidentTable; }

void RecordIncident(int assignment, const char* text) {
  // The number enters the set before the writer runs, so an incident whose write failed is not
  // tried again until ForgetLoggedIncidents empties the set.
  if (!logged.insert(assignment).second) return;
  writer(assignment, text);
}

void ForgetLoggedIncidents() { logged.clear(); }
