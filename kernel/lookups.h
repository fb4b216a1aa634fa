// Lookups of entities, subjects and assignment lines by their codes.
#pragma once

#include "kernel/model_records.h"

int FindEntityByAbbrev(const TEntityRec* records, const char* abbrev, int skipIndex);
int FindSubjectByAbbrev(const char* abbrev, int skipIndex);
int FindAssignmentWithConnection(const char* subjectCode, const char* groupCode,
                                 const char* teacherCode, short connection);
int FindAssignment(const char* subjectCode, const char* groupCode, const char* teacherCode);
