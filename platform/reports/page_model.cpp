/*
 * Reads placed items back as text and looks them up on their page.
 */
#include "platform/reports/page_model.h"

#include <algorithm>

std::string TPlacedItem::Text() const {
  std::string text;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    // Line i - 1 decides the blank before line i: "re", "port", "x" with BrokenWords {0} read
    // "report x".
    if (i > 0 && std::find(BrokenWords.begin(), BrokenWords.end(), i - 1) == BrokenWords.end()) text += ' ';
    text += Lines[i];
  }
  return text;
}

std::string TPlacedItem::WholeText() const { return Whole.empty() ? Text() : Whole; }

std::vector<const TPlacedItem*> TReportPage::Named(const std::string& name) const {
  std::vector<const TPlacedItem*> found;
  // Points into Items, so the result holds only until that vector changes.
  for (const TPlacedItem& item : Items)
    if (item.Name == name) found.push_back(&item);
  return found;
}

std::vector<std::string> TReportPage::Texts() const {
  std::vector<std::string> texts;
  for (const TPlacedItem& item : Items)
    if (item.Kind != pkBand && item.Kind != pkShape) texts.push_back(item.Text());
  return texts;
}
