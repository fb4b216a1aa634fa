#include "platform/forms/help_viewer.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "platform/system/paths.h"

namespace {

QString PageOf(const std::string& file, int command, int data) {
  const QFileInfo help(QString::fromStdString(ResolvePath(file)));
  const QString folder = help.absolutePath();
  QString page = folder + "/" + help.completeBaseName() + ".html";
  if (command == 1) page = folder + "/" + QString::number(data) + ".html";
  if (command == 4) page = folder + "/ayuda.html";
  return QFileInfo::exists(page) ? page : folder + "/" + help.completeBaseName() + ".html";
}

}  // namespace

void ShowHelp(const std::string& file, int command, int data) {
  static QPointer<QTextBrowser> viewer;
  if (!viewer) {
    viewer = new QTextBrowser;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setOpenExternalLinks(true);
    viewer->resize(720, 560);
  }
  const QString page = PageOf(file, command, data);
  if (QFileInfo::exists(page))
    viewer->setSource(QUrl::fromLocalFile(page));
  else
    viewer->setHtml("<p>No se encuentra la ayuda.</p>");
  viewer->setWindowTitle("Ayuda");
  viewer->show();
  viewer->raise();
}
