// Whether the project in memory is the one its file holds: a digest of
// what a save would write (week shape and options, data, timetable, free
// texts, comments), against the one taken when the project was last read
// or written. The flags that edits set say less: some edits set none, and
// work that changes nothing may set them.
#pragma once

#include <cstdint>

std::uint64_t ProjectDigest();
// The project in memory is what its file holds (just read or written), or
// a new empty one that holds nothing worth saving yet.
void TakeSavedDigest();
// The project in memory is in no file yet (imported, merged).
void ForgetSavedDigest();
// A project is loaded and a save would write something other than what was
// last read or written. Costs one digest of the whole model.
bool ProjectChangedSinceSaved();
