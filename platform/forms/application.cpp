#include "platform/forms/application.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <clocale>

#include "platform/core/abort.h"
#include "platform/core/message_box.h"
#include "platform/forms/backend.h"
#include "platform/forms/box_title.h"
#include "platform/forms/form.h"
#include "platform/forms/help_viewer.h"
#include "platform/forms/icon_theme.h"
#include "platform/forms/input_count.h"
#include "platform/forms/keyboard.h"
#include "platform/forms/process_script.h"
#include "platform/forms/standard_language.h"
#include "platform/forms/timer.h"
#include "platform/forms/window_stacking.h"
#include "platform/text/cp1252.h"

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {

// The widget that takes the keys: the focused one, or the active window
// when nothing has the focus.
bool TakesKeys(QObject* watched) {
  if (QWidget* focus = QApplication::focusWidget()) return watched == focus;
  const auto* widget = qobject_cast<QWidget*>(watched);
  return widget && widget->isWindow();
}

// Alt+a letter that a control of the window or its menu bar underlines is
// ours, not a shortcut of Qt's (which would go to one of the widgets
// underlining it, by turns): the key press comes on to us.
bool ClaimMnemonic(TWinControl* control, QKeyEvent* key) {
  if ((key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != Qt::AltModifier) return false;
  const int letter = VirtualKeyOf(key->key());
  TForm* form = control->ParentForm();
  if (!form || letter < '0' || letter > 'Z' || !TakesMnemonic(*form, control, static_cast<char>(letter))) return false;
  key->accept();
  return true;
}

// Qt moves the focus to what a press is on just before the press reaches
// it. When the control being left kept the focus (a value refused) during
// this press, the press is given up and reaches nothing: no check box
// flips, no button clicks, no cell is entered, no pop-up menu shows.
bool PressGivenUp(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  const TControl* control = widget && event->spontaneous() ? ControlOfWidget(widget) : nullptr;
  const TForm* form = control ? control->ParentForm() : nullptr;
  return form && form->FocusRefusedAt() == UserInputCount();
}

// The form of the control hears of the user's key or press first.
void TellForm(const TControl* at) {
  if (TForm* form = at ? at->ParentForm() : nullptr) form->UserInput(at);
}

// The form may give up the user's key or press: it reaches nothing.
bool InputRefused(const TControl* at) {
  const TForm* form = at ? at->ParentForm() : nullptr;
  return form && form->OnRefuseInput && form->OnRefuseInput();
}

// The control a press on the window lands on, or null. A docked form
// may have a window of its own inside its top window's.
const TControl* ControlPressed(const QObject* watched, const QMouseEvent& press) {
  const auto* window = static_cast<const QWindow*>(watched);
  const QPoint global = window->mapToGlobal(press.position().toPoint());
  for (QWidget* top : QApplication::topLevelWidgets()) {
    const QWindow* own = top->windowHandle();
    const QWindow* w = window;
    while (w && w != own) w = w->parent();
    if (!own || !w) continue;
    QWidget* under = top->childAt(top->mapFromGlobal(global));
    for (QWidget* c = under ? under : top; c; c = c->isWindow() ? nullptr : c->parentWidget())
      if (const TControl* control = ControlOfWidget(c)) return control;
  }
  return nullptr;
}

// The character is more than the box holds: a full one-line edit, or a
// number box that makes no number of it (a figure past its maximum).
bool PastItsLength(QObject* watched, const QString& typed) {
  QLineEdit* edit = qobject_cast<QLineEdit*>(watched);
  if (auto* combo = qobject_cast<QComboBox*>(watched)) edit = combo->lineEdit();
  if (edit)
    return !edit->isReadOnly() && !edit->hasSelectedText() && edit->text().size() >= edit->maxLength();
  auto* spin = qobject_cast<QAbstractSpinBox*>(watched);
  QLineEdit* line = spin ? spin->findChild<QLineEdit*>() : nullptr;
  if (!line || spin->isReadOnly()) return false;
  QString text = line->text();
  int at = line->cursorPosition();
  if (line->hasSelectedText()) {
    at = line->selectionStart();
    text.remove(at, line->selectedText().size());
  }
  text.insert(at, typed);
  at += static_cast<int>(typed.size());
  return spin->validate(text, at) == QValidator::Invalid;
}

// Real typing reaches our controls here, before the widget sees the key.
// A mouse press reaches the window first, before Qt moves the focus.
class TKeyFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::KeyPress;
    if (watched->isWindowType() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
      CountUserInput();
      const TControl* pressed = ControlPressed(watched, *static_cast<QMouseEvent*>(event));
      TellForm(pressed);
      if (InputRefused(pressed)) return true;
    }
    if (PressGivenUp(watched, event)) return true;
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if ((!press && !shortcut && event->type() != QEvent::KeyRelease) || !TakesKeys(watched)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* control = dynamic_cast<TWinControl*>(ControlOfWidget(static_cast<QWidget*>(watched)));
    if (!control) return false;
    if (press || shortcut) TellForm(control);
    if (shortcut) return ClaimMnemonic(control, key);
    if (press) CountUserInput();
    if (InputRefused(control)) return true;
    if (!press) {
      if (!key->isAutoRepeat()) DispatchKeyUp(control, VirtualKeyOf(key->key()), ShiftOf(key->modifiers()));
      return false;
    }
    const std::string text = FromQ(key->text());
    const char character = text.size() == 1 && static_cast<unsigned char>(text[0]) >= 32
                               ? text[0]
                               : (key->key() == Qt::Key_Backspace ? '\b' : 0);
    if (DispatchKey(control, VirtualKeyOf(key->key()), ShiftOf(key->modifiers()), character)) return true;
    // A key the box drops is told, as the platform's boxes do.
    const QString typed = key->text();
    if (typed.size() == 1 && typed[0].isPrint() && PastItsLength(watched, typed)) MessageBeep(0);
    return false;
  }
};

int DefaultAnswer(int flags) {
  const int buttons = flags & MB_BUTTONMASK;
  return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

void BuildBox(QMessageBox& box, const std::string& text, const std::string& caption, int flags) {
  box.setWindowTitle(Q(caption));
  box.setText(Q(text));
  switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  switch (flags & MB_BUTTONMASK) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNOCANCEL:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
  }
  KeepTitleWhole(box);
}

int RealMessageBox(const std::string& text, const std::string& caption, int flags) {
  QMessageBox box;
  BuildBox(box, text, caption, flags);
  KeepAboveOpener(&box);
  switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return (flags & MB_BUTTONMASK) == MB_YESNO ? IDNO : IDOK;
  }
}

}  // namespace

