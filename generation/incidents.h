// Incidents of a run: one row per assignment in inciden.dbf, which the
// generation shows the user when the run ends.
#pragma once

#include <functional>

// Writes one row (NASIG, TEXTO in CP1252) unless the table already has
// one for the assignment. The default appends to inciden.dbf in the start
// folder and skips the row when the table cannot be opened.
using TIncidentWriter = std::function<void(int assignment, const char* text)>;
// Installs a writer; an empty one restores the default.
void SetIncidentWriter(TIncidentWriter writer);

// Records the incident once per assignment and run.
void RecordIncident(int assignment, const char* text);
// A new run logs every assignment afresh.
void ForgetLoggedIncidents();
