// Times the project file: writing and reading a project at full capacity
// (and the digest of it that the save question compares; reading and
// writing take one each), or reading a given file and writing it again.
//   bench_projectfile              the full project, in a temporary folder
//   bench_projectfile IN.dat OUT.dat
// With two files it also reads OUT back and says whether it holds the
// model that IN gave.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "kernel/connection_grids.h"
#include "kernel/handles.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "kernel/window_services.h"
#include "platform/text/cp1252.h"
#include "storage/file_io.h"
#include "storage/project_digest.h"
#include "storage/project_file.h"
#include "storage/settings.h"

namespace {

using Clock = std::chrono::steady_clock;

// The failure in one line on stderr, with the message the program showed.
int Fail(const char* what, const std::string& path) {
  // Only the last recorded box is shown, since it is the one nearest to the failure. With no box
  // the line ends after the path.
  const auto& boxes = HeadlessKernelWindow().Boxes;
  std::string shown = boxes.empty() ? "" : ": " + Cp1252ToUtf8(boxes.back().Text);
  // A message may span several lines; its breaks become spaces so that the failure stays on one.
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  std::fprintf(stderr, "bench_projectfile: cannot %s %s%s\n", what, path.c_str(), shown.c_str());
  return 1;
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// prefix and i in base 36: codes of four characters stay unique.
template <std::size_t N>
void Name(char (&field)[N], const char* prefix, int i) {
  // Three digits, most significant first: 345 with prefix "S" gives "S09L" (0, 9, then 21 as L).
  // Numbers repeat from 46656 on, far above the ranges used here.
  std::string text = prefix;
  const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int d = 36 * 36; d > 0; d /= 36) text += digits[(i / d) % 36];
  CopyField(field, N, text.c_str());
}

// Writes exactly 1000 records, so the array must hold that many. The prefix keeps the codes of
// groups, teachers and rooms apart, and Text cycles through 40 values.
void FillEntities(TEntityRec* array, const char* prefix) {
  for (int i = 0; i < 1000; ++i) {
    TEntityRec& e = array[i];
    e.Id = i;
    e.LineNo = 10 * i + 10;
    Name(e.Abbrev, prefix, i);
    Name(e.Name, "Nombre ", i);
    Name(e.Text, "Dep", i % 40);
  }
}

// Codes and indexes are filled to agree with each other: assignment 2345 has subject 345 with code
// "S09L" and group, teacher and room 345. The counts set at the end tell the other code how many
// records are in use. FillGrids needs DayCount and HourCount from here.
void FillData() {
  DayCount = 5;
  HourCount = 14;
  for (int i = 0; i < SubjectNameCapacity; ++i) {
    SubjectNames[i].Id = i;
    Name(SubjectNames[i].Abbrev, "S", i);
  }
  FillEntities(Groups, "G");
  FillEntities(Teachers, "P");
  FillEntities(Rooms, "A");
  for (int i = 0; i < AssignmentCapacity; ++i) {
    TAssignmentRec& a = Assignments[i];
    a.Id = i;
    Name(a.SubjectCode, "S", i % 2000);
    Name(a.GroupCode, "G", i % 1000);
    Name(a.TeacherCode, "P", i % 1000);
    Name(a.RoomCodes[0], "A", i % 1000);
    a.Subject = i % 2000, a.Group = a.Teacher = a.Room = i % 1000;
    std::strcpy(a.Sessions, "22");
  }
  for (int i = 0; i < 1000; ++i) TeacherAssignments[i].Id = DepartmentLines[i].Id = i;
  SubjectNameCount = 2000;
  GroupCount = TeacherCount = RoomCount = 1000;
  AssignmentCount = 10000;
  TeacherAssignmentCount = DepartmentLineCount = 1000;
}

// Connections 1..200 with grids of five rows.
void FillGrids() {
  // 5 days of 14 hours give 70 columns.
  const int columns = DayCount * HourCount;
  for (int k = 1; k <= 200; ++k) {
    TConnectionRec& c = Connections[k];
    c.Rows = 5;
    c.Columns = columns;
    // Room for six rows of 70 cells and one cell more, 421 in all, although Rows is 5. The loop
    // below initialises through index 420, so this size and that bound must change together.
    c.Grid = NewHandleBlock((6 * columns + 1) * sizeof(TDistributionCell));
    for (int i = 0; i <= 6 * columns; ++i) InitConnectionCell(CellsOf(c) + i);
    // Each of the five rows gets one occupied cell, all in the same column. For k = 200 that is
    // column 60, with assignments 1000 to 1004.
    for (int r = 0; r < 5; ++r) CellsOf(c)[r * columns + k % columns].Assignment = k * 5 + r;
  }
}

// Twenty sessions a group, in rings of two, none of them clashing.
void FillTimetable() {
  for (int i = 0; i < SessionCapacity; ++i) {
    TSessionRec& s = Sessions[i];
    ResetSessionRecord(s);
    s.Assignment = i % AssignmentCapacity;
    s.Group = s.Teacher = s.Room = i % 1000;
    // Even and odd neighbours point at each other, 0 to 1 and 1 to 0. This needs an even
    // SessionCapacity, or the last record would point past the end.
    s.Next = i % 2 == 0 ? i + 1 : i - 1;
    // Each block of 1000 sessions shares a start, and within it every group, teacher and room
    // occurs once. Starts are 6 apart and lengths are 2, so session 2345 (group 345, start 12)
    // cannot overlap session 1345 at 6.
    s.Start = (i / 1000) * 6;
    s.Length = 2;
  }
  LastSession = SessionCapacity - 1;
  for (int i = 0; i < FreeTextCapacity; ++i) {
    // Slots 120 to 139 lie after the last session, which starts at 114 and has length 2.
    FreeTexts[i].Slot = static_cast<int16_t>(120 + i % 20);
    FreeTexts[i].Teacher = i % 1000, FreeTexts[i].Group = FreeTexts[i].Room = NoneId;
    Name(FreeTexts[i].Lines[0], "Texto ", i % 500);
  }
  // 3000 is the sum of the teacher, group and room counts, the number of comments ModelHash reads.
  for (int i = 0; i < 3000; ++i) {
    EntityComments[i].Kind = 'P';
    EntityComments[i].EntityId = i % 1000;
    Name(EntityComments[i].Text, "Comentario ", i);
  }
}

// A hash of every stored record, the pointer fields left out.
struct THash {
  // Each byte is xored in and then multiplied through, so its position counts as well as its
  // value. Raw record bytes are hashed, so a result is fit only for comparison within one run of
  // the program.
  unsigned long long value = 1469598103934665603ull;
  void Add(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  template <typename T>
  void AddRecords(const T* records, int count) {
    // A negative count would turn into a huge size once converted to unsigned; it is taken as
    // zero.
    Add(records, sizeof(T) * std::max(count, 0));
  }
  void AddEntities(const TEntityRec* array, int count) {
    for (int i = 0; i < count; ++i) {
      // Works on a copy, so clearing Occupancy leaves the model's own record intact.
      TEntityRec e = array[i];
      e.Occupancy = 0;
      Add(&e, sizeof e);
    }
  }
};

// CopyProject compares this value before writing and after reading back. The lists are hashed only
// up to their counts, so leftovers beyond them make no difference.
unsigned long long ModelHash() {
  THash h;
  h.AddRecords(SubjectNames, SubjectNameCount);
  for (const auto& [array, count] : {std::pair{Groups, GroupCount}, {Teachers, TeacherCount},
                                     {Rooms, RoomCount}})
    h.AddEntities(array, count);
  h.AddRecords(Assignments, AssignmentCount);
  h.AddRecords(TeacherAssignments, TeacherAssignmentCount);
  h.AddRecords(DepartmentLines, DepartmentLineCount);
  for (int k = 0; k < ConnectionTableSize; ++k) {
    TConnectionRec c = Connections[k];
    // Handles may differ from one read to the next though the content is equal, so they are
    // cleared in the copy. The cells are reached through the original record, which still has its
    // handle.
    c.Members = c.Grid = 0;
    h.Add(&c, sizeof c);
    // One row more than Rows is hashed: a grid of 5 rows and 70 columns contributes 420 cells.
    if (CellsOf(Connections[k])) h.AddRecords(CellsOf(Connections[k]), (c.Rows + 1) * c.Columns);
  }
  h.Add(DataComment, 1200);
  h.AddRecords(Sessions, LastSession + 1);
  h.Add(SolutionComment, 1200);
  h.AddRecords(FreeTexts, FreeTextCount);
  h.AddRecords(EntityComments, TeacherCount + GroupCount + RoomCount);
  return h.value;
}

// Takes the timings by value because it sorts them. The list must not be empty; five timings give
// the third as median.
void Report(const char* name, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-6s min %8.2f ms   median %8.2f ms   max %8.2f ms\n", name, ms.front(),
              ms[ms.size() / 2], ms.back());
}

int FullProject() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mirtal-bench-XXXXXX").string();
  // mkdtemp replaces the X characters in the buffer itself, so the pattern has to be a modifiable
  // string.
  const std::string folder = mkdtemp(pattern.data());
  // The writer leaves its configuration in the start folder; here it is removed together with the
  // project.
  StartFolder = folder;
  const std::string path = folder + "/completo.dat";
  FillData();
  FillGrids();
  FillTimetable();
  std::vector<double> writes, reads;
  // Each read replaces the model, so the first write saves the filled data and later ones save
  // what the previous round read.
  for (int round = 0; round < 5; ++round) {
    auto start = Clock::now();
    if (!WriteDataFile(path.c_str())) return Fail("write", path);
    writes.push_back(MillisecondsSince(start));
    start = Clock::now();
    if (!ReadDataFile(path.c_str())) return Fail("read", path);
    reads.push_back(MillisecondsSince(start));
  }
  std::vector<double> digests;
  for (int round = 0; round < 5; ++round) {
    const auto start = Clock::now();
    const std::uint64_t digest = ProjectDigest();
    digests.push_back(MillisecondsSince(start));
    if (digest == 0) std::printf("digest 0\n");  // keeps the call
  }
  Report("write", writes);
  Report("read", reads);
  Report("digest", digests);
  std::printf("file   %d bytes; %d sessions placed of %d\n", FileSizeOf(path),
              static_cast<int>(std::count_if(Sessions, Sessions + LastSession + 1,
                                             [](const TSessionRec& s) { return s.Start >= 0; })),
              LastSession + 1);
  std::filesystem::remove_all(folder);
  return 0;
}