void InitApplication() {
  if (Application) return;
  if (!QApplication::instance()) {
    static int argc = 1;
    static char name[] = "Mirtal";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // Qt adopts the user's locale; numbers written by the program must
    // keep the decimal point whatever it is.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont font("Arial");
    font.setPixelSize(11);
    QApplication::setFont(font);
    SetStandardLanguage("Castellano");
    UseIconTheme();
  }
  QApplication::instance()->installEventFilter(new TKeyFilter);
  Screen = new TScreen;
  Application = new TApplication;
  LoadProcessScript();
}

TApplication::TApplication() : TComponent(nullptr) {
  // Timers and idle work also run while Qt waits in its own loops.
  auto* ticker = new QTimer(QApplication::instance());
  QObject::connect(ticker, &QTimer::timeout, [] { ServiceTimers(); });
  ticker->start(20);
}

TApplication::~TApplication() = default;

void TApplication::Run() {
  while (!terminated_ && mainForm_) {
    QApplication::processEvents(QEventLoop::AllEvents);
    ServiceTimers();
    Idle();
    if (terminated_) break;
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void TApplication::Terminate() { terminated_ = true; }

void TApplication::ProcessMessages() {
  QApplication::processEvents(QEventLoop::AllEvents);
  ServiceTimers();
  FreeReleased();
  if (OnProcessMessages) Dispatch(OnProcessMessages);
}

void TApplication::Idle() {
  FreeReleased();
  if (!OnIdle) return;
  bool done = true;
  Dispatch([&] { OnIdle(this, done); });
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  MessageBoxes.push_back({text, caption, flags});
  RecordScriptedBox(MessageBoxes.back());
  if (!Scripted) return RealMessageBox(text, caption, flags);
  if (MessageBoxAnswers.empty()) return DefaultAnswer(flags);
  const int answer = MessageBoxAnswers.front();
  MessageBoxAnswers.pop_front();
  return answer;
}

std::vector<std::string> TApplication::ButtonCaptions(int flags) const {
  QMessageBox box;
  BuildBox(box, "", "", flags);
  std::vector<std::string> captions;
  for (const QAbstractButton* button : box.buttons()) captions.push_back(FromQ(button->text()));
  return captions;
}

void TApplication::ShowException(const std::exception& error) {
  if (OnException) return OnException(error);
  MessageBox(SourceText(error.what()), Title, MB_OK | MB_ICONSTOP);
}

void TApplication::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  if (OnHint) Dispatch([this] { OnHint(this); });
}

bool TApplication::HelpCommand(int command, int data) {
  HelpCalls.push_back({HelpFile, command, data});
  if (!Scripted) ShowHelp(HelpFile, command, data);
  return true;
}

void TApplication::ClearScript() {
  MessageBoxAnswers.clear();
  MessageBoxes.clear();
  OnModalShow = nullptr;
  ModalForms.clear();
  OnProcessMessages = nullptr;
  HelpCalls.clear();
  Beeps = 0;
}

void TApplication::FormCreated(TForm* form) {
  if (!mainForm_) {
    mainForm_ = form;
    terminated_ = false;
  }
  Screen->AddForm(form);
}

void TApplication::FormDestroyed(TForm* form) {
  if (mainForm_ == form) mainForm_ = nullptr;
  released_.erase(std::remove(released_.begin(), released_.end(), form), released_.end());
  Screen->RemoveForm(form);
}

void TApplication::Release(TForm* form) {
  if (std::find(released_.begin(), released_.end(), form) == released_.end())
    released_.push_back(form);
}

void TApplication::FreeReleased() {
  while (!released_.empty()) {
    TForm* form = released_.back();
    released_.pop_back();
    delete form;
  }
}

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  if (cursor_ != crDefault) QApplication::restoreOverrideCursor();
  cursor_ = cursor;
  if (cursor == crHourGlass) QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (cursor != crDefault) QApplication::setOverrideCursor(Qt::ArrowCursor);
}

