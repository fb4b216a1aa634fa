#include "platform/reports/report_text.h"

#include <QFontMetricsF>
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

void WrapParagraph(const TFont& font, const std::string& paragraph, double width, std::vector<std::string>& lines) {
  std::string line;
  for (const std::string& word : SplitAt(paragraph, ' ')) {
    const std::string joined = line.empty() ? word : line + ' ' + word;
    if (line.empty() || TextWidthPixels(font, joined) <= width) {
      line = joined;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  lines.push_back(line);
}

}  // namespace

double TextWidthPixels(const TFont& font, const std::string& text) {
  return Metrics(font).horizontalAdvance(Q(text));
}

double LineHeightPixels(const TFont& font) { return Metrics(font).height(); }

std::vector<std::string> BreakLines(const TFont& font, const std::string& text, double width, bool wrap) {
  std::string plain = text;
  std::erase(plain, '\r');
  std::vector<std::string> lines;
  for (const std::string& paragraph : SplitAt(plain, '\n')) {
    if (wrap && TextWidthPixels(font, paragraph) > width)
      WrapParagraph(font, paragraph, width, lines);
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
