/*
 * Loads entity comments from the file beside the project that has the same name and the extension
 * ".MOM". After a fixed lead it reads equal-sized records into EntityComments in order, resolving
 * each stored code to an entity, so the teachers, groups and rooms must already be loaded.
 */
#include "storage/companion_comments.h"

#include <cstring>

#include "kernel/model.h"
#include "platform/system/paths.h"
#include "storage/code_lookup.h"
#include "storage/file_io.h"
#include "storage/stored_record.h"

namespace {

constexpr int LeadBytes = 14;
constexpr int RecordBytes = 316;

bool IsCommentKind(unsigned char kind) {
  return kind == 'P' || kind == 'G' || kind == 'A' || kind == 0xFF;
}

std::string CompanionPath(const std::string& projectPath) {
  TPathParts parts = SplitPath(projectPath);
  parts.Extension = ".MOM";
  return MergePath(parts);
}

void TakeComment(const unsigned char* stored, TEntityCommentRec& comment) {
  const TStoredRecord in(stored, RecordBytes);
  std::memset(&comment, 0, sizeof comment);
  comment.Kind = static_cast<char>(stored[0]);
  const TEntityRec* array = EntitiesOfKind(comment.Kind);
  // A kind of 0xFF has no array and gets NoneId. The code fills bytes 1 to 5, and the text starts
  // at 6.
  comment.EntityId =
      array ? FindStoredEntity(array, reinterpret_cast<const char*>(stored) + 1, 5) : NoneId;
  in.CopyText(comment.Text, 6, sizeof comment.Text - 1);  // at most 299 characters
}

}  // namespace

void ReadCompanionComments(const std::string& projectPath) {
  TFileReader file;
  if (!file.Open(CompanionPath(projectPath)) || !file.Skip(LeadBytes)) return;
  const int limit = GroupCapacity + TeacherCapacity + RoomCapacity;
  unsigned char stored[RecordBytes];
  for (int i = 0; i < limit && file.Read(stored, sizeof stored); ++i) {
    // The first unknown kind ends the reading, and the comments already taken stay.
    if (!IsCommentKind(stored[0])) return;
    TakeComment(stored, EntityComments[i]);
  }
}
