/*
 * Looks up icons by name in Qt's current theme, for bitmaps and the application's window icon.
 * UseIconTheme sets the search paths and theme name the other functions read, so it has to run
 * before them.
 */
#include "platform/forms/icon_theme.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QStandardPaths>

#include "platform/forms/backend.h"
#include "platform/forms/graphics.h"

namespace {

constexpr const char* ThemeName = "breeze";

}  // namespace

// Qt's generic platforms know no icon folders of their own: the folders
// of the desktop's data folders ($XDG_DATA_HOME and $XDG_DATA_DIRS).
void UseIconTheme() {
  QStringList folders = QIcon::themeSearchPaths();
  // Added after Qt's own paths, which keep their precedence; the check stops a repeated call from
  // adding duplicates.
  for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    if (!folders.contains(data + "/icons")) folders << data + "/icons";
  QIcon::setThemeSearchPaths(folders);
  QIcon::setThemeName(ThemeName);
}

bool IconThemeInstalled() {
  for (const QString& folder : QIcon::themeSearchPaths())
    if (QFileInfo::exists(folder + "/" + ThemeName + "/index.theme")) return true;
  return false;
}

bool LoadThemeIcon(const std::string& name, int size, TBitmap& bitmap) {
  if (!QIcon::hasThemeIcon(QString::fromStdString(name))) return false;
  const QPixmap pixmap = QIcon::fromTheme(QString::fromStdString(name)).pixmap(size, size);
  if (pixmap.isNull()) return false;
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Qt may return a pixmap smaller than asked, so it is centred on the transparent square: a
  // 16-pixel icon asked for at 24 lands at offset (24 - 16) / 2 = 4.
  painter.drawPixmap((size - pixmap.width()) / 2, (size - pixmap.height()) / 2, pixmap);
  painter.end();
  bitmap.Impl().image = image;
  return true;
}

bool SetApplicationIcon(const std::string& name) {
  if (!QIcon::hasThemeIcon(QString::fromStdString(name))) return false;
  QApplication::setWindowIcon(QIcon::fromTheme(QString::fromStdString(name)));
  return true;
}

bool HasApplicationIcon() { return !QApplication::windowIcon().isNull(); }
