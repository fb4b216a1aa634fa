// The comments of teachers, groups and rooms, moved between their records
// and the edit buffer of the comment on show.
#include <algorithm>
#include <cstring>

#include "kernel/key_resolution.h"
#include "kernel/model.h"

namespace {

constexpr int CommentBytes = 300;

// 'P', 'G' or 'A' for the three entity arrays; 0 for anything else.
char KindOf(const TEntityRec* entities) {
  if (entities && entities == Teachers) return 'P';
  if (entities && entities == Groups) return 'G';
  if (entities && entities == Rooms) return 'A';
  return 0;
}

int CapacityOf(char kind) {
  return kind == 'P' ? TeacherCapacity : kind == 'G' ? GroupCapacity : RoomCapacity;
}

// The records a comment may lie in: as many as entities are in use.
int CommentRecords() {
  const int inUse = std::max(0, TeacherCount) + std::max(0, GroupCount) + std::max(0, RoomCount);
  return EntityComments ? std::min(inUse, TeacherCapacity + GroupCapacity + RoomCapacity) : 0;
}

void FreeComment(TEntityCommentRec& r) {
  std::memset(&r, 0, sizeof r);
  r.EntityId = NoneId;
}

bool IsCommentOf(const TEntityCommentRec& r, char kind, int id) {
  return r.EntityId != NoneId && r.Kind == kind && r.EntityId == id;
}

// The entity's Id; -1 for an empty record or an array or index not ours.
int EntityId(const TEntityRec* entities, int index, char kind) {
  if (!kind || index < 0 || index >= CapacityOf(kind)) return -1;
  return entities[index].Id == NoneId ? -1 : entities[index].Id;
}

}  // namespace

int LoadEntityComment(const TEntityRec* entities, int index) {
  if (!EntityCommentBuffer) return 0;
  std::memset(EntityCommentBuffer, 0, CommentBytes);
  const char kind = KindOf(entities);
  const int id = EntityId(entities, index, kind);
  if (id < 0) return 0;
  bool found = false;
  for (int i = 0; i < CommentRecords(); ++i) {
    TEntityCommentRec& r = EntityComments[i];
    if (r.EntityId == NoneId) {
      FreeComment(r);
    } else if (IsCommentOf(r, kind, id)) {
      if (found) {
        FreeComment(r);
        continue;
      }
      std::memcpy(EntityCommentBuffer, r.Text, CommentBytes);
      EntityCommentBuffer[CommentBytes - 1] = '\0';
      found = true;
    }
  }
  return found ? 1 : 0;
}

void StoreEntityComment(const TEntityRec* entities, int index) {
  if (!EntityCommentBuffer || !EntityCommentBuffer[0]) return;
  const char kind = KindOf(entities);
  const int id = EntityId(entities, index, kind);
  if (id < 0) return;
  TEntityCommentRec* target = nullptr;
  for (int i = 0; i < CommentRecords() && !target; ++i)
    if (IsCommentOf(EntityComments[i], kind, id)) target = &EntityComments[i];
  for (int i = 0; i < CommentRecords() && !target; ++i)
    if (EntityComments[i].EntityId == NoneId) target = &EntityComments[i];
  if (!target) return;
  target->EntityId = id;
  target->Kind = kind;
  std::memcpy(target->Text, EntityCommentBuffer, CommentBytes);
  target->Text[CommentBytes - 1] = '\0';
}
