/*
 * Builds the bytes of project files in older formats, so that reading them can be tested without
 * stored samples. The record functions each return one record laid out for a version, and
 * LegacyFile joins header, records and trailing blocks in file order. Records must be built for
 * the same version as the project that holds them, because nothing here checks their length.
 * Versions are single characters compared by code, where the digits come before the letters, so
 * '9' < 'A'.
 */
#include "legacy_files.h"

namespace {

std::size_t AvailabilityBytes(const TLegacyProject& p) {
  // One byte an hour up to version 8, two from 9 on: 5 days of 6 hours take 30 bytes, then 60.
  return static_cast<std::size_t>(p.days * p.hours * (p.version <= '8' ? 1 : 2));
}

void Entities(TFileBuilder& f, const TLegacyProject& p, const std::vector<std::string>& records,
              const std::vector<std::string>& hours) {
  for (const std::string& r : records) f.Raw(r);
  // The blocks follow after all the records, one for each record. Missing or short hours are
  // filled with dots, longer ones cut, and hours beyond the last record ignored.
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::string block = i < hours.size() ? hours[i] : "";
    block.resize(AvailabilityBytes(p), '.');
    f.Raw(block);
  }
}

}  // namespace

std::string LegacyFile(const TLegacyProject& p) {
  TFileBuilder f;
  // The counts come from the vectors themselves, so they agree with the records written below. The
  // row count is in the header whatever the version, the rows only from A on.
  f.Header(p.version,
           {p.days, p.hours, p.breaks15, p.breaks26, p.defaultMax, p.defaultMin,
            static_cast<int>(p.subjects.size()), static_cast<int>(p.groups.size()),
            static_cast<int>(p.teachers.size()), static_cast<int>(p.rooms.size()),
            static_cast<int>(p.lines.size()), p.break3, 0, p.halfHourMode,
            static_cast<int>(p.rows.size())},
           p.eleventh);
  for (const std::string& r : p.subjects) f.Raw(r);
  Entities(f, p, p.groups, p.groupHours);
  Entities(f, p, p.teachers, p.teacherHours);
  Entities(f, p, p.rooms, p.roomHours);
  for (const std::string& r : p.lines) f.Raw(r);
  if (p.version >= 'A')
    for (const std::string& r : p.rows) f.Raw(r);
  if (p.version >= '4') f.Field(p.dataComment, 1200);
  if (p.version >= 'D')
    for (int k = 0; k < 1000; ++k) f.Int(0).Int(k == 7 ? p.colourOf7 : 0).Int(3).Int(0xAB);
  return f.Str();
}

std::string LegacySubject(char version, const std::string& name, const std::string& abbrev,
                          bool longNames) {
  TFileBuilder f;
  // longNames matters only from version 5 to B. A version 5 record takes 21 + 5 + 1 = 27 bytes, or
  // 47 with the long name.
  f.Field(name, version >= 'C' || (version >= '5' && longNames) ? 41 : 21).Field(abbrev, 5);
  if (version >= 'C') f.Field(abbrev + "8", 9);
  if (version >= '5') f.Byte(4);
  if (version >= 'D') f.Int(0x112233).Int(6).Int(0x445566);
  return f.Str();
}

std::string LegacyEntity(char version, const std::string& name, const std::string& abbrev,
                         int packedLimits, const std::string& text,
                         const std::string& conditions) {
  TFileBuilder f;
  if (version <= '9') {
    f.Field(name, 21).Field(abbrev, 5).Short(packedLimits).Zeros(9);
  } else if (version <= 'B') {
    f.Field(name, 41).Field(abbrev, 5).Short(packedLimits).Byte(0).Field(conditions, 41);
    // The padding alone sets A and B apart: 98 bytes against 100.
    f.Zeros(version == 'B' ? 10 : 8);
  } else {
    // text is written only from C on, and conditions only from A on; earlier versions drop them
    // silently. This record takes 144 bytes.
    f.Short(77).Field(name, 41).Field(abbrev, 5).Short(packedLimits).Field(text, 42);
    f.Field(conditions, 52);
  }
  return f.Str();
}

std::string LegacyLine(char version, const std::string& subject, const std::string& group,
                       const std::string& teacher, const std::string& room, int connection,
                       char marker, const std::string& conditions) {
  TFileBuilder f;
  f.Field(subject, 5).Field(group, 5).Field(teacher, 5).Field(room, 5);
  if (version <= '8') {
    f.Byte(3).Field("111", 8).Short(20).Byte('G').Short(connection).Field("", 8);
  } else if (version <= 'A') {
    f.Field("3", 4).Field("111", 15).Short(20).Byte('G').Short(connection).Field("", 15);
    f.Field(conditions, 41);
  } else if (version == 'B') {
    // B and C both take 102 bytes, but the zero byte behind "111" here stands before "3" in C.
    // Either way the short 20 falls on offset 40.
    f.Field("3", 4).Field("111", 15).Byte(0).Short(20).Byte('G').Byte(0).Short(connection);
    f.Field("", 15).Field(conditions, 41);
  } else if (version <= 'D') {
    f.Byte(0).Field("3", 4).Field("111", 15).Short(20).Byte('G').Byte(0).Short(connection);
    // marker reaches the file only from D on, as a byte here and as a short in later versions.
    if (version == 'D') f.Byte(marker).Byte(0).Short(2);
    f.Field("", 15).Field(conditions, 41);
  } else {
    f.Byte(0).Field("3", 4).Field("111", 29).Short(20).Short('G').Short(connection);
    f.Short(29999).Short(marker).Short(3).Field("", 29).Field(conditions, 41);
  }
  return f.Str();
}

std::string LegacyTeacherRow(const std::string& subject, const std::string& level,
                             const std::string& course,
                             const std::vector<std::string>& teachers) {
  TFileBuilder f;
  f.Field(subject, 5).Field(level, 6).Field(course, 4);
  // There are ten teacher slots: missing ones stay blank and any beyond the tenth are left out.
  // The record is 85 bytes.
  for (int p = 0; p < 10; ++p) f.Field(p < static_cast<int>(teachers.size()) ? teachers[p] : "", 5);
  for (int p = 0; p < 10; ++p) f.Byte(p + 1);
  for (int p = 0; p < 10; ++p) f.Byte(0);
  return f.Str();
}
