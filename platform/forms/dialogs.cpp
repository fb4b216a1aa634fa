/*
 * Shows the common dialogs through Qt, or answers them from a script. Each dialog call first asks
 * Scripted, which records the kind and, in scripted mode, takes the next answer from one shared
 * queue, so answers must be queued in the order the dialogs come up. Otherwise a modal Qt dialog
 * opens over the opener's window. The caller's value is written only on acceptance, so cancelling
 * leaves it as it was.
 */
#include "platform/forms/dialogs.h"

#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <memory>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/file_dialog_texts.h"
#include "platform/forms/form.h"
#include "platform/forms/window_stacking.h"
#include "platform/system/paths.h"

std::deque<TDialogAnswer> DialogAnswers;
std::vector<std::string> DialogsShown;

namespace {

// The scripted answer when scripted (Cancel when none is left), or null
// when a person answers.
bool Scripted(const char* kind, TDialogAnswer& answer) {
  // The Application object has to exist before its Scripted flag is read.
  InitApplication();
  // Recorded ahead of the test, so dialogs a person answers are listed too.
  DialogsShown.push_back(kind);
  if (!Application->Scripted) return false;
  if (DialogAnswers.empty()) {
    answer.Ok = false;
  } else {
    answer = DialogAnswers.front();
    DialogAnswers.pop_front();
  }
  return true;
}

// "Desc|*.dat|All|*.*" -> "Desc (*.dat);;All (*.*)".
QString QtFilter(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  // Parts are read in pairs, and a last description without a pattern is dropped. Qt separates
  // patterns by spaces, so "Images|*.bmp;*.jpg" becomes "Images (*.bmp *.jpg)".
  for (int i = 0; i + 1 < parts.size(); i += 2)
    out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  return out.join(";;");
}

// A file name with its folder opens the dialog in that folder; a bare name
// is proposed in InitialDir. (A folder given twice names no folder, and
// the dialog would fall back on the last one it showed.)
QString StartPath(const TFileDialog& d) {
  if (d.FileName.empty()) return QString::fromStdString(ToLinuxPath(d.InitialDir));
  const TPathParts parts = SplitPath(d.FileName);
  // A name with a drive or folder settles the place by itself, and InitialDir is not used.
  if (!parts.Drive.empty() || !parts.Folder.empty()) return QString::fromStdString(ToLinuxPath(d.FileName));
  return QString::fromStdString(ToLinuxPath(d.InitialDir)) + "/" + Q(d.FileName);
}

// The dialog as Execute shows it.
std::unique_ptr<QFileDialog> BuildFileDialog(const TFileDialog& d, bool saving) {
  auto dialog = std::make_unique<QFileDialog>(OpenerWindow(), Q(d.Title), StartPath(d), QtFilter(d.Filter));
  dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A file to save may not exist yet, while one to open must.
  dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt adds this suffix only to a name typed without one.
  if (!d.DefaultExt.empty()) dialog->setDefaultSuffix(Q(d.DefaultExt));
  SpeakStandardLanguage(*dialog);
  KeepAboveOpener(dialog.get());
  return dialog;
}

}  // namespace

std::string TFileDialog::ShownTitle() const {
  // The dialog is built but never run, and it is gone at the end of the statement, so the title is
  // returned as a string of its own.
  return FromQ(BuildFileDialog(*this, Saving())->windowTitle());
}

std::vector<std::vector<std::string>> TFileDialog::ShownRows() const {
  return ShownFileRows(*BuildFileDialog(*this, Saving()));
}

std::string TFileDialog::ShownFolder() const {
  return FromQ(BuildFileDialog(*this, Saving())->directory().absolutePath());
}

bool TFileDialog::Execute() {
  TDialogAnswer answer;
  if (Scripted(Saving() ? "TSaveDialog" : "TOpenDialog", answer)) {
    // The scripted text is taken as it stands: no default extension is added and no file is looked
    // for.
    if (answer.Ok) FileName = answer.Text;
    return answer.Ok;
  }
  const std::unique_ptr<QFileDialog> dialog = BuildFileDialog(*this, Saving());
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return false;
  FileName = FromQ(dialog->selectedFiles().first());
  return true;
}

bool TFontDialog::Execute() {
  TDialogAnswer answer;
  if (Scripted("TFontDialog", answer)) {
    if (answer.Ok) Font.Assign(answer.Font);
    return answer.Ok;
  }
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, ToQFont(Font), OpenerWindow());
  if (!ok) return false;
  Font.SetName(FromQ(chosen.family()));
  // Qt gives a pixel size of -1 for a font set in points. Points are then turned into pixels at 96
  // to the inch: 12 becomes 16, and 10 becomes 13 because the division drops the rest.
  Font.SetHeight(chosen.pixelSize() > 0 ? chosen.pixelSize() : chosen.pointSize() * 96 / 72);
  Font.SetStyle((chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
                (chosen.underline() ? fsUnderline : 0) | (chosen.strikeOut() ? fsStrikeOut : 0));
  return true;
}

bool TColorDialog::Execute() {
  TDialogAnswer answer;
  if (Scripted("TColorDialog", answer)) {
    if (answer.Ok) Color = answer.Color;
    return answer.Ok;
  }
  const QColor chosen = QColorDialog::getColor(ToQColor(Color), OpenerWindow());
  // Qt reports a cancelled choice as an invalid color.
  if (!chosen.isValid()) return false;
  Color = FromQColor(chosen);
  return true;
}

bool SelectFolder(const std::string& caption, std::string& folder) {
  TDialogAnswer answer;
  if (Scripted("SelectFolder", answer)) {
    if (answer.Ok) folder = answer.Text;
    return answer.Ok;
  }
  QFileDialog dialog(OpenerWindow(), Q(caption), QString::fromStdString(ToLinuxPath(folder)));
  dialog.setFileMode(QFileDialog::Directory);
  // Qt heeds this option only in Directory mode, which is set just before.
  dialog.setOption(QFileDialog::ShowDirsOnly);
  SpeakStandardLanguage(dialog);
  KeepAboveOpener(&dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  folder = FromQ(dialog.selectedFiles().first());
  return true;
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  TDialogAnswer answer;
  if (Scripted("InputQuery", answer)) {
    if (answer.Ok) value = answer.Text;
    return answer.Ok;
  }
  bool ok = false;
  const QString text =
      QInputDialog::getText(OpenerWindow(), Q(caption), Q(prompt), QLineEdit::Normal, Q(value), &ok);
  // The flag, not the text, tells a cancel, so an empty text can be a real answer.
  if (ok) value = FromQ(text);
  return ok;
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText) {
  std::string value = defaultText;
  // Going through InputQuery means a script sees this box under that kind. A caller cannot tell a
  // cancel from the default being accepted.
  return InputQuery(caption, prompt, value) ? value : defaultText;
}

void SetClipboardText(const std::string& text) {
  // Qt's clipboard needs the application object first. Scripted mode makes no difference here: the
  // system clipboard is used.
  InitApplication();
  QGuiApplication::clipboard()->setText(Q(text));
}

std::string ClipboardText() {
  InitApplication();
  return FromQ(QGuiApplication::clipboard()->text());
}
