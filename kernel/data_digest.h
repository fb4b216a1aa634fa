// A digest of the data part of the model: the records the data window
// edits, their counts and the data comment. Two equal digests taken before
// and after some work mean the work left the data as they were (blocks
// made again with the same content count as the same).
#pragma once

#include <cstdint>

std::uint64_t DataDigest();
// The same for the timetable: where each lesson lies and who gives it.
std::uint64_t TimetableDigest();
// Everything else a project file keeps besides the data: each lesson's
// place and the choices made for it (in no order: the session list is made
// again from the data), the free texts and the solution's and the
// entities' comments.
std::uint64_t SolutionDigest();
