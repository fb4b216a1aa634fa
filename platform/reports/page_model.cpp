#include "platform/reports/page_model.h"

std::string TPlacedItem::Text() const {
  std::string text;
  for (const std::string& line : Lines) {
    if (!text.empty()) text += ' ';
    text += line;
  }
  return text;
}

std::vector<const TPlacedItem*> TReportPage::Named(const std::string& name) const {
  std::vector<const TPlacedItem*> found;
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
