// Binary files of the project: checked reads over a file opened read-only,
// and writes that replace their target only once the whole file is on disk.
// Paths are Windows-style or Linux paths (see platform/system/paths.h).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Reads regular files only.
class TFileReader {
 public:
  TFileReader() = default;
  ~TFileReader();
  TFileReader(const TFileReader&) = delete;
  TFileReader& operator=(const TFileReader&) = delete;

  bool Open(std::string_view path);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  long long Size() const { return size_; }
  long long Tell() const;
  long long Left() const { return size_ - Tell(); }
  // False, with nothing consumed, when fewer than bytes are left.
  bool Read(void* into, std::size_t bytes);
  bool Skip(long long bytes);
  bool Seek(long long position);
  // The next byte, or -1 at the end.
  int ReadByte();

 private:
  std::FILE* file_ = nullptr;
  long long size_ = 0;
};

// Writes into a new file beside the target; Commit renames it over the
// target. Any failed write, a failed close or a destruction without Commit
// removes the new file and leaves the target as it was. A target that is a
// symbolic link is followed: the file it names is replaced and the link
// stays. The new file gets the old one's mode (and owner, where allowed).
class TSafeFileWriter {
 public:
  TSafeFileWriter() = default;
  ~TSafeFileWriter();
  TSafeFileWriter(const TSafeFileWriter&) = delete;
  TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

  bool Create(std::string_view path);
  bool Write(const void* data, std::size_t bytes);
  bool Print(std::string_view text) { return Write(text.data(), text.size()); }
  bool Commit();
  bool Ok() const { return file_ != nullptr && ok_; }
  // The system's error number of the first failure, 0 when none.
  int Error() const { return error_; }

 private:
  std::FILE* file_ = nullptr;
  std::string target_;
  std::string temporary_;
  bool ok_ = false;
  int error_ = 0;
  void Abandon();
  bool Failed();
};

// Test seam: while not 0, every write of a TSafeFileWriter fails with this
// error number (a full disk is ENOSPC).
extern int SimulatedWriteError;
// The system's reason for an error number, in Spanish (CP1252).
std::string SystemReason(int error);

// Size in bytes; 0 when the file cannot be opened.
int FileSizeOf(std::string_view path);
// Copies source to destination byte for byte; 1 when copied, 0 when either
// file cannot be opened or a write fails (the destination is then untouched).
int CopyFileBytes(std::string_view destination, std::string_view source);
