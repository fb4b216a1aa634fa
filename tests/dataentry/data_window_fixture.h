// The data module's fixture with a data window made on it, and a few
// records of every kind in the model.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "dataentry/marco_datos.h"
#include "kernel/handles.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "platform/forms/application.h"
#include "storage/data_module_fixture.h"
#include "storage/model_slots.h"

class DataWindowTest : public DataModuleTest {
 protected:
  void TearDown() override {
    window.reset();
    // A title click sorts every later window of the process the same way.
    std::copy(std::begin(sortFields), std::end(sortFields), std::begin(TabSortFields));
    DataModuleTest::TearDown();
  }

  // Dialogs answered from the script; a school without room lists,
  // flexible connections or undetermined teachers.
  static void StartScriptedPlainSchool() {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    HasRoomLists = HasFlexibleConnections = HasUndeterminedTeachers = 0;
  }

  // The window as OpenDataWindow makes it: owner's Tag 0 copies the model
  // into the tables, any other the tables into the model.
  TMarcoDatos& MakeWindow(int tag = 0) {
    window.reset();  // before its owner, which owns the panels it frees
    owner = std::make_unique<TComponent>(nullptr);
    owner->Tag = tag;
    window = std::make_unique<TMarcoDatos>(owner.get());
    return *window;
  }
  // The window on the model's lines with their keys resolved.
  TMarcoDatos& MakeResolvedWindow() {
    KeysDirty = 1;
    ResolveAssignmentKeys();
    return MakeWindow();
  }

  static void Copy(char* field, std::size_t size, const std::string& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
  }

  static TEntityRec& AddEntity(TEntityRec* records, int& count, int slot, const std::string& abbrev) {
    TEntityRec& e = records[slot];
    EmptyEntity(e, 0);
    e.Id = slot;
    e.LineNo = (slot + 1) * 10;
    Copy(e.Abbrev, sizeof e.Abbrev, abbrev);
    std::memset(e.Availability, '.', SlotsPerWeek);
    if (slot >= count) count = slot + 1;
    return e;
  }

  static TSubjectNameRec& AddSubject(int slot, const std::string& abbrev) {
    TSubjectNameRec& s = SubjectNames[slot];
    EmptySubjectName(s);
    s.Id = slot;
    Copy(s.Abbrev, sizeof s.Abbrev, abbrev);
    if (slot >= SubjectNameCount) SubjectNameCount = slot + 1;
    return s;
  }

  static TAssignmentRec& AddLine(int slot, const std::string& subject, const std::string& group,
                                 const std::string& teacher) {
    TAssignmentRec& a = Assignments[slot];
    EmptyAssignment(a);
    a.Id = slot;
    Copy(a.SubjectCode, 5, subject);
    Copy(a.GroupCode, 5, group);
    Copy(a.TeacherCode, 5, teacher);
    Copy(a.Hours, sizeof a.Hours, "3");
    Copy(a.Sessions, sizeof a.Sessions, "111");
    if (slot >= AssignmentCount) AssignmentCount = slot + 1;
    return a;
  }

  // Records in slots 0, 1, ... in the order given.
  static void AddEntities(TEntityRec* records, int& count, std::initializer_list<const char*> abbrevs) {
    int slot = 0;
    for (const char* abbrev : abbrevs) AddEntity(records, count, slot++, abbrev);
  }
  static void AddSubjects(std::initializer_list<const char*> abbrevs) {
    int slot = 0;
    for (const char* abbrev : abbrevs) AddSubject(slot++, abbrev);
  }
  // Each line: subject, group, teacher.
  static void AddLines(std::initializer_list<std::array<const char*, 3>> lines) {
    int slot = 0;
    for (const auto& line : lines) AddLine(slot++, line[0], line[1], line[2]);
  }

  std::unique_ptr<TComponent> owner;
  std::unique_ptr<TMarcoDatos> window;
  const std::array<std::string, seCount> sortFields = std::to_array(TabSortFields);
};
