// The record layouts of project files of versions '2' to 'G', converted
// into current records.
#pragma once

#include <cstddef>

#include "kernel/model_records.h"

enum class TEntityArray { Groups, Teachers, Rooms };

constexpr std::size_t LegacyTeacherRowBytes = 85;

// shortNames: the eleventh character of the signature is '0' (versions
// '5' to 'B' then store 21-character names).
std::size_t LegacySubjectBytes(char version, bool shortNames);
std::size_t LegacyEntityBytes(char version);
std::size_t LegacyAssignmentBytes(char version);

// Record i of its array from bytes stored by version. The entity keeps its
// occupancy grid; an assignment's codes are not looked up here.
void ConvertLegacySubject(const unsigned char* stored, std::size_t size, int i,
                          TSubjectNameRec& record);
void ConvertLegacyEntity(const unsigned char* stored, char version, TEntityArray array, int i,
                         TEntityRec& record);
void ConvertLegacyAssignment(const unsigned char* stored, char version, int i,
                             TAssignmentRec& record);
// The subject and the teachers are looked up by their abbreviations.
void ConvertLegacyTeacherRow(const unsigned char* stored, int i, TTeacherAssignmentRec& record);
