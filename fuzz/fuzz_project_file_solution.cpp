// Reads whatever bytes come as an old solution file (before "|T|") and its
// free-text companion (after it) into a small data set.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kernel/text_helpers.h"
#include "project_file_scratch.h"
#include "storage/solution_file.h"

namespace {

// Id equals the position in the array, so the count is raised only after the record is filled.
void AddEntity(TEntityRec* array, int& count, const char* abbrev) {
  array[count].Id = count;
  CopyField(array[count].Abbrev, sizeof array[count].Abbrev, abbrev);
  ++count;
}

// The codes are stored as text, while the four references start at entry 0 whatever the code says.
void AddLine(const char* subject, const char* group, const char* teacher, int connection) {
  TAssignmentRec& a = Assignments[AssignmentCount];
  a.Id = AssignmentCount++;
  CopyField(a.SubjectCode, 5, subject);
  CopyField(a.GroupCode, 5, group);
  CopyField(a.TeacherCode, 5, teacher);
  a.Subject = 0, a.Group = 0, a.Teacher = 0, a.Room = 0;
  a.Connection = static_cast<int16_t>(connection);
}

// Two of each kind and three lines, one with a chosen teacher.
void BuildData() {
  // Must come first, since it empties the model that the rest fills.
  StartProjectInput();
  for (const char* s : {"MAT", "LEN"}) {
    SubjectNames[SubjectNameCount].Id = SubjectNameCount;
    CopyField(SubjectNames[SubjectNameCount++].Abbrev, 5, s);
  }
  for (const char* g : {"1A", "1B"}) AddEntity(Groups, GroupCount, g);
  for (const char* t : {"P1", "P2"}) AddEntity(Teachers, TeacherCount, t);
  for (const char* r : {"A1", "A2"}) AddEntity(Rooms, RoomCount, r);
  Rooms[1].Availability[0] = '2';
  AddLine("MAT", "1A", "P1", 4);
  AddLine("LEN", "1B", "P2", NoneId);
  AddLine("MAT", "1B", "*", NoneId);
  // AddLine set this reference to 0, so the chosen teacher that goes with "*" is put in
  // afterwards.
  Assignments[2].Teacher = ChooseId;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 20) return 0;
  // The data set is built on the first input only. Later inputs reuse it, so the lines below reset
  // just the sessions, the recorded window and table calls, and KeysDirty.
  static const bool built = (BuildData(), true);
  (void)built;
  ResetSessions(1);
  HeadlessKernelWindow().Clear();
  RecordingProjectTables().Clear();
  KeysDirty = 0;
  const char mark[] = "|T|";
  const std::uint8_t* end = data + size;
  // The first mark splits the input: "ab|T|cd" writes "ab" to CURSO.R01 and "cd" to CURSO.T01.
  // Without a mark everything goes to CURSO.R01, and CURSO.T01 is removed so that no earlier
  // companion is read.
  const std::uint8_t* split = std::search(data, end, mark, mark + 3);
  const std::string path = WriteProjectScratch("CURSO.R01", data, split - data);
  if (split != end)
    WriteProjectScratch("CURSO.T01", split + 3, end - split - 3);
  else
    RemoveProjectScratch("CURSO.T01");
  FileVersion = 'G';
  ReadSolutionFile(path.c_str());
  return 0;
}
