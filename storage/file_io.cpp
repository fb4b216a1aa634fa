/*
 * Reads files through a handle whose size is known and writes them by way of a temporary file. A
 * write goes through Create, any number of Write calls and Commit. The first failure is kept in
 * error_ and clears ok_; from then on writes are refused and Commit deletes the temporary file
 * instead of renaming it. CopyFileBytes joins both halves.
 */
#include "storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/system/paths.h"
#include "platform/text/cp1252.h"

namespace fs = std::filesystem;

TFileReader::~TFileReader() { Close(); }

// Only a regular file (or a link to one) is read: a folder fails, a named
// pipe would wait for a writer for ever, a device never ends.
bool TFileReader::Open(std::string_view path) {
  // Lets one reader be reused for another file; if opening fails it is left closed.
  Close();
  const std::string file = ResolvePath(path);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  file_ = std::fopen(file.c_str(), "rb");
  if (!file_) return false;
  // The size is measured once, and the limits in Read, Skip and Seek rest on it; bytes appended
  // later are not seen.
  if (std::fseek(file_, 0, SEEK_END) != 0 || (size_ = std::ftell(file_)) < 0 ||
      std::fseek(file_, 0, SEEK_SET) != 0) {
    Close();
    return false;
  }
  return true;
}

void TFileReader::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  size_ = 0;
}

long long TFileReader::Tell() const { return file_ ? std::ftell(file_) : 0; }

bool TFileReader::Read(void* into, std::size_t bytes) {
  if (!file_ || static_cast<long long>(bytes) > Left()) return false;
  return std::fread(into, 1, bytes, file_) == bytes;
}

bool TFileReader::Skip(long long bytes) {
  if (!file_ || bytes < 0 || bytes > Left()) return false;
  return std::fseek(file_, static_cast<long>(bytes), SEEK_CUR) == 0;
}

bool TFileReader::Seek(long long position) {
  if (!file_ || position < 0 || position > size_) return false;
  return std::fseek(file_, static_cast<long>(position), SEEK_SET) == 0;
}

int TFileReader::ReadByte() { return file_ ? std::fgetc(file_) : -1; }

// After a Commit the handle is null and the temporary name empty, so nothing is left to remove.
TSafeFileWriter::~TSafeFileWriter() { Abandon(); }

int SimulatedWriteError = 0;

namespace {

// The file a save replaces: a symbolic link is followed to the file it
// names (a link to nothing yet gives that name).
std::string Followed(const std::string& path) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
  const fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path : resolved.string();
}

// The old file's mode, and its owner where the system allows it.
void TakeOver(int fd, const std::string& target) {
  struct stat old {};
  // With no old file, the new one keeps the mode it was created with.
  if (stat(target.c_str(), &old) != 0) return;
  // Owner before mode, because changing the owner can clear the set-user and set-group bits that
  // fchmod then restores.
  if (fchown(fd, old.st_uid, old.st_gid) != 0) {
    // Only the owner may be kept; the mode below still is.
  }
  fchmod(fd, old.st_mode & 07777);
}

// A name in the target's folder that no other file has.
std::string TemporaryNameFor(const std::string& target) {
  // The process number separates programs and the counter separates writers within one: plan.dat
  // in process 120 first gives .plan.dat.120.0.tmp. Staying in the target's folder keeps both
  // names on one file system, which rename requires.
  static std::atomic<unsigned> counter{0};
  const fs::path p(target);
  const std::string name = "." + p.filename().string() + "." + std::to_string(getpid()) + "." +
                           std::to_string(counter++) + ".tmp";
  return (p.parent_path() / name).string();
}

}  // namespace

