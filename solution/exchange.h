// Exchanging what two day/hour cells hold, and the teachers of two lessons,
// after the generator's report on the moves.
#pragma once

#include "solution/manual_placement.h"

// The choice of the exchange dialog. Days and hours are 0-based, -1 for
// the whole band (every day, every hour).
extern int ExchangeDay1, ExchangeHour1, ExchangeDay2, ExchangeHour2;
// Abbreviation patterns of the sessions the cell exchange moves.
constexpr int ExchangeTextSize = 5;
extern char ExchangeTeacherPattern[ExchangeTextSize];
extern char ExchangeGroupPattern[ExchangeTextSize];
extern char ExchangeRoomPattern[ExchangeTextSize];
// The two lessons whose teachers are exchanged: subject, group, teacher.
extern char ExchangeSubject1[ExchangeTextSize], ExchangeGroup1[ExchangeTextSize],
    ExchangeTeacher1[ExchangeTextSize];
extern char ExchangeSubject2[ExchangeTextSize], ExchangeGroup2[ExchangeTextSize],
    ExchangeTeacher2[ExchangeTextSize];

// The lessons lying in cell 1 and passing the patterns go to cell 2, and
// those of cell 2 to cell 1 (with a band, each keeps its day or its hour).
void ExchangeCells(const TGenerationRun& runGeneration);

// Lesson 1's sessions get lesson 2's teacher and the other way round, and
// so do their assignment lines.
void ExchangeTeachers(const TGenerationRun& runGeneration);

// The index below which to go on scanning after taking session i: the
// sessions just below it of its connection that start with it are the
// same lesson hour.
int SkipConnectionPeers(int i);
