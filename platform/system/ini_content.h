// The lines of a profile file and the edits on them, apart from the disk.
// Lines that are not sections or entries (comments, blanks, stray text)
// are kept as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class TIniContent {
 public:
  void Parse(std::string_view text);  // "\n" or "\r\n" line ends
  std::string Text() const;           // "\r\n" line ends

  bool HasSection(std::string_view section) const;
  // The value of the key in the first section of that name; nullopt when
  // there is none.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  std::vector<std::string> SectionNames() const;  // each name once, first spelling
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

  // Each returns whether the lines changed.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  bool EraseSection(std::string_view section);
  bool DeleteKey(std::string_view section, std::string_view key);

 private:
  struct TSection {
    std::string Name;
    std::size_t Header;  // line of "[name]"
    std::size_t End;     // line after the section's last line
  };

  std::vector<std::string> lines_;
  std::vector<TSection> sections_;
  // Per section, the first line of each key (folded), made on the first
  // read after a change: a language file is read key by key.
  mutable std::vector<std::unordered_map<std::string, std::size_t>> keyLines_;

  void Index();
  const TSection* Find(std::string_view section) const;
  std::vector<std::size_t> KeyLines(const TSection& section, std::string_view key) const;
};
