// A small school entered record by record, for the tests of the key
// resolution, the grids, the difficulty order and the session list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/connection_grids.h"
#include "kernel/handles.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "kernel/window_services.h"

// Gives each test an empty model and a cleared window, and releases the model afterwards. Tests
// enter records with the Add functions, turn the codes of the lines into keys with Resolve, and
// only then look at the grids through Cell and Member.
class SchoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AllocateModel(), 1);
    HalfHourMode = 0;
    KeysDirty = 1;
    RebuildConnection = NoneId;
    HasRoomLists = HasUndeterminedTeachers = HasFlexibleConnections = 0;
    HeadlessKernelWindow().Clear();
  }
  void TearDown() override {
    // Reset before anything else, so that a value set by a test does not carry over into the next
    // one.
    FailModelAllocAt(0);
    FreeModel();
    HalfHourMode = 0;
    KeysDirty = 0;
    HeadlessKernelWindow().Clear();
  }

  static int AddSubject(const char* abbrev, int weighting = 1) {
    // The Id equals the index in the array, so the returned number serves as both.
    const int i = SubjectNameCount++;
    SubjectNames[i].Id = i;
    CopyField(SubjectNames[i].Abbrev, sizeof SubjectNames[i].Abbrev, abbrev);
    // Stored in one byte: values from 0 to 255 survive the cast, and 256 would become 0.
    SubjectNames[i].Weighting = static_cast<uint8_t>(weighting);
    return i;
  }
  static int AddEntity(TEntityRec* records, int& count, const char* abbrev) {
    // count is a reference to the caller's global, such as GroupCount, so the new record is in the
    // list at once.
    const int i = count++;
    records[i].Id = i;
    CopyField(records[i].Abbrev, sizeof records[i].Abbrev, abbrev);
    return i;
  }
  static int AddGroup(const char* abbrev, const char* level = "1ESO", const char* course = "A") {
    const int g = AddEntity(Groups, GroupCount, abbrev);
    // The sizes 6 and 4 are written out here and have to follow the fields behind Level() and
    // Course().
    CopyField(Groups[g].Level(), 6, level);
    CopyField(Groups[g].Course(), 4, course);
    return g;
  }
  static int AddTeacher(const char* abbrev) { return AddEntity(Teachers, TeacherCount, abbrev); }
  static int AddRoom(const char* abbrev) { return AddEntity(Rooms, RoomCount, abbrev); }

  // A line with its hours, sessions and (optionally) one room code.
  static TAssignmentRec& AddLine(const char* subject, const char* group, const char* teacher,
                                 const char* hours, const char* sessions, const char* room = "") {
    const int i = AssignmentCount++;
    // The caller gets a reference into Assignments, so Connect and ConnectFlexible can be wrapped
    // around the call and alter the stored line.
    TAssignmentRec& a = Assignments[i];
    a.Id = i;
    CopyField(a.SubjectCode, sizeof a.SubjectCode, subject);
    CopyField(a.GroupCode, sizeof a.GroupCode, group);
    CopyField(a.TeacherCode, sizeof a.TeacherCode, teacher);
    CopyField(a.RoomCodes[0], sizeof a.RoomCodes[0], room);
    CopyField(a.Hours, sizeof a.Hours, hours);
    CopyField(a.Sessions, sizeof a.Sessions, sessions);
    return a;
  }
  // The line joins a normal connection with the given lengths in it.
  static TAssignmentRec& Connect(TAssignmentRec& a, int connection, const char* connSessions) {
    a.Connection = static_cast<int16_t>(connection);
    CopyField(a.ConnSessions, sizeof a.ConnSessions, connSessions);
    return a;
  }
  static TAssignmentRec& ConnectFlexible(TAssignmentRec& a, int connection, int level,
                                         const char* connSessions) {
    a.FlexConnection = static_cast<int16_t>(connection);
    a.FlexLevel = static_cast<int16_t>(level);
    // Connect fills the same field, so on a line that joins both kinds of connection the lengths
    // of the last call stand.
    CopyField(a.ConnSessions, sizeof a.ConnSessions, connSessions);
    return a;
  }

  static int Resolve() {
    // Marked again on each call, so that lines entered since an earlier one are resolved too.
    KeysDirty = 1;
    return ResolveAssignmentKeys();
  }

  static TDistributionCell& Cell(int connection, int row, int column) {
    TDistributionCell* cell = ConnectionCellAt(connection, row, column);
    // EXPECT_NE notes the failure but does not leave the function, so a missing cell is replaced
    // below by a dummy and the test can go on. The dummy is static: something written to it is
    // still there on the next miss.
    EXPECT_NE(cell, nullptr) << "connection " << connection << " row " << row << " column "
                             << column;
    static TDistributionCell none;
    return cell ? *cell : none;
  }
  static int Member(int connection, int row, int column) {
    return Cell(connection, row, column).Assignment;
  }
  // A reference to the live list, so it also shows boxes recorded after this call.
  static const std::vector<TRecordedBox>& Boxes() { return HeadlessKernelWindow().Boxes; }
};
