// The texts of the placement report: how a rule result, an availability
// code or a free text in the way reads, in the language file's words. All
// texts are CP1252.
#pragma once

#include <string>

#include "generation/placement_report.h"
#include "generation/session_description.h"

// The looked-up text of key, its Spanish default otherwise.
std::string ReportText(const char* key, const char* defaultText);
// The session's one-line description, cut to width characters.
std::string SessionText(const TSessionRec& s, int width = DescriptionSize);

// The refusals of a rule result for member s put at slot: the lines, and
// true when the placement is impossible.
bool ReportRefusals(TPlacementReport& report, const TSessionRec& s, int slot, int listed, int flags);
// The conflicts among the flags; true when there is one.
bool ReportRuleConflicts(TPlacementReport& report, const TSessionRec& s, int flags);
// The line of an availability code of CheckAvailability; true when there is one.
bool ReportAvailability(TPlacementReport& report, const TSessionRec& s, int code);
// The same for CheckFreeTextAvailability and FreeTextToPlace.
bool ReportFreeTextAvailability(TPlacementReport& report, int code);
// Every fixed session that holds one of the half slots from..to - 1 and
// shares one of the real entities given is named, once a lesson, as one
// that would have to move.
void ReportFixedSessionsAt(TPlacementReport& report, int from, int to, int group, int teacher, int room);
// The line of a free text that the placement deletes.
std::string FreeTextRemovalText(const TFreeTextRec& f);
