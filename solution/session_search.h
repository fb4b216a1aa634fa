// Finding a session by its description: the Desc* strings of the current
// selection (solution/selection.h) read as search criteria.
#pragma once

// Turns DescSubject, DescGroup, DescTeacher and DescRoom into model
// indices: a subject is required; an empty group, teacher or room gives
// NoneId, a pattern that matches some record ChooseId. Returns 0 when the
// description is usable, 1 after an error message (indices then unset).
int ValidateDescription(int& subject, int& group, int& teacher, int& room);

// The next session that matches the description, walking the sessions
// circularly from start (below 0 counts as 0). From 0 an unplaced match
// is preferred, then a placed one; from a later index any match in order.
// The result is also SessionToPlace; -1 (after a message) when the
// description is unusable or nothing matches.
int FindDescribedSession(int start);

// The next first unit after `session` of the same subject and group (and
// chosen teacher, when it is chosen); also SessionToPlace and
// DescPosition. -1 when none; a negative argument is returned as it is.
int FindNextSimilarSession(int session);
