// Project files of versions '2' to 'G' put together in the tests: the
// 15-integer header, then the stored records and availability blocks as
// each test gives them.
#pragma once

#include <string>
#include <vector>

#include "file_builder.h"

struct TLegacyProject {
  char version = 'G';
  char eleventh = '0';  // the signature's eleventh character
  int days = 5;
  int hours = 6;
  int breaks15 = 0;  // break 1 + 21 x break 5
  int breaks26 = 0;
  int break3 = 0;
  int defaultMax = 5;
  int defaultMin = 2;
  int halfHourMode = 0;
  std::vector<std::string> subjects, groups, teachers, rooms, lines, rows;
  // One availability block per entity; a missing one is all '.'.
  std::vector<std::string> groupHours, teacherHours, roomHours;
  std::string dataComment;
  int colourOf7 = 0x7777;  // BackColor of connection entry 7 ('D' to 'G')
};

std::string LegacyFile(const TLegacyProject& p);

// Stored records of the layouts, with the fields the tests look at.
std::string LegacySubject(char version, const std::string& name, const std::string& abbrev,
                          bool longNames = false);
std::string LegacyEntity(char version, const std::string& name, const std::string& abbrev,
                         int packedLimits, const std::string& text = "",
                         const std::string& conditions = "");
// Lines of the layouts up to 'D' (connection and flexible marker) and of
// 'E' to 'G'.
std::string LegacyLine(char version, const std::string& subject, const std::string& group,
                       const std::string& teacher, const std::string& room, int connection,
                       char marker = 0, const std::string& conditions = "");
std::string LegacyTeacherRow(const std::string& subject, const std::string& level,
                             const std::string& course,
                             const std::vector<std::string>& teachers);
