// The one-line description of a session in fixed columns: subject, group,
// teacher, room, length in hours, type and connection number.
#pragma once

#include "kernel/model_records.h"

constexpr int DescriptionSize = 40;

// Writes into buffer (at least DescriptionSize bytes) and returns it; an
// empty text for a placeholder.
char* DescribeSession(const TSessionRec& session, char* buffer);
