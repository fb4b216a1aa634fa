// The exchange folder shared with the department tool: four tables it
// reads (the department and its week, its teachers, its marked lines, one
// row per teacher and line) and the two answers taken back from them (how
// many groups each teacher takes of a line, the teachers' availability).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/db/table.h"

// dBase field names hold ten characters: NGRUPOSUSADOS and NGRUPOSPROF cut.
inline constexpr const char* UsedGroupsField = "NGRUPOSUSA";
inline constexpr const char* TeacherGroupsField = "NGRUPOSPRO";

// StartFolder + "\Departamentos".
std::string DepartmentExchangeFolder();
// A table of the exchange folder on a cursor of its own.
std::unique_ptr<TTable> OpenDepartmentTable(const char* name);
// The folder made when missing and the four tables made again, empty.
void CreateDepartmentExchangeTables();

// Fills the four tables for the department: its marked lines are the rows
// of lines (in their current filter and order) marked and of that
// department; its teachers are the rows of teachers, which is filtered to
// the department here. Both tables are left where they stood otherwise.
void WriteDepartmentExchange(const std::string& department, TTable& lines, TTable& teachers);

// Copies every file of the exchange folder into the folder given under its
// lower-cased name, replacing a file of that name; the folder given must
// not be the exchange folder itself (SamePlace). Returns the name of the
// first file that could not be copied, empty when all were.
std::string CopyExchangeFolderTo(const std::string& destination);

// Copies the .dbf and .mdx files of the folder given into the exchange
// folder under their lower-cased names, overwriting; a file that already
// is the exchange folder's own is left alone. Returns the name of the
// first file that could not be copied, empty when all were.
std::string CopyIntoExchangeFolder(const std::string& source);

// Takes each teacher's group count of AsigDeProf into the department's
// marked line of the same subject, level and course: into the teacher's
// slot, or the first empty one. posted runs on each line written, the
// table standing on it. Returns the lines that took a row or were full.
int TakeTeacherGroups(const std::string& department, TTable& lines, const std::function<void()>& posted);
// Copies the availability of the department's teachers in Profe into
// teachers (the teachers table, by ABREV). Returns the teachers found.
int TakeAvailability(const std::string& department, TTable& teachers);
