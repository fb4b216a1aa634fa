// Reads whatever bytes come as the ".MOM" comment companion of a project
// that has a few teachers, groups and rooms.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kernel/text_helpers.h"
#include "project_file_scratch.h"
#include "storage/companion_comments.h"

namespace {

void AddEntity(TEntityRec* records, int& count, const char* abbrev) {
  TEntityRec& e = records[count];
  e.Id = count++;
  CopyField(e.Abbrev, sizeof e.Abbrev, abbrev);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  StartProjectInput();
  AddEntity(Teachers, TeacherCount, "P1");
  AddEntity(Groups, GroupCount, "1A");
  AddEntity(Rooms, RoomCount, "A1");
  WriteProjectScratch("p.MOM", data, size);
  ReadCompanionComments(ProjectScratchFolder() + "/p.dat");
  for (int i = 0; i < GroupCapacity + TeacherCapacity + RoomCapacity; ++i) {
    const TEntityCommentRec& c = EntityComments[i];
    if (!std::memchr(c.Text, 0, sizeof c.Text)) abort();
    // Each kind has one entity; a wildcard abbreviation matches it as ChooseId.
    if (c.EntityId != NoneId && c.EntityId != ChooseId && c.EntityId != 0) abort();
  }
  return 0;
}
