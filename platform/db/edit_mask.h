// Input masks in the picture notation of the data-entry grids: '#' a
// digit, '?' a letter, '&' a letter, '~' a letter, '@' and '!' any
// character, ';' takes the next character literally, '[a,b]' an optional
// choice, '{a,b}' a required choice, '*n' up to n repetitions of what
// follows ('*' alone: any number), anything else itself. Texts are CP1252
// bytes ("*3[#,\xBD]" accepts up to three digits or half signs).
#pragma once

#include <memory>
#include <string>
#include <string_view>

class TEditMask {
 public:
  // Raises EDatabaseError for a mask with unbalanced brackets or braces.
  explicit TEditMask(std::string_view mask);
  ~TEditMask();
  TEditMask(TEditMask&&) noexcept;
  TEditMask& operator=(TEditMask&&) noexcept;

  // True when the whole text matches (the empty text always does).
  bool Accepts(std::string_view text) const;

  struct TItem;

 private:
  std::unique_ptr<TItem> root_;
};