// The hash must be taken before OUT is read back, because that read overwrites the model it
// describes. A differing model is only printed; the return value stays 0.
int CopyProject(const char* in, const char* out) {
  StartFolder = std::filesystem::path(out).parent_path().string();
  auto start = Clock::now();
  if (!ReadDataFile(in)) return Fail("read", in);
  const double read = MillisecondsSince(start);
  const unsigned long long before = ModelHash();
  // Kept from the first read, so the printed version is that of IN.
  const char version = FileVersion;
  start = Clock::now();
  if (!WriteDataFile(out)) return Fail("write", out);
  const double write = MillisecondsSince(start);
  std::printf("read  %8.2f ms (version %c)\nwrite %8.2f ms\n", read, version, write);
  if (!ReadDataFile(out)) return Fail("read back", out);
  std::printf("read back: %s model\n", ModelHash() == before ? "the same" : "ANOTHER");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The arrays must exist before either mode fills or reads them.
  if (!AllocateModel()) {
    std::fprintf(stderr, "bench_projectfile: no memory for the model\n");
    return 1;
  }
  // Stays 1 if an exception ends the work, and FreeModel still runs afterwards.
  int result = 1;
  try {
    result = argc == 3 ? CopyProject(argv[1], argv[2]) : FullProject();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_projectfile: %s\n", Cp1252ToUtf8(error.what()).c_str());
  }
  FreeModel();
  return result;
}
