#include "platform/reports/report_text.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <tuple>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"

namespace {

// Metrics are asked for every printed text: one per font look, and the
// last one asked at hand, since runs of texts share their font.
const QFontMetricsF& Metrics(const TFont& font) {
  using TKey = std::tuple<std::string, int, unsigned>;
  static std::map<TKey, std::unique_ptr<QFontMetricsF>> cache;
  static TFont last;
  static const QFontMetricsF* lastMetrics = nullptr;
  if (lastMetrics && last.Name() == font.Name() && last.Height() == font.Height() && last.Style() == font.Style())
    return *lastMetrics;
  InitApplication();
  auto& slot = cache[TKey{font.Name(), font.Height(), font.Style()}];
  if (!slot) slot = std::make_unique<QFontMetricsF>(ToQFont(font));
  last = font;
  lastMetrics = slot.get();
  return *slot;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// Where a word too long for its line breaks best within the start that
// fits: after the last dot, slash or hyphen, or before the last capital
// that follows a small letter ("H.Disp.|Exteriores", "Nivel|ConFlex"),
// as long as the line stays at least half full; else where it is full.
std::size_t WordBreak(const std::string& head) {
  for (std::size_t i = head.size(); i-- > std::max<std::size_t>(1, head.size() / 2);) {
    const auto c = static_cast<unsigned char>(head[i]);
    const auto before = static_cast<unsigned char>(head[i - 1]);
    if (before == '.' || before == '/' || before == '-') return i;
    if (std::isupper(c) && std::islower(before)) return i;
  }
  return head.size();
}

void WrapParagraph(const TFont& font, const std::string& paragraph, double width, std::vector<std::string>& lines,
                   std::vector<std::size_t>* brokenWords) {
  std::string line;
  for (const std::string& word : SplitAt(paragraph, ' ')) {
    const std::string joined = line.empty() ? word : line + ' ' + word;
    if (TextWidthPixels(font, joined) <= width) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line = word;
    while (line.size() > 1 && TextWidthPixels(font, line) > width) {
      std::string head = CutToWidth(font, line, width);
      head = head.empty() ? line.substr(0, 1) : head.substr(0, WordBreak(head));
      if (brokenWords) brokenWords->push_back(lines.size());
      lines.push_back(head);
      line.erase(0, head.size());
    }
  }
  lines.push_back(line);
}

}  // namespace

double TextWidthPixels(const TFont& font, const std::string& text) {
  return Metrics(font).horizontalAdvance(Q(text));
}

double LineHeightPixels(const TFont& font) { return Metrics(font).height(); }

std::vector<std::string> BreakLines(const TFont& font, const std::string& text, double width, bool wrap,
                                    std::vector<std::size_t>* brokenWords) {
  std::string plain = text;
  std::erase(plain, '\r');
  std::vector<std::string> lines;
  for (const std::string& paragraph : SplitAt(plain, '\n')) {
    if (wrap && TextWidthPixels(font, paragraph) > width)
      WrapParagraph(font, paragraph, width, lines, brokenWords);
    else
      lines.push_back(paragraph);
  }
  return lines;
}

std::string CutToWidth(const TFont& font, const std::string& text, double width) {
  if (TextWidthPixels(font, text) <= width) return text;
  std::size_t low = 0, high = text.size();
  while (low < high) {
    const std::size_t mid = (low + high + 1) / 2;
    if (TextWidthPixels(font, text.substr(0, mid)) <= width)
      low = mid;
    else
      high = mid - 1;
  }
  return text.substr(0, low);
}
