// Combining two project files into the emptied model: their days laid side
// by side in one longer day, entities shared by abbreviation, both
// timetables placed again. The state is the merge wizard's; the wizard
// derives from this class, and tools run the same steps without a window.
#pragma once

#include <string>
#include <vector>

// The index a merged record had in the first and in the second file; -1
// when it did not come from that file.
struct TMergePair {
  int File1 = -1;
  int File2 = -1;
};

struct TMergeSource;

class TFileMerge {
 public:
  TFileMerge();
  virtual ~TFileMerge() = default;

  int Step = 1;
  int HoursRead = 0;
  int Hours1 = 0;
  int Hours2 = 0;
  int Start1 = 0;
  int Start2 = 0;
  int CombinedStart = 0;
  int CombinedEnd = 0;
  int FilesChecked = 0;
  std::vector<TMergePair> SubjectNameMap;  // 2000
  std::vector<TMergePair> GroupMap;        // 1000
  std::vector<TMergePair> TeacherMap;      // 1000
  std::vector<TMergePair> RoomMap;         // 1000
  std::vector<TMergePair> AssignmentMap;   // 10000
  std::vector<TMergePair> ConnectionMap;   // 1000, by connection number
  int CollectedBreaks[10];

  // 1 when the file can be merged; HoursRead := its hours a day. Shows its
  // own message otherwise; the model is not touched.
  int CheckProjectFile(const std::string& path);
  // 1 when the file went into the model; 0 after a message. File 1 first,
  // on the emptied model with the maps reset (StartMerge).
  int MergeProjectFile(const std::string& path, int fileNo);

  // Checks both files and proposes the starts: false when a check failed.
  bool CheckFiles(const std::string& path1, const std::string& path2);
  // The combined start and end from the starts and hours.
  void UpdateCombined();
  // Empties the model and the maps, merges both files and places the
  // timetable again; on failure the model is emptied. 1 when merged.
  int MergeFiles(const std::string& path1, const std::string& path2);

 private:
  // Per file, the merged index of each old index (-1 none).
  std::vector<int> subjectsFrom_, groupsFrom_, teachersFrom_, roomsFrom_, assignmentsFrom_;
  // Per file, the merged teacher-assignment row of each of its rows.
  std::vector<int> rowsFrom_;
  // Old assignment lines dropped as duplicates: their sessions stay out.
  std::vector<char> assignmentDropped_;
  // Sessions left out as duplicates, placed in their file, and placed in
  // their file but beyond the combined day: the merge's closing report.
  int duplicateSessions_ = 0, placedInFiles_ = 0, pastTheDay_ = 0;
  // Connection numbers that the merged project gives out already, and
  // those the first file uses.
  std::vector<char> numberTaken_, firstUses_;

  void StartMerge();
  void Combine();
  int Shift(int fileNo) const { return fileNo == 1 ? Start1 - 1 : Start2 - 1; }
  int ConnectionRule(int c, int fileNo);
  void MergeWeek(const TMergeSource& f, int fileNo);
  void MergeSubjects(const TMergeSource& f, int fileNo);
  void MergeEntities(const TMergeSource& f, int kind, int fileNo);
  void MergeAssignments(const TMergeSource& f, int fileNo);
  void MergeTeacherRows(const TMergeSource& f);
  void MergeDepartmentLines(const TMergeSource& f);
  void MergeConnections(const TMergeSource& f, int fileNo);
  void MergeSessions(const TMergeSource& f, int fileNo);
  void MergeFreeTexts(const TMergeSource& f, int fileNo);
  bool Overlapping() const;
  int MovedSlot(int slot, int fileHours, int fileNo) const;
  void PlaceAgain();
  void ReportLeftOut() const;
};
