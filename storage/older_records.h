// The record layouts of project files 'H' to 'L' that differ from the
// current ones, converted into current records.
#pragma once

#include <cstddef>

#include "kernel/model_records.h"

constexpr std::size_t SubjectBytesBeforeK = 72;
constexpr std::size_t EntityBytesBeforeK = 432;
constexpr std::size_t AssignmentBytesBeforeK = 156;
constexpr std::size_t AssignmentBytesKL = 168;
constexpr std::size_t FreeTextBytesH = 148;

// Each converts one stored record of its layout.
void ConvertOlderSubject(const unsigned char* stored, TSubjectNameRec& record);
// The record keeps its occupancy grid.
void ConvertOlderEntity(const unsigned char* stored, TEntityRec& record);
// stored holds size bytes: AssignmentBytesBeforeK or AssignmentBytesKL.
void ConvertOlderAssignment(const unsigned char* stored, std::size_t size, TAssignmentRec& record);
// Teacher, group and room come from their stored abbreviations.
void ConvertFreeTextH(const unsigned char* stored, TFreeTextRec& record);
