// A school whose groups take an optional subject at one time: every
// group has a line of it in connection 1, and the first few also two
// hours of mathematics, in a week of five days of six hours; no
// timetable yet. Written to a project file and the model emptied.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kernel/field_text.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "storage/project_file.h"

struct TConnectedSchoolShape {
  int Lines = 50;
  const char* Hours = "5";
  const char* Sessions = "5";  // of the optional subject, connected alike
  int OtherLines = 4;          // groups with mathematics too
};

namespace connected_school {

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  CopyField(field, static_cast<int>(N), text.c_str());
}

inline void AddEntity(TEntityRec* records, int& count, const std::string& code) {
  TEntityRec& e = records[count];
  e.Id = count;
  e.LineNo = count + 1;
  Put(e.Abbrev, code);
  Put(e.Name, code);
  e.MaxPerDay = 6;
  ++count;
}

inline void AddLine(const char* subject, const std::string& group, const std::string& teacher, const char* hours,
                    const char* sessions) {
  TAssignmentRec& a = Assignments[AssignmentCount];
  a.Id = AssignmentCount++;
  Put(a.SubjectCode, subject);
  Put(a.GroupCode, group);
  Put(a.TeacherCode, teacher);
  Put(a.Hours, hours);
  Put(a.Sessions, sessions);
  a.Pupils = 20;
}

}  // namespace connected_school

inline void WriteConnectedSchool(const std::string& file, const TConnectedSchoolShape& shape = {}) {
  using namespace connected_school;
  ResetModel();
  ResetSessions(1);
  DayCount = 5;
  HourCount = 6;
  HalfHourMode = 0;
  for (const char* subject : {"OP", "MA"}) {
    TSubjectNameRec& s = SubjectNames[SubjectNameCount];
    s.Id = SubjectNameCount++;
    Put(s.Abbrev, subject);
    Put(s.Abbrev8, subject);
    Put(s.Name, subject);
    s.Weighting = 1;
  }
  for (int k = 0; k < shape.Lines; ++k) {
    const std::string code = std::to_string(k);
    TEntityRec& g = Groups[GroupCount];
    AddEntity(Groups, GroupCount, "C" + code);
    CopyField(g.Level(), 6, k < 26 ? "1ESO" : "2ESO");
    CopyField(g.Course(), 4, "LOM");
    CopyField(g.Letter(), 2, std::string(1, static_cast<char>('A' + k % 26)).c_str());
    AddEntity(Teachers, TeacherCount, "P" + code);
    AddEntity(Teachers, TeacherCount, "Q" + code);
    AddLine("OP", "C" + code, "P" + code, shape.Hours, shape.Sessions);
    Assignments[AssignmentCount - 1].Connection = 1;
    Put(Assignments[AssignmentCount - 1].ConnSessions, shape.Sessions);
    if (k < shape.OtherLines) AddLine("MA", "C" + code, "Q" + code, "2", "11");
  }
  KeysDirty = 1;
  ASSERT_EQ(WriteDataFile(file.c_str()), 1);
  // Only the file holds the school: nothing to save before it is opened.
  ResetModel();
  DataLoaded = DataModified = SolutionModified = 0;
}
