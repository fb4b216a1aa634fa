// A project file read whole for the merge, before anything of it enters
// the model: the header and every block up to the free texts, in the
// current record layouts.
#pragma once

#include <string>
#include <vector>

#include "kernel/model_records.h"
#include "storage/file_header.h"
#include "storage/file_messages.h"

class TFileReader;

constexpr int CommentBytes = 1200;

struct TStoredGrid {
  int Connection = 0;
  int Rows = 0;     // the grid holds Rows + 1 rows
  int Columns = 0;  // of Columns + 1 cells each
  std::vector<TDistributionCell> Cells;
};

struct TMergeSource {
  TFileHeader Header;
  std::vector<TSubjectNameRec> Subjects;
  std::vector<TEntityRec> Entities[3];  // groups, teachers, rooms
  std::vector<TAssignmentRec> Assignments;
  std::vector<TTeacherAssignmentRec> TeacherRows;
  std::vector<TDepartmentLineRec> DepartmentLines;
  std::vector<TConnectionRec> Connections;
  std::vector<TStoredGrid> Grids;
  std::vector<char> DataComment;
  std::vector<TSessionRec> Sessions;
  std::vector<char> SolutionComment;
  std::vector<TFreeTextRec> FreeTexts;

  int Value(int number) const { return Header.Values[number - 1]; }  // 1-based, as numbered
  int Days() const { return Value(1); }
  int Hours() const { return Value(2); }
};

enum TMergeKind { mkGroups, mkTeachers, mkRooms };

// The header only: CannotOpen or Incompatible (unreadable header).
TFileFailure ReadMergeHeader(const std::string& path, TFileHeader& header);
// Opens the file and reads its header: the gates of the merge, then every
// header value as the project reader checks it (TooLarge for a count
// beyond its array).
TFileFailure OpenMergeSource(TFileReader& file, const std::string& path, int fileNo, TMergeSource& source);
// The whole body: Incompatible for a file shorter than its header
// announces, TooLarge for a grid beyond its array.
TFileFailure ReadMergeBody(TFileReader& file, TMergeSource& source);
// "Imposible abrir archivo. (path)", "Archivo incompatible." or "Este
// archivo no cabe en la memoria.", with the stop icon.
void ShowMergeFailure(TFileFailure failure, const std::string& path);
