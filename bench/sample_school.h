// The sample school delivered in data/ejemplo: a Spanish secondary school
// with four groups of each ESO and Bachillerato year, optional subjects
// taught at the same time in several groups, teachers chosen from
// teacher-assignment rows, teachers' unavailable hours and room lists.
#pragma once

// The file name under data/ejemplo.
constexpr const char* SampleSchoolFile = "instituto_ejemplo.dat";

// Empties the data (AllocateModel must have run) and enters the school
// with that many groups a year (even, 2 to 12; the delivered school has
// four), in a week of 5 days of that many hours (6 to 20; the delivered
// school has 7). Leaves KeysDirty set and no timetable.
void BuildSampleSchool(int groupsPerYear = 4, int hoursPerDay = 7);
