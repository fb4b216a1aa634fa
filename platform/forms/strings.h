// A list of CP1252 lines that tells its control when it changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TStrings {
 public:
  int Count() const { return static_cast<int>(lines_.size()); }
  // "" outside the list.
  const std::string& operator[](int i) const;
  void Set(int i, const std::string& line);
  int Add(const std::string& line);
  void Insert(int i, const std::string& line);
  void Delete(int i);
  void Clear();
  // Case-insensitive, as the platform's lists compare; -1 when absent.
  int IndexOf(const std::string& line) const;
  void Assign(const std::vector<std::string>& lines);
  const std::vector<std::string>& Lines() const { return lines_; }
  // Each line ended by CR LF, as the platform joins them; SetText splits at
  // CR LF or LF.
  std::string Text() const;
  void SetText(const std::string& text);
  // Several changes, one notification.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  std::function<void()> OnChange;

 private:
  std::vector<std::string> lines_;
  int updating_ = 0;
  void Changed();
};
