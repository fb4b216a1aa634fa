// Writing a project to the test folder and taking its bytes apart.
#pragma once

#include <string>
#include <vector>

// The header items of a project file and the offset where its body starts.
struct TStoredHeader {
  std::string Signature;
  std::vector<int> Values;
  std::size_t BodyStart = 0;
};

TStoredHeader ParseStoredHeader(const std::string& bytes);
// The same bytes with another signature and header values; the body stays.
std::string WithHeader(const std::string& bytes, const std::string& signature,
                       const std::vector<int>& values);
// Offset of the connection table of a version-'M' file.
std::size_t ConnectionTableOffset(const std::string& bytes);
// Offset of the entity comments, the last block.
std::size_t EntityCommentsOffset(const std::string& bytes);
