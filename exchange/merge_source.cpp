/*
 * Reads a project file into a TMergeSource without touching the model. OpenMergeSource opens the
 * file and checks its header, and ReadMergeBody must follow on the same reader, because the
 * header's values give the size of nearly every block. The blocks carry no markers of their own
 * here, so each read depends on the ones before it having taken exactly their bytes.
 */
#include "exchange/merge_source.h"

#include "kernel/model.h"
#include "kernel/text_lookup.h"
#include "kernel/window_services.h"
#include "platform/core/message_box.h"
#include "storage/file_io.h"
#include "storage/project_header.h"

namespace {

constexpr int MaxGridRows = 99;

// A count of zero or less gives an empty block and succeeds without reading; otherwise a short
// read fails.
template <typename T>
bool ReadBlock(TFileReader& file, std::vector<T>& into, int count) {
  into.resize(count > 0 ? count : 0);
  return into.empty() || file.Read(into.data(), sizeof(T) * into.size());
}

bool HasStoredGrid(const TConnectionRec& c) { return c.Rows > 0 && c.Columns > 0; }

// Only connections with both sizes positive have a grid in the file, in connection order. Skipping
// by any other rule would shift every later read.
TFileFailure ReadGrids(TFileReader& file, TMergeSource& s) {
  for (int c = 0; c < ConnectionTableSize; ++c) {
    const TConnectionRec& k = s.Connections[c];
    if (!HasStoredGrid(k)) continue;
    // Checked before the cells are allocated, so a damaged size cannot ask for a huge block.
    if (k.Rows > MaxGridRows || k.Columns > SlotsPerWeek) return TFileFailure::TooLarge;
    TStoredGrid grid{c, k.Rows, k.Columns, {}};
    // The stored sizes are the highest indexes: 2 rows and 3 columns mean 3 * 4 = 12 cells.
    if (!ReadBlock(file, grid.Cells, (k.Rows + 1) * (k.Columns + 1))) return TFileFailure::Incompatible;
    s.Grids.push_back(std::move(grid));
  }
  return TFileFailure::None;
}

// The && chain keeps the order of the file and stops at the first short block. The grids can only
// follow the connections, which hold their sizes.
TFileFailure ReadBody(TFileReader& file, TMergeSource& s) {
  const bool read = ReadBlock(file, s.Subjects, s.Value(3)) &&
                    ReadBlock(file, s.Entities[mkGroups], s.Value(4)) &&
                    ReadBlock(file, s.Entities[mkTeachers], s.Value(5)) &&
                    ReadBlock(file, s.Entities[mkRooms], s.Value(6)) &&
                    ReadBlock(file, s.Assignments, s.Value(7)) &&
                    ReadBlock(file, s.TeacherRows, s.Value(8)) &&
                    ReadBlock(file, s.DepartmentLines, s.Value(27)) &&
                    ReadBlock(file, s.Connections, ConnectionTableSize);
  if (!read) return TFileFailure::Incompatible;
  const TFileFailure grids = ReadGrids(file, s);
  if (grids != TFileFailure::None) return grids;
  // Value 9 is the last session's index, so 0 still reads one record.
  const bool rest = ReadBlock(file, s.DataComment, CommentBytes) &&
                    ReadBlock(file, s.Sessions, s.Value(9) + 1) &&
                    ReadBlock(file, s.SolutionComment, CommentBytes) &&
                    ReadBlock(file, s.FreeTexts, s.Value(10));
  return rest ? TFileFailure::None : TFileFailure::Incompatible;
}

}  // namespace

TFileFailure ReadMergeHeader(const std::string& path, TFileHeader& header) {
  TFileReader file;
  if (!file.Open(path)) return TFileFailure::CannotOpen;
  return ReadFileHeader(file, ProjectHeaderValues, header);
}

TFileFailure OpenMergeSource(TFileReader& file, const std::string& path, int fileNo, TMergeSource& source) {
  if (!file.Open(path)) return TFileFailure::CannotOpen;
  const TFileFailure failure = ReadFileHeader(file, ProjectHeaderValues, source.Header);
  if (failure != TFileFailure::None) return failure;
  // A zero in value 9 is refused for the first file only; the second may have it.
  if ((source.Value(9) == 0 && fileNo == 1) || source.Header.Version < 'M') return TFileFailure::Incompatible;
  return CheckProjectHeader(source.Header);
}

TFileFailure ReadMergeBody(TFileReader& file, TMergeSource& source) { return ReadBody(file, source); }

void ShowMergeFailure(TFileFailure failure, const std::string& path) {
  if (failure != TFileFailure::CannotOpen) return ShowFileFailure(failure);
  const std::string text = std::string(LookupText("SImposibleAbrir", "Imposible abrir archivo.", nullptr)) +
                           " (" + path + ")";
  KernelWindow().MessageBox(text.c_str(), CaptionAttention, MB_OK | MB_ICONSTOP);
}
