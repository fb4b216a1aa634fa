// Assignment lines made from the marked planning lines of one department:
// the checks, the building and the storing, over the model alone.
#pragma once

#include <string>
#include <vector>

#include "kernel/model_records.h"

// The groups of that level and course that a comma-separated list of
// letters names, in list order (a letter given twice, twice). Blanks around
// a letter are ignored; an empty item or one of several characters names
// no group.
std::vector<int> ParseGroupList(const char* level, const char* course, const char* list);

// Checks every used, marked line of the department, writing each finding
// to the error list (table "DEPART", its row and column). While none is
// found, the lines to create, in creation order; HasErrors tells.
std::vector<TAssignmentRec> BuildDepartmentAssignments(const std::string& department);

// Each created line replaces the line of the same subject and group, else
// takes the first free slot. The number of lines that found no slot.
int StoreCreatedAssignments(const std::vector<TAssignmentRec>& lines);

// The teacher-assignment row of every used, marked line of the department
// whose teacher is left to the generator, created or updated. The number
// of rows that found no slot.
int StoreUndeterminedTeacherRows(const std::string& department);
