// The open file behind a table: read whole, written in place. Failures
// raise EDatabaseError naming the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct TFileStamp {
  std::int64_t Size = -1;
  std::int64_t ModifiedNanoseconds = 0;
  bool operator==(const TFileStamp&) const = default;
};

class TDbfFile {
 public:
  // Opened for reading and writing, or for reading only when the file may
  // not be written.
  explicit TDbfFile(std::string path);
  ~TDbfFile();
  TDbfFile(const TDbfFile&) = delete;
  TDbfFile& operator=(const TDbfFile&) = delete;

  const std::string& Path() const { return path_; }
  bool Writable() const { return writable_; }
  std::string ReadAll() const;
  void WriteAt(std::uint64_t offset, std::string_view bytes);
  void Truncate(std::uint64_t size);
  TFileStamp Stamp() const;

 private:
  std::string path_;
  int fd_ = -1;
  bool writable_ = false;
};

TFileStamp StampOf(const std::string& path);
// Writes a whole file through a temporary file renamed over it, so that a
// failure leaves the old file whole.
void WriteWholeFile(const std::string& path, std::string_view bytes);
// The whole file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);
