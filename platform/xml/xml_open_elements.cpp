/*
 * Scans the text once for '<' and keeps a stack of element names, pushed by start tags and popped
 * by end tags and self-closing ones, so that what is left on the stack is the answer.
 */
#include "platform/xml/xml_open_elements.h"

namespace {

constexpr std::size_t None = std::string_view::npos;

// Past the '>' of the start tag at pos (quoted values may hold one); None
// when the text ends inside the tag.
std::size_t StartTagEnd(std::string_view text, std::size_t pos) {
  char quote = 0;
  for (std::size_t i = pos + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return None;
}

}  // namespace

std::vector<std::string> XmlOpenElementsAtEnd(std::string_view text) {
  std::vector<std::string> open;
  std::size_t pos = 0;
  const auto skipPast = [&](std::string_view end) {
    pos = text.find(end, pos);
    if (pos != None) pos += end.size();
  };
  while ((pos = text.find('<', pos)) != None) {
    const std::string_view at = text.substr(pos);
    if (at.starts_with("<!--")) {
      skipPast("-->");
    } else if (at.starts_with("<![CDATA[")) {
      skipPast("]]>");
    } else if (at.starts_with("<?")) {
      skipPast("?>");
    } else if (at.starts_with("<!")) {
      skipPast(">");
    } else if (at.starts_with("</")) {
      skipPast(">");
      if (pos != None && !open.empty()) open.pop_back();
    } else {
      // Pushed before the tag's end is sought, so that a cut start tag still counts as open. With
      // no delimiter after the name, substr takes all the rest.
      open.emplace_back(at.substr(1, at.find_first_of(" \t\r\n/>", 1) - 1));
      pos = StartTagEnd(text, pos);
      // pos is one past the '>', so pos - 2 is the character before it: for "<a/>" pos is 4 and
      // text[2] is the '/'.
      if (pos != None && text[pos - 2] == '/') open.pop_back();
    }
  }
  return open;
}