bool TSafeFileWriter::Create(std::string_view path) {
  Abandon();
  error_ = 0;
  target_ = Followed(ResolvePath(path));
  std::error_code error;
  if (target_.empty() || fs::is_directory(target_, error)) {
    error_ = EISDIR;
    return false;
  }
  temporary_ = TemporaryNameFor(target_);
  // O_EXCL makes the call fail if the name is already there, so an existing file is not opened and
  // overwritten.
  const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return Failed();
  TakeOver(fd, target_);
  file_ = fdopen(fd, "wb");
  if (!file_) {
    // Saved before close and remove, which may change errno.
    error_ = errno;
    ::close(fd);
    std::remove(temporary_.c_str());
    temporary_.clear();
    return false;
  }
  ok_ = true;
  return true;
}

// Notes the system's error of the first failure.
bool TSafeFileWriter::Failed() {
  // EIO stands in when errno is 0, so after a failure Error() is not 0.
  if (error_ == 0) error_ = errno ? errno : EIO;
  ok_ = false;
  return false;
}

bool TSafeFileWriter::Write(const void* data, std::size_t bytes) {
  if (!Ok()) return false;
  if (SimulatedWriteError) {
    errno = SimulatedWriteError;
    return Failed();
  }
  if (bytes && std::fwrite(data, 1, bytes, file_) != bytes) return Failed();
  return true;
}

bool TSafeFileWriter::Commit() {
  if (!file_) return false;
  // Cleared so that Failed does not note a value left by some earlier call.
  errno = 0;
  // fflush empties the program's buffer and fsync the system's. Both come before the rename, so
  // the target's name does not pass to contents still unwritten.
  bool good = ok_ && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  if (!good) Failed();
  // fclose stands first in the condition so that it runs even after a failure.
  good = std::fclose(file_) == 0 && good;
  if (!good) Failed();
  file_ = nullptr;
  // The rename replaces the target in one step; if it fails, the old file is still there and the
  // temporary one is removed.
  if (good && std::rename(temporary_.c_str(), target_.c_str()) != 0) good = Failed();
  if (!good) std::remove(temporary_.c_str());
  temporary_.clear();
  ok_ = false;
  return good;
}

void TSafeFileWriter::Abandon() {
  if (file_) std::fclose(file_);
  if (!temporary_.empty()) std::remove(temporary_.c_str());
  file_ = nullptr;
  temporary_.clear();
  ok_ = false;
}

std::string SystemReason(int error) {
  switch (error) {
    case ENOSPC: return SourceText("no queda espacio en el disco");
    case EDQUOT: return SourceText("se ha agotado la cuota de disco");
    case EACCES:
    case EPERM: return SourceText("no hay permiso para escribir en la carpeta o el archivo");
    case EROFS: return SourceText("el disco o la carpeta es de solo lectura");
    case ENOENT:
    case ENOTDIR: return SourceText("la carpeta no existe");
    case EISDIR: return SourceText("hay una carpeta con ese nombre");
    case EFBIG: return SourceText("el archivo es demasiado grande para el disco");
    case EIO: return SourceText("error de lectura o escritura en el disco");
    default: return SourceText("error del sistema ") + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}

int FileSizeOf(std::string_view path) {
  TFileReader file;
  if (!file.Open(path)) return 0;
  // Sizes beyond int are capped at INT_MAX. An empty file gives 0, the same as one that cannot be
  // opened.
  return file.Size() > INT_MAX ? INT_MAX : static_cast<int>(file.Size());
}

int CopyFileBytes(std::string_view destination, std::string_view source) {
  TFileReader in;
  TSafeFileWriter out;
  if (!in.Open(source) || !out.Create(destination)) return 0;
  char buffer[1 << 16];
  // 70000 bytes go as 65536 and then 4464. An empty source skips the loop and is committed as an
  // empty file. On an early return the writer's destructor removes the temporary file.
  for (long long left = in.Left(); left > 0;) {
    const std::size_t n = left < static_cast<long long>(sizeof buffer) ? left : sizeof buffer;
    if (!in.Read(buffer, n) || !out.Write(buffer, n)) return 0;
    left -= static_cast<long long>(n);
  }
  return out.Commit() ? 1 : 0;
}
