// The model and a scratch folder for the project-file targets, made once
// per process before the first input (and freed at its end, so that no
// leak is reported for them); the model is emptied before every input.
// The model is used with small capacities: emptying it stays cheap, and
// inputs reach its limits easily.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "kernel/model.h"
#include "kernel/window_services.h"
#include "storage/seams.h"
#include "storage/settings.h"

// The capacities AllocateModel set, put back before the model is freed.
struct TCapacities {
  int subjects, groups, teachers, rooms, lines, sessions, texts, rows, departments;
  static TCapacities Current() {
    return {SubjectNameCapacity, GroupCapacity,    TeacherCapacity,
            RoomCapacity,        AssignmentCapacity, SessionCapacity,
            FreeTextCapacity,    TeacherAssignmentCapacity, DepartmentLineCapacity};
  }
  void Restore() const {
    SubjectNameCapacity = subjects, GroupCapacity = groups, TeacherCapacity = teachers;
    RoomCapacity = rooms, AssignmentCapacity = lines, SessionCapacity = sessions;
    FreeTextCapacity = texts, TeacherAssignmentCapacity = rows, DepartmentLineCapacity = departments;
  }
};

inline TCapacities AllocatedCapacities;

inline void UseSmallCapacities() {
  AllocatedCapacities = TCapacities::Current();
  SubjectNameCapacity = 40;
  GroupCapacity = TeacherCapacity = RoomCapacity = 20;
  AssignmentCapacity = 100;
  SessionCapacity = 200;
  FreeTextCapacity = 30;
  TeacherAssignmentCapacity = DepartmentLineCapacity = 20;
  ResetModel();
  ResetSessions(1);
}

inline const std::string& ProjectScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "mirtal-fuzz-XXXXXX").string();
    std::string made = mkdtemp(pattern.data());
    if (!AllocateModel()) abort();
    UseSmallCapacities();
    std::atexit([] {
      AllocatedCapacities.Restore();
      FreeModel();
    });
    StartFolder = made;
    return made;
  }();
  return folder;
}

inline std::string WriteProjectScratch(const std::string& name, const uint8_t* data,
                                       std::size_t size) {
  const std::string path = ProjectScratchFolder() + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

inline void RemoveProjectScratch(const std::string& name) {
  std::error_code error;
  std::filesystem::remove(ProjectScratchFolder() + "/" + name, error);
}

extern "C" inline int LLVMFuzzerInitialize(int*, char***) {
  ProjectScratchFolder();
  return 0;
}

// An empty model, no boxes or table rows remembered from the last input.
inline void StartProjectInput() {
  ProjectScratchFolder();
  ResetModel();
  ResetSessions(1);
  HalfHourMode = 0;
  DataLoaded = SolutionExists = 0;
  HeadlessKernelWindow().Clear();
  RecordingProjectTables().Clear();
}
