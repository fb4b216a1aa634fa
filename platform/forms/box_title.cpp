#include "platform/forms/box_title.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace {

// Room the window manager takes in the title bar: its icon, its buttons
// and margins.
constexpr int TitleBarRoom = 180;

}  // namespace

void KeepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // Title bars use a larger, bold font than the program's own.
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPixelSize(std::max(14, font.pixelSize()));
  const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + TitleBarRoom;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}
