// Lookups of codes stored in files: abbreviations of 5 bytes that need not
// be terminated.
#pragma once

#include <cstddef>

#include "kernel/model_records.h"

// FindEntityByAbbrev over the records in use of Teachers, Groups or Rooms
// (EntityLookupCount is set to the array's count); NoneId for an empty code.
int FindStoredEntity(const TEntityRec* array, const char* stored, std::size_t width);
int FindStoredSubject(const char* stored, std::size_t width);
// The array of a comment's kind byte: 'P' teachers, 'G' groups, 'A' rooms.
const TEntityRec* EntitiesOfKind(char kind);
