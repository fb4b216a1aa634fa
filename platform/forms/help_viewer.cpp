#include "platform/forms/help_viewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/form.h"
#include "platform/system/help_pages.h"

namespace {

// Escape closes the help, as it closes a dialog.
class THelpBrowser : public QTextBrowser {
 public:
  explicit THelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QTextBrowser::keyPressEvent(event);
  }
};

// The window that asked: a modal dialog blocks every window but its own
// children, so the viewer belongs to it and opens in front of it.
QWidget* Asker() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  TForm* form = Screen ? Screen->ActiveForm() : nullptr;
  return form ? TBackend::Widget(form)->window() : nullptr;
}

QTextBrowser* ViewerFor(QWidget* asker) {
  static QPointer<QTextBrowser> viewer;
  if (viewer && viewer->parentWidget() != asker) {
    viewer->close();
    viewer = nullptr;
  }
  if (!viewer) {
    viewer = new THelpBrowser(asker);
    // A dialog of the window that asked, with a window's frame: the window
    // manager keeps it above that window, also above one kept on top.
    viewer->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setOpenExternalLinks(true);
    viewer->resize(720, 560);
  }
  return viewer;
}

}  // namespace

void ShowHelp(const std::string& file, int command, int data) {
  QTextBrowser* viewer = ViewerFor(Asker());
  std::string page = HelpPagePath(file, command, data);
  if (page.empty()) page = HelpPagePath(file, 3, 0);  // the contents lead on
  if (page.empty())
    viewer->setHtml("<p>No se encuentra la ayuda.</p>");
  else
    viewer->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
  viewer->setWindowTitle("Ayuda");
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}
