/*
 * Wraps a table file in a descriptor held for the object's lifetime, and reads or replaces whole
 * files by path. Reads and writes name their offset, so no file position is shared between calls.
 * Failures are raised as EDatabaseError with the system's reason taken from errno. Stamps pair
 * size with modification time, so a change can be noticed without reading the contents.
 */
#include "platform/db/dbf_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/db/db_errors.h"

namespace {

// Reads errno, so it must still hold the code of the failed call.
[[noreturn]] void FileError(const std::string& what, const std::string& path) {
  DatabaseError(what + " '" + Utf8ToCp1252(path) + "': " + OsErrorText(errno));
}

TFileStamp StampOfStat(const struct stat& info) {
  // Seconds and nanoseconds join in one number: 2 s and 5 ns give 2000000005.
  return {static_cast<std::int64_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

}  // namespace

TDbfFile::TDbfFile(std::string path) : path_(std::move(path)) {
  fd_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
  writable_ = fd_ >= 0;
  // Falls back to read-only, so a protected table can still be read; WriteAt and Truncate then
  // refuse.
  if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) FileError("No se puede abrir la tabla", path_);
  struct stat info {};
  // A folder can be opened read-only, so the type is checked here. The descriptor is closed by
  // hand because the destructor does not run when a constructor throws.
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    // Set after the close, which could overwrite it; fstat leaves no error for a folder.
    errno = EISDIR;
    FileError("No se puede abrir la tabla", path_);
  }
}

TDbfFile::~TDbfFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string TDbfFile::ReadAll() const {
  std::string bytes;
  char buffer[65536];
  for (off_t offset = 0;;) {
    const ssize_t n = ::pread(fd_, buffer, sizeof buffer, offset);
    if (n < 0) FileError("No se puede leer la tabla", path_);
    // Zero bytes means end of file; a short read just continues from the new offset.
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
    offset += n;
  }
}

void TDbfFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
  if (!writable_) DatabaseError(DbText("La tabla '") + Utf8ToCp1252(path_) + DbText("' es de sólo lectura"));
  // A write may be partial: if 60 of 100 bytes go out, the loop sends the other 40 at offset + 60.
  // A failure midway leaves the earlier bytes in the file.
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (n <= 0) FileError("No se puede escribir la tabla", path_);
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += static_cast<std::uint64_t>(n);
  }
}

void TDbfFile::Truncate(std::uint64_t size) {
  if (!writable_) DatabaseError(DbText("La tabla '") + Utf8ToCp1252(path_) + DbText("' es de sólo lectura"));
  if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) FileError("No se puede escribir la tabla", path_);
}

// Describes the open file, even if its path has since been given to another; StampOf looks at the
// path instead.
TFileStamp TDbfFile::Stamp() const {
  struct stat info {};
  return ::fstat(fd_, &info) == 0 ? StampOfStat(info) : TFileStamp{};
}

TFileStamp StampOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? StampOfStat(info) : TFileStamp{};
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  // Written beside the target, so the rename stays on one file system and replaces the old file in
  // a single step. Until then the old contents remain untouched.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, so that an error while flushing the last bytes is caught as well.
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      FileError("No se puede escribir", path);
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    FileError("No se puede escribir", path);
  }
}

// Returns false for a file that cannot be opened, leaving bytes unchanged; an empty file is a
// success with empty bytes.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}
