// The session list, built from the data in difficulty order: one record per
// unit of every lesson. The units of a lesson, and all the cells of a run
// of a connection's grid (column by column), form one ring of consecutive
// indices: the first member's Next is the ring's last index, every other
// member's Next is the index before it.
#pragma once

// Needs OrderByDifficulty's AssignmentOrder (freed here) and fresh work
// records (their lengths are consumed). 1 on success; 0 when the list does
// not fit SessionCapacity (message shown, sessions reset).
int BuildSessions();
