// Profile files ("[section]" and "key=value" lines) with the Windows rules:
// section and key names match without regard to case, values are trimmed
// and lose one pair of surrounding quotes, a missing file reads as empty
// and is created (with its folder) by the first write. Text is kept byte
// for byte (CP1252). Every read sees the file as it is on disk now: the
// object reloads it whenever another object or program has replaced it.
// Every write reaches the disk at once, through a temporary file renamed
// over the old one, so a failed write leaves the old file whole.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TIniFile {
 public:
  // The name is found without regard to case, Windows paths allowed.
  explicit TIniFile(std::string_view fileName);
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  const std::string& FileName() const;  // as given
  const std::string& Path() const;      // the file on disk

  // A key present with an empty value reads as "", not as the default.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue);
  // Decimal or "0x" hex; anything else gives the default.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue);
  // A number other than 0 is true; anything else gives the default.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue);

  // False when the file cannot be written; it is then left as it was.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view key, int value);
  bool WriteBool(std::string_view section, std::string_view key, bool value);

  std::vector<std::string> ReadSections();                          // names, file order
  std::vector<std::string> ReadSection(std::string_view section);   // key names
  std::vector<std::string> ReadSectionValues(std::string_view section);  // "key=value"
  bool SectionExists(std::string_view section);
  bool ValueExists(std::string_view section, std::string_view key);

  bool EraseSection(std::string_view section);
  bool DeleteKey(std::string_view section, std::string_view key);

 private:
  struct TContent;
  std::string fileName_;
  std::string path_;
  std::unique_ptr<TContent> content_;

  TContent& Current();
  bool Save();
};