int TScreen::Width() const {
  QScreen* s = QApplication::primaryScreen();
  return s ? s->geometry().width() : 1024;
}

int TScreen::Height() const {
  QScreen* s = QApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

TForm* TScreen::Forms(int i) const { return i >= 0 && i < FormCount() ? forms_[i] : nullptr; }

void TScreen::AddForm(TForm* form) { forms_.push_back(form); }

void TScreen::RemoveForm(TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  if (activeForm_ == form) activeForm_ = nullptr;
}

bool Dispatch(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const EAbort&) {
  } catch (const std::exception& error) {
    if (Application) Application->ShowException(error);
  } catch (...) {
    if (Application) Application->MessageBox("Error", Application->Title, MB_OK | MB_ICONSTOP);
  }
  return false;
}

namespace {

// F1: the help of the control's context, else of the nearest parent's
// (the form's at last).
bool ShowControlHelp(const TControl* control) {
  for (; control; control = control->Parent())
    if (control->HelpContext) return Application->HelpContext(control->HelpContext);
  return false;
}

// Alt+F4 asks the window to close as its close box does, with a window
// manager or without one.
bool IsCloseKey(int key, TShiftState shift) {
  return key == VK_F4 && (shift & (ssShift | ssCtrl | ssAlt)) == ssAlt;
}

bool KeyDownStage(TWinControl* target, TForm* form, int& key, TShiftState shift) {
  if (key == 0) return false;  // a character without a key code
  if (form && form->KeyPreview && form != target) {
    form->KeyDown(key, shift);
    if (key == 0) return true;
  }
  if (form && form->IsShortCut(key, shift, target)) return true;
  target->KeyDown(key, shift);
  if (key == 0) return true;
  if (form && NavigationKey(*form, target, key, shift)) return true;
  if (key == VK_F1 && shift == 0) return ShowControlHelp(target);
  if (form && IsCloseKey(key, shift)) {
    form->Close();
    return true;
  }
  return form && (key == VK_RETURN || key == VK_ESCAPE) && !(shift & (ssCtrl | ssAlt)) &&
         form->DialogKey(key, target);
}

// Alt without Ctrl makes a chord, never text: the platform types nothing
// for it. AltGr, which comes with Ctrl (or with no Alt at all), types.
bool AltChord(TShiftState shift) { return (shift & (ssAlt | ssCtrl)) == ssAlt; }

bool KeyPressStage(TWinControl* target, TForm* form, char character) {
  char key = character;
  if (form && form->KeyPreview && form != target) form->KeyPress(key);
  if (key != 0) target->KeyPress(key);
  if (key == character) return false;
  if (key != 0) target->InsertCharacter(key);
  return true;
}

}  // namespace

void DispatchKeyUp(TWinControl* target, int key, TShiftState shift) {
  if (target && key != 0) Dispatch([&] { target->KeyUp(key, shift); });
}

void DispatchMouse(TControl* target, TMouseAction action, int x, int y, TMouseButton button,
                   TShiftState shift) {
  if (!target || (action != maMove && !target->Usable())) return;
  Dispatch([&] {
    switch (action) {
      case maDown: return TBackend::MouseDown(target, button, shift, x, y);
      case maMove: return TBackend::MouseMove(target, shift, x, y);
      case maUp: return TBackend::MouseUp(target, button, shift, x, y);
      case maDblClick: return TBackend::DblClick(target);
    }
  });
}

bool DispatchKey(TWinControl* target, int key, TShiftState shift, char character) {
  if (!target) return false;
  bool used = false;
  Dispatch([&] {
    TForm* form = target->ParentForm();
    used = KeyDownStage(target, form, key, shift) ||
           (character != 0 && !AltChord(shift) && KeyPressStage(target, form, character));
  });
  // The character of a chord is used up: no widget types it either.
  return used || (character != 0 && AltChord(shift));
}

void MessageBeep(unsigned) {
  InitApplication();
  ++Application->Beeps;
  if (!Application->Scripted) QApplication::beep();
}
