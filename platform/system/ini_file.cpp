#include "platform/system/ini_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/system/files.h"
#include "platform/system/ini_content.h"
#include "platform/system/paths.h"
#include "platform/text/numbers.h"

namespace fs = std::filesystem;

namespace {

// What tells that another program has changed the file since it was read.
struct TStamp {
  bool Exists = false;
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};

  bool operator==(const TStamp& o) const {
    return Exists == o.Exists && Device == o.Device && Inode == o.Inode && Size == o.Size &&
           Modified.tv_sec == o.Modified.tv_sec && Modified.tv_nsec == o.Modified.tv_nsec;
  }
};

// Writes made in this process, counted per file. Inode numbers are reused
// and times are coarse, so two quick writes may leave equal stamps; the
// count tells every object in the process about each write all the same.
std::mutex writeCountMutex;
std::map<std::string, std::uint64_t> writeCounts;

std::uint64_t WriteCount(const std::string& path) {
  std::lock_guard lock(writeCountMutex);
  return writeCounts[path];
}

std::uint64_t CountWrite(const std::string& path) {
  std::lock_guard lock(writeCountMutex);
  return ++writeCounts[path];
}

TStamp StampOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {};
  return {true, info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteWhole(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  // A full disk shows at the write or at the close; both are checked.
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

struct TIniFile::TContent {
  TIniContent Lines;
  TStamp Stamp;
  std::uint64_t WriteCount = 0;
  bool Loaded = false;
  TStamp FolderWhenMissing;  // the file's folder when it was last looked for
};

TIniFile::TIniFile(std::string_view fileName)
    : fileName_(fileName), path_(ResolvePath(fileName)), content_(std::make_unique<TContent>()) {}

TIniFile::~TIniFile() = default;

const std::string& TIniFile::FileName() const { return fileName_; }
const std::string& TIniFile::Path() const { return path_; }

TIniFile::TContent& TIniFile::Current() {
  TStamp stamp = StampOf(path_);
  if (!stamp.Exists) {
    // It may have appeared since under another spelling; a new file changes
    // its folder, so the folder is searched again only then.
    const fs::path folder = fs::path(path_).parent_path();
    const TStamp folderStamp = StampOf(folder.empty() ? "." : folder.string());
    if (!(folderStamp == content_->FolderWhenMissing)) {
      content_->FolderWhenMissing = folderStamp;
      path_ = ResolvePath(fileName_);
      stamp = StampOf(path_);
    }
  }
  const std::uint64_t writeCount = WriteCount(path_);
  if (!content_->Loaded || !(stamp == content_->Stamp) || writeCount != content_->WriteCount) {
    content_->Lines.Parse(stamp.Exists ? ReadWhole(path_) : std::string());
    content_->Stamp = stamp;
    content_->WriteCount = writeCount;
    content_->Loaded = true;
  }
  return *content_;
}

bool TIniFile::Save() {
  const fs::path target(path_);
  if (target.has_parent_path()) ForceFolders(target.parent_path().string());
  const std::string temporary = path_ + ".~" + std::to_string(getpid());
  if (!WriteWhole(temporary, content_->Lines.Text()) ||
      std::rename(temporary.c_str(), path_.c_str()) != 0) {
    std::remove(temporary.c_str());
    content_->Loaded = false;  // drop the unsaved change
    return false;
  }
  content_->Stamp = StampOf(path_);
  content_->WriteCount = CountWrite(path_);
  return true;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) {
  return Current().Lines.Value(section, key).value_or(std::string(defaultValue));
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) {
  int value = defaultValue;
  const auto text = Current().Lines.Value(section, key);
  return text && ParseInt(*text, value) ? value : defaultValue;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TIniFile::WriteString(std::string_view section, std::string_view key,
                           std::string_view value) {
  TContent& content = Current();
  if (content.Lines.Set(section, key, value)) return Save();
  // Unchanged: the entry is on disk as asked, or the key was empty.
  return content.Stamp.Exists && content.Lines.Value(section, key).has_value();
}

bool TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  return WriteString(section, key, value ? "1" : "0");
}

std::vector<std::string> TIniFile::ReadSections() { return Current().Lines.SectionNames(); }

std::vector<std::string> TIniFile::ReadSection(std::string_view section) {
  std::vector<std::string> keys;
  for (auto& [key, value] : Current().Lines.Entries(section)) keys.push_back(key);
  return keys;
}

std::vector<std::string> TIniFile::ReadSectionValues(std::string_view section) {
  std::vector<std::string> lines;
  for (auto& [key, value] : Current().Lines.Entries(section)) lines.push_back(key + "=" + value);
  return lines;
}

bool TIniFile::SectionExists(std::string_view section) {
  return Current().Lines.HasSection(section);
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) {
  return Current().Lines.Value(section, key).has_value();
}

bool TIniFile::EraseSection(std::string_view section) {
  return !Current().Lines.EraseSection(section) || Save();
}

bool TIniFile::DeleteKey(std::string_view section, std::string_view key) {
  return !Current().Lines.DeleteKey(section, key) || Save();
}
