#include "storage/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <filesystem>

#include "platform/system/paths.h"

namespace fs = std::filesystem;

TFileReader::~TFileReader() { Close(); }

// Only a regular file (or a link to one) is read: a folder fails, a named
// pipe would wait for a writer for ever, a device never ends.
bool TFileReader::Open(std::string_view path) {
  Close();
  const std::string file = ResolvePath(path);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  file_ = std::fopen(file.c_str(), "rb");
  if (!file_) return false;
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

TSafeFileWriter::~TSafeFileWriter() { Abandon(); }

namespace {

// A name in the target's folder that no other file has.
std::string TemporaryNameFor(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const fs::path p(target);
  const std::string name = "." + p.filename().string() + "." + std::to_string(getpid()) + "." +
                           std::to_string(counter++) + ".tmp";
  return (p.parent_path() / name).string();
}

}  // namespace

bool TSafeFileWriter::Create(std::string_view path) {
  Abandon();
  target_ = ResolvePath(path);
  std::error_code error;
  if (target_.empty() || fs::is_directory(target_, error)) return false;
  temporary_ = TemporaryNameFor(target_);
  const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return false;
  file_ = fdopen(fd, "wb");
  if (!file_) {
    ::close(fd);
    std::remove(temporary_.c_str());
    return false;
  }
  ok_ = true;
  return true;
}

bool TSafeFileWriter::Write(const void* data, std::size_t bytes) {
  if (!Ok()) return false;
  if (bytes && std::fwrite(data, 1, bytes, file_) != bytes) ok_ = false;
  return ok_;
}

bool TSafeFileWriter::Commit() {
  if (!file_) return false;
  bool good = ok_ && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  good = std::fclose(file_) == 0 && good;
  file_ = nullptr;
  good = good && std::rename(temporary_.c_str(), target_.c_str()) == 0;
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

int FileSizeOf(std::string_view path) {
  TFileReader file;
  if (!file.Open(path)) return 0;
  return file.Size() > INT_MAX ? INT_MAX : static_cast<int>(file.Size());
}

int CopyFileBytes(std::string_view destination, std::string_view source) {
  TFileReader in;
  TSafeFileWriter out;
  if (!in.Open(source) || !out.Create(destination)) return 0;
  char buffer[1 << 16];
  for (long long left = in.Left(); left > 0;) {
    const std::size_t n = left < static_cast<long long>(sizeof buffer) ? left : sizeof buffer;
    if (!in.Read(buffer, n) || !out.Write(buffer, n)) return 0;
    left -= static_cast<long long>(n);
  }
  return out.Commit() ? 1 : 0;
}
