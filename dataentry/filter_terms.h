// The filter texts the data window sets on the assignment lines: the
// lines of one teacher, group, room or connection, and the filter bar's.
// Typed values have their quotes doubled, so an apostrophe filters as a
// character instead of ending the text.
#pragma once

#include <string>

std::string QuotedValue(const std::string& value);
// The lines of a teacher ("*": the undetermined teacher); none when the
// table is empty.
std::string TeacherFilter(const std::string& abbrev, bool tableEmpty);
std::string GroupFilter(const std::string& abbrev, bool tableEmpty);
// The lines whose only room is the room ("*": the lines with several
// rooms or a pattern); emptyField names the field of the no-line filter.
std::string RoomFilter(const std::string& abbrev, bool tableEmpty, const char* emptyField);
// The lines of a connection ABREV: by NCONFLEX for a flexible one; none
// when the text is no connection number 1..999.
std::string ConnectionFilter(const std::string& abrev);
// The filter bar: subject, teacher, group, first room, connection; empty
// when no box counts.
std::string FilterBarExpression(const std::string& subject, const std::string& teacher, const std::string& group,
                                const std::string& room, const std::string& connection);
// The subjects of one level and course in the exchange folder's list.
std::string LevelCourseFilter(const std::string& level, const std::string& course);
bool ConnectionExists(int connection);
std::string ConnectionText(int connection);  // "%03d"
