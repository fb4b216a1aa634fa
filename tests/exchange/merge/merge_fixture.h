// Two small schools written as project files for the merge: the sample
// school of two groups a year, placed by a fixed-seed generation, and the
// same school renamed as an afternoon shift (other group letters, one
// teacher's abbreviation in lower case, a condition on him and on a group).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bench/sample_school.h"
#include "exchange/file_merge.h"
#include "generation/run_control.h"
#include "generation/run_loops.h"
#include "generation/search_fixture.h"
#include "generation/session_terms.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/scoped_temp_folder.h"
#include "storage/file_header.h"
#include "storage/file_io.h"
#include "storage/project_file.h"
#include "storage/project_header.h"

// A placed session as the user sees it: teacher, group, room, subject,
// day and half slot within the day.
template <std::size_t N>
std::string Str(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

using TPlaced = std::tuple<std::string, std::string, std::string, std::string, int, int>;

inline std::string AbbrevOf(const TEntityRec* records, int i) { return i >= 0 ? Str(records[i].Abbrev) : ""; }

// Every placed session of the model, the half slot moved by shift.
inline std::multiset<TPlaced> PlacedSessions(int shift = 0) {
  std::multiset<TPlaced> placed;
  for (int s = 0; s <= LastSession; ++s) {
    const TSessionRec& r = Sessions[s];
    if (!HasRealAssignment(r) || r.Start < 0) continue;
    placed.emplace(AbbrevOf(Teachers, EffectiveTeacher(r, true)), AbbrevOf(Groups, EffectiveGroup(r)),
                   AbbrevOf(Rooms, EffectiveRoom(r, true)), Str(SubjectNames[r.Subject].Abbrev),
                   r.Start / (HourCount * 2), r.Start % (HourCount * 2) + shift);
  }
  return placed;
}

// The file dialog's answer: the path chosen.
inline TDialogAnswer FileAnswer(const std::string& path) {
  TDialogAnswer answer;
  answer.Text = path;
  return answer;
}

class MergeTest : public SearchTest {
 protected:
  TScopedTempFolder folder;
  std::filesystem::path previousFolder;
  std::string morning, afternoon;
  static constexpr const char* RenamedTeacher = "lowercase";

  void SetUp() override {
    SearchTest::SetUp();
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    StartFolder = folder.Path();
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    morning = Path("manana.dat");
    afternoon = Path("tarde.dat");
  }
  void TearDown() override {
    Application->ClearScript();
    std::filesystem::current_path(previousFolder);
    StartFolder.clear();
    SearchTest::TearDown();
  }

  std::string Path(const char* name) const { return (std::filesystem::path(folder.Path()) / name).string(); }

  static void Rename(char* field, std::size_t width, const std::map<std::string, std::string>& names) {
    const auto found = names.find(std::string(field, strnlen(field, width)));
    if (found == names.end()) return;
    std::memset(field, 0, width);
    std::memcpy(field, found->second.data(), std::min(width, found->second.size()));
  }

  // Group letters A, B become M, N (their rooms follow); the second
  // teacher's abbreviation goes to lower case.
  static void MakeAfternoonShift() {
    std::map<std::string, std::string> groups, teachers;
    for (int g = 0; g < GroupCount; ++g) {
      std::string code = Str(Groups[g].Abbrev);
      const std::string renamed = code.substr(0, code.size() - 1) + static_cast<char>(code.back() + 12);
      groups[code] = renamed;
      groups["A" + code] = "A" + renamed;
      Groups[g].Letter()[0] = renamed.back();
    }
    std::string teacher = Str(Teachers[1].Abbrev);
    for (char& c : teacher) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    teachers[Str(Teachers[1].Abbrev)] = teacher;
    for (int g = 0; g < GroupCount; ++g) Rename(Groups[g].Abbrev, 7, groups);
    for (int r = 0; r < RoomCount; ++r) Rename(Rooms[r].Abbrev, 7, groups);
    Rename(Teachers[1].Abbrev, 7, teachers);
    std::strcpy(Teachers[1].Conditions, "Ap26");
    std::strcpy(Groups[0].Conditions, "Bp02T@@@");
    for (int i = 0; i < AssignmentCount; ++i) {
      TAssignmentRec& a = Assignments[i];
      Rename(a.GroupCode, 5, groups);
      Rename(a.TeacherCode, 5, teachers);
      for (auto& room : a.RoomCodes) Rename(room, 5, groups);
    }
    for (int i = 0; i < TeacherAssignmentCount; ++i)
      for (auto& code : TeacherAssignments[i].TeacherCodes) Rename(code, 5, teachers);
  }

  // The school placed and written; hours other than the builder's give a
  // school without a timetable.
  void WriteSchool(const std::string& path, bool afternoonShift, uint32_t seed) {
    BuildSampleSchool(2);
    if (afternoonShift) MakeAfternoonShift();
    PrepareGenerationRun("PonerTodas");
    SeedRandom(seed);
    StartFreshRun();
    ASSERT_EQ(WriteDataFile(path.c_str()), 1);
  }
  void WriteBothSchools() {
    WriteSchool(morning, false, 11);
    WriteSchool(afternoon, true, 12);
  }

  // The file with header value number (1-based) set, or its version letter.
  static void AlterHeader(const std::string& path, int number, int value, char version = 0) {
    std::string bytes;
    {
      TFileReader in;
      ASSERT_TRUE(in.Open(path));
      bytes.resize(in.Size());
      ASSERT_TRUE(in.Read(bytes.data(), bytes.size()));
    }
    TFileHeader header;
    const std::size_t length = ParseFileHeader(bytes, ProjectHeaderValues, header);
    ASSERT_NE(length, std::string::npos);
    if (number > 0) header.Values[number - 1] = value;
    std::string text = FormatFileHeader(header.Values, ProjectHeaderValues);
    if (version) text[8] = version;
    Replace(path, text + bytes.substr(length + 1));
  }
  static void Cut(const std::string& path, std::size_t keep) {
    std::string bytes(keep, '\0');
    TFileReader in;
    ASSERT_TRUE(in.Open(path));
    ASSERT_TRUE(in.Read(bytes.data(), keep));
    in.Close();
    Replace(path, bytes);
  }
  static void Replace(const std::string& path, const std::string& bytes) {
    TSafeFileWriter out;
    ASSERT_TRUE(out.Create(path));
    ASSERT_TRUE(out.Write(bytes.data(), bytes.size()));
    ASSERT_TRUE(out.Commit());
  }

  static bool ModelIsEmpty() {
    return GroupCount == 0 && TeacherCount == 0 && AssignmentCount == 0 && SubjectNameCount == 0 &&
           DataLoaded == 0 && SolutionExists == 0;
  }
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const TRecordedBox& box : HeadlessKernelWindow().Boxes) texts.push_back(box.Text);
    return texts;
  }
};
