/*
 * Locates the blocks of a stored project from its bytes alone, so that a test can damage or
 * compare a chosen spot. ParseStoredHeader yields the header numbers and the body start, on which
 * the other functions build. EntityCommentsOffset continues from ConnectionTableOffset, so each
 * offset holds only while the blocks before it keep their order and sizes.
 */
#include "project_test_support.h"

#include <cstring>
#include <sstream>

#include "kernel/model_records.h"

TStoredHeader ParseStoredHeader(const std::string& bytes) {
  TStoredHeader h;
  std::istringstream in(bytes.substr(0, 1000));
  in >> h.Signature;
  for (int i = 0; i < 30; ++i) {
    int v = 0;
    in >> v;
    h.Values.push_back(v);
  }
  // The stream stops right behind the last number; adding one skips the single separator before
  // the binary body.
  h.BodyStart = static_cast<std::size_t>(in.tellg()) + 1;
  return h;
}

std::string WithHeader(const std::string& bytes, const std::string& signature,
                       const std::vector<int>& values) {
  std::string text = signature + " ";
  for (int v : values) text += std::to_string(v) + " ";
  return text + bytes.substr(ParseStoredHeader(bytes).BodyStart);
}

std::size_t ConnectionTableOffset(const std::string& bytes) {
  const TStoredHeader h = ParseStoredHeader(bytes);
  const std::vector<int>& v = h.Values;
  return h.BodyStart + sizeof(TSubjectNameRec) * v[2] + sizeof(TEntityRec) * (v[3] + v[4] + v[5]) +
         sizeof(TAssignmentRec) * v[6] + sizeof(TTeacherAssignmentRec) * v[7] +
         sizeof(TDepartmentLineRec) * v[26];
}

std::size_t EntityCommentsOffset(const std::string& bytes) {
  const TStoredHeader h = ParseStoredHeader(bytes);
  std::size_t at = ConnectionTableOffset(bytes);
  std::size_t grids = 0;
  for (int k = 0; k < ConnectionTableSize; ++k) {
    TConnectionRec c;
    std::memcpy(&c, bytes.data() + at + k * sizeof c, sizeof c);
    // Only a connection with rows and columns adds a grid: 2 by 30 takes 3 * 31 * 24 = 2232 bytes.
    if (c.Rows > 0 && c.Columns > 0) grids += (c.Rows + 1) * (c.Columns + 1) * 24;
  }
  at += ConnectionTableSize * sizeof(TConnectionRec) + grids;
  // Header item 8 is the last session's index, hence the one added.
  return at + 1200 + sizeof(TSessionRec) * (h.Values[8] + 1) + 1200 +
         sizeof(TFreeTextRec) * h.Values[9];
}
