#include "platform/forms/file_dialog_texts.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTimer>
#include <QTreeView>

#include "platform/forms/backend.h"
#include "platform/forms/standard_language.h"

namespace {

enum TFileColumn { fcName, fcSize, fcType, fcDate };

// Qt's translation of a word of its file dialogs: under their present
// source, else under the one before.
QString Translated(const char* text) {
  const QString now = QCoreApplication::translate("QAbstractFileIconProvider", text, "All other platforms");
  return now != text ? now : QCoreApplication::translate("QFileDialog", text);
}

QLocale LanguageLocale() { return QLocale(QString::fromStdString(StandardLanguageCode())); }

// The language's short date with the whole year, and its short time.
QString DateFormat(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  if (!format.contains("yyyy")) format.replace("yy", "yyyy");
  return format + " " + locale.timeFormat(QLocale::ShortFormat);
}

// A folder, a drive or a file named by its extension ("Archivo DAT"),
// whatever the system's own language.
class TFileTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return Translated("Drive");
    if (info.isDir()) return Translated("Folder");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? Translated("File") : Translated("%1 File").arg(suffix.toUpper());
  }
};

// Sizes and dates written in the language.
class TFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    const int column = index.column();
    if (role != Qt::DisplayRole || !files || (column != fcSize && column != fcDate))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale locale = LanguageLocale();
    if (column == fcDate) return locale.toString(files->lastModified(source), DateFormat(locale));
    if (files->isDir(source)) return QString();
    return locale.formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
  }
};

// Room around a text in a column of the view.
int TextMargin(const QTreeView& tree) {
  return 2 * (tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1);
}

// The size, type and date columns at least as wide as the widest text of
// the folder read: never cut.
void FitColumns(QTreeView& tree) {
  const QModelIndex root = tree.rootIndex();
  const int margin = TextMargin(tree) + 6;
  for (const int column : {fcSize, fcType, fcDate}) {
    int widest = 0;
    for (int row = 0; row < tree.model()->rowCount(root); ++row)
      widest = std::max(widest, tree.fontMetrics().horizontalAdvance(tree.model()->index(row, column, root).data().toString()));
    if (widest + margin > tree.header()->sectionSize(column)) tree.header()->resizeSection(column, widest + margin);
  }
}

}  // namespace

void SpeakStandardLanguage(QFileDialog& dialog) {
  static TFileTypes types;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&types);
  dialog.setProxyModel(new TFileColumns(&dialog));
  auto* tree = dialog.findChild<QTreeView*>("treeView");
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (tree && files) QObject::connect(files, &QFileSystemModel::directoryLoaded, tree, [tree] { FitColumns(*tree); });
}

std::vector<std::vector<std::string>> ShownFileRows(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  auto* tree = dialog.findChild<QTreeView*>("treeView");
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (!tree || !files) return {};
  const QString folder = dialog.directory().absolutePath();
  QEventLoop loop;
  QObject::connect(files, &QFileSystemModel::directoryLoaded, &loop, [&](const QString& path) {
    if (path == folder) loop.quit();
  });
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a folder never read ends the wait
  loop.exec();
  QCoreApplication::processEvents();
  const int margin = TextMargin(*tree);
  std::vector<std::vector<std::string>> rows;
  const QModelIndex root = tree->rootIndex();
  for (int r = 0; r < tree->model()->rowCount(root); ++r) {
    rows.emplace_back();
    for (int c = fcName; c <= fcDate; ++c) {
      const QString text = tree->model()->index(r, c, root).data().toString();
      const int room = tree->header()->sectionSize(c) - margin;
      rows.back().push_back(FromQ(tree->fontMetrics().elidedText(text, Qt::ElideRight, room)));
    }
  }
  return rows;
}
