/*
 * Drives forms with Qt key, mouse and wheel events and reads back what their widgets show. A mouse
 * action turns a control and a point in it into a window and a point there, making that window
 * active first; a key goes to whichever window has the focus, so the right one must be active
 * beforehand. A control with no widget or not on show throws std::logic_error, while a grid cell
 * or tab with an empty rectangle only gives false. Several calls handle pending events before
 * returning, so handlers may have run by then.
 */
#include "platform/forms/real_input/real_input.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/forms/backend.h"
#include "platform/forms/form.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/std_controls.h"
#include "platform/text/cp1252.h"

namespace {

Qt::KeyboardModifiers ModifiersOf(TShiftState shift) {
  Qt::KeyboardModifiers modifiers;
  if (shift & ssShift) modifiers |= Qt::ShiftModifier;
  if (shift & ssCtrl) modifiers |= Qt::ControlModifier;
  if (shift & ssAlt) modifiers |= Qt::AltModifier;
  return modifiers;
}

Qt::MouseButton QtButtonOf(TMouseButton button) {
  if (button == mbRight) return Qt::RightButton;
  if (button == mbMiddle) return Qt::MiddleButton;
  return Qt::LeftButton;
}

QWidget* WidgetOf(const TControl& control) {
  QWidget* widget = TBackend::Widget(&control);
  if (!widget) throw std::logic_error("RealInput: " + control.Name + " has no widget");
  return widget;
}

// The window becomes the active one, as a window manager makes it.
void Activate(QWidget* top) {
  if (!top->isVisible()) top->show();
  if (QGuiApplication::focusWindow() == top->windowHandle()) return;
  // Activation is only a request, so events are handled at once to let the focus arrive before the
  // next input is sent.
  top->activateWindow();
  QApplication::processEvents();
}

struct TTarget {
  QWindow* window;
  QPoint at;
};

TTarget TargetOf(const TControl& control, int x, int y) {
  QWidget* widget = WidgetOf(control);
  // Tested before Activate, which would itself show a hidden window and so hide the mistake.
  if (!widget->isVisible()) throw std::logic_error("RealInput: " + control.Name + " is not on show");
  QWidget* top = widget->window();
  Activate(top);
  // The handle is read after Activate, when the window has been shown and has one. The point is
  // moved from the widget's coordinates to the window's.
  return {top->windowHandle(), widget->mapTo(top, QPoint(x, y))};
}

void Mouse(QTest::MouseAction action, const TControl& control, int x, int y, TShiftState shift,
           TMouseButton button) {
  const TTarget target = TargetOf(control, x, y);
  // A move carries no button, whatever the caller passed.
  QTest::mouseEvent(action, target.window, action == QTest::MouseMove ? Qt::NoButton : QtButtonOf(button),
                    ModifiersOf(shift), target.at);
}

QWindow* KeyboardWindow() {
  // The window manager gives the keys back to a modal dialog left open.
  if (!QGuiApplication::focusWindow())
    if (QWidget* modal = QApplication::activeModalWidget()) Activate(modal);
  // Asked again, since Activate above may just have given a window the focus.
  QWindow* window = QGuiApplication::focusWindow();
  if (!window) throw std::logic_error("RealInput: no window has the keyboard");
  return window;
}

QString TextOfKey(int virtualKey, TShiftState shift) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    // Ctrl with a letter types a control character, as on a keyboard: Ctrl+C gives 3. Without
    // Ctrl, 'C' gives "c", or "C" with Shift.
    if (shift & ssCtrl) return QString(QChar(virtualKey - 'A' + 1));
    return QString(QChar(shift & ssShift ? virtualKey : virtualKey - 'A' + 'a'));
  }
  if (virtualKey >= '0' && virtualKey <= '9') return QString(QChar(virtualKey));
  switch (virtualKey) {
    case VK_SPACE: return " ";
    case VK_RETURN: return "\r";
    case VK_TAB: return "\t";
    case VK_BACK: return "\b";
    case VK_ESCAPE: return "\x1b";
    case VK_DELETE: return "\x7f";
    // Keys such as the arrows type nothing and are known by their key code alone.
    default: return {};
  }
}

void SendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
  // The window is looked up for each key, so when one key opens a dialog that takes the focus, the
  // next goes to the dialog.
  QTest::sendKeyEvent(QTest::Click, KeyboardWindow(), key, text, modifiers);
}

// The signs a keyboard types with Shift held.
bool Shifted(QChar c) {
  // The signs are those of a US keyboard.
  return c.isUpper() || QStringLiteral("~!@#$%^&*()_+{}|:\"<>?").contains(c);
}

// Qt names a letter's key by its capital.
Qt::Key KeyOfChar(QChar c) {
  // Qt's key codes match Latin-1 up to 0xFF, so 'a' becomes 0x41, Qt::Key_A. Any character beyond
  // goes as an unknown key and is carried by the event's text alone.
  const char16_t code = c.toUpper().unicode();
  return code < 0x100 ? static_cast<Qt::Key>(code) : Qt::Key_unknown;
}

}  // namespace

void ShowForInput(TForm& form) {
  form.Show();
  QWidget* widget = WidgetOf(form);
  Activate(widget->window());
  // Activation can fail without an error, and later keys would then reach another window or none,
  // so it is checked here.
  if (QGuiApplication::focusWindow() != widget->window()->windowHandle())
    throw std::logic_error("RealInput: " + form.Name + " could not be made the active window");
  ProcessInput();
}

void ProcessInput() { QApplication::processEvents(); }

void RealActivations(const std::vector<TForm*>& forms) {
  for (TForm* form : forms) {
    QWidget* top = WidgetOf(*form)->window();
    if (!top->isVisible()) throw std::logic_error("RealInput: " + form->Name + " is not on show");
    // All the requests are made before any event is handled, so the program meets the activations
    // one after another, with no pause between them.
    top->windowHandle()->requestActivate();
  }
  ProcessInput();
}

void RealKey(int virtualKey, TShiftState shift) {
  // A keyboard gives Shift+Tab as a key of its own.
  const bool backTab = virtualKey == VK_TAB && (shift & ssShift);
  const auto key = static_cast<Qt::Key>(backTab ? Qt::Key_Backtab : QtKeyOf(virtualKey));
  // Zero is QtKeyOf's result for a virtual key it has no Qt key for; sending it would be a key
  // press that means nothing.
  if (key == 0) throw std::logic_error("RealInput: no key for virtual key " + std::to_string(virtualKey));
  SendKey(key, TextOfKey(virtualKey, shift), ModifiersOf(shift));
}

void RealType(const std::string& utf8) {
  // Goes by UTF-16 unit, so a character outside the basic plane is sent as two keys. A CR LF pair
  // presses Return twice.
  for (QChar c : QString::fromStdString(utf8)) {
    if (c == '\n' || c == '\r') {
      RealKey(VK_RETURN);
    } else if (c == '\t') {
      RealKey(VK_TAB);
    } else {
      SendKey(KeyOfChar(c), QString(c), Shifted(c) ? Qt::ShiftModifier : Qt::NoModifier);
    }
  }
}

void RealAltGrType(const std::string& utf8) {
  // AltGr reaches a program as Ctrl and Alt together with the character typed, so the receiver
  // must tell it from a shortcut by its text.
  for (QChar c : QString::fromStdString(utf8)) SendKey(KeyOfChar(c), QString(c), Qt::ControlModifier | Qt::AltModifier);
}

void RealClick(TControl& control, int x, int y, TShiftState shift, TMouseButton button) {
  Mouse(QTest::MouseClick, control, x, y, shift, button);
}

// Clicks the middle: a control of 75 by 25 is clicked at 37, 12.
void RealClick(TControl& control) { RealClick(control, control.Width() / 2, control.Height() / 2); }

void RealCloseBox(TForm& form) {
  // close() sends a close event that can be refused, so the form may still be open afterwards.
  WidgetOf(form)->close();
  ProcessInput();
}

void RealMove(TForm& form, int left, int top) {
  WidgetOf(form)->window()->move(left, top);
  ProcessInput();
}

void RealResize(TForm& form, int width, int height) {
  // Qt takes this size without the window's frame, while the position in RealMove includes the
  // frame.
  WidgetOf(form)->window()->resize(width, height);
  ProcessInput();
}

void RealMaximize(TForm& form) {
  WidgetOf(form)->window()->showMaximized();
  ProcessInput();
}

void RealRestore(TForm& form) {
  WidgetOf(form)->window()->showNormal();
  ProcessInput();
}

// The widget under the pointer first, then its containers until one takes
// it, as Qt hands on a wheel event from the window system.
void RealWheel(TControl& control, int x, int y, int notches) {
  const TTarget target = TargetOf(control, x, y);
  QWidget* top = WidgetOf(control)->window();
  QWidget* under = top->childAt(target.at);
  // childAt gives null over the bare window, which then gets the event itself. The walk ends at
  // the window and does not go on to the window that owns it.
  for (QWidget* w = under ? under : top; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    const QPoint at = w->mapFrom(top, target.at);
    // Each widget gets a new event with the point in its own coordinates. Qt counts 120 to a
    // notch, so -2 notches send -240, a turn towards the user.
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    if (wheel.isAccepted()) break;
  }
  ProcessInput();
}

void RealDblClick(TControl& control, int x, int y) { Mouse(QTest::MouseDClick, control, x, y, 0, mbLeft); }

void RealDblClick(TControl& control) { RealDblClick(control, control.Width() / 2, control.Height() / 2); }

void RealMouseDown(TControl& control, int x, int y, TShiftState shift, TMouseButton button) {
  Mouse(QTest::MousePress, control, x, y, shift, button);
}

void RealMouseMove(TControl& control, int x, int y, TShiftState shift) {
  Mouse(QTest::MouseMove, control, x, y, shift, mbLeft);
}

void RealMouseUp(TControl& control, int x, int y, TShiftState shift, TMouseButton button) {
  Mouse(QTest::MouseRelease, control, x, y, shift, button);
}

void RealDrag(TControl& control, int fromX, int fromY, int toX, int toY) {
  RealMouseDown(control, fromX, fromY);
  // The move halfway lets handlers see the pointer travel: a drag from 10, 10 to 50, 30 passes
  // through 30, 20.
  RealMouseMove(control, (fromX + toX) / 2, (fromY + toY) / 2);
  RealMouseMove(control, toX, toY);
  RealMouseUp(control, toX, toY);
}

namespace {

bool CellCentre(const TDrawGrid& grid, int col, int row, int& x, int& y) {
  const TRect r = grid.CellRect(col, row);
  // An empty rectangle has no point to click, so the callers return false without sending
  // anything.
  if (r.Right <= r.Left || r.Bottom <= r.Top) return false;
  // A cell from 10 to 74 is hit at 42.
  x = (r.Left + r.Right) / 2;
  y = (r.Top + r.Bottom) / 2;
  return true;
}

}  // namespace

bool RealClickCell(TDrawGrid& grid, int col, int row, TShiftState shift) {
  int x = 0, y = 0;
  if (!CellCentre(grid, col, row, x, y)) return false;
  RealClick(grid, x, y, shift);
  return true;
}

bool RealDblClickCell(TDrawGrid& grid, int col, int row) {
  int x = 0, y = 0;
  if (!CellCentre(grid, col, row, x, y)) return false;
  RealDblClick(grid, x, y);
  return true;
}

bool RealClickTab(TPageControl& pages, const TTabSheet& page) {
  // TabRect is empty for a hidden tab and for a sheet of another page control.
  const TRect r = pages.TabRect(&page);
  if (r.Right <= r.Left || r.Bottom <= r.Top) return false;
  RealClick(pages, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  return true;
}

std::string RealHighlightedTab(const TPageControl& pages) {
  // Read from the Qt bar and not from ActivePage, so a test can compare the two. No bar, or no
  // current tab, gives an empty string.
  const auto* bar = WidgetOf(pages)->findChild<QTabBar*>();
  return bar && bar->currentIndex() >= 0 ? FromQ(bar->tabText(bar->currentIndex())) : std::string();
}

namespace {

// Pixels a text needs in the widget showing it, beside its frame and
// margins; 0 for a widget that shows no text of its own.
int TextRoom(const QWidget& w, QString& text) {
  const QFontMetrics metrics(w.font());
  if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) {
    text = edit->text();
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    const int frameWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
    // With a width of 100, a frame of 2 and no text margins, 92 pixels are left.
    return w.width() - 2 * frameWidth - 4 - edit->textMargins().left() - edit->textMargins().right();
  }
  if (const auto* radio = qobject_cast<const QRadioButton*>(&w)) {
    text = radio->text();
    QStyleOptionButton option;
    option.initFrom(radio);
    return w.width() - radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, radio) -
           radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, radio);
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&w)) {
    text = button->text();
    // The ampersand marks the shortcut letter and is not drawn, so it must not be measured.
    text.remove('&');
    return w.width() - 4;
  }
  return 0;
}

void CollectCut(const QWidget& w, std::vector<std::string>& cut) {
  // A hidden widget ends the walk here, so nothing inside it is measured either.
  if (!w.isVisible()) return;
  QString text;
  const int room = TextRoom(w, text);
  const int needed = QFontMetrics(w.font()).horizontalAdvance(text);
  // Widgets of other kinds leave text empty and so are never reported, whatever their room.
  if (!text.isEmpty() && needed > room)
    cut.push_back(text.toStdString() + " (" + std::to_string(needed) + " > " + std::to_string(room) + ")");
  for (const QObject* child : w.children())
    if (const auto* inner = qobject_cast<const QWidget*>(child); inner && !inner->isWindow()) CollectCut(*inner, cut);
}

// A status bar paints its panels' texts itself: each from just inside its
// panel's bevel to the panel's end, and not past the bar's.
void CollectStatusCut(const TStatusBar& bar, std::vector<std::string>& cut) {
  if (bar.SimplePanel) return;
  for (int i = 0; i < bar.PanelCount(); ++i) {
    const TStatusPanel& panel = *bar.Panels(i);
    if (panel.Text().empty()) continue;
    const TRect r = bar.PanelRect(i);
    // A panel from 100 to 200 in a bar 180 wide has 180 - 102 = 78 pixels for its text.
    const int room = std::min(r.Right, bar.Width()) - (r.Left + 2);
    const int needed = QFontMetrics(ToQFont(panel.Font())).horizontalAdvance(Q(panel.Text()));
    if (needed > room)
      cut.push_back(Cp1252ToUtf8(panel.Text()) + " (" + std::to_string(needed) + " > " + std::to_string(room) + ")");
  }
}

}  // namespace

std::vector<std::string> RealCutTexts(const TControl& control) {
  std::vector<std::string> cut;
  QWidget* widget = WidgetOf(control);
  // A wrapping label is left out, as its width alone does not tell whether the text fits. Labels
  // and status bars are measured only when passed as the control itself; CollectCut at the end
  // walks down through the Qt widgets inside it.
  if (const auto* label = dynamic_cast<const TLabel*>(&control); label && !label->WordWrap()) {
    const int needed = QFontMetrics(ToQFont(label->Font())).horizontalAdvance(Q(label->Caption()));
    if (widget->isVisible() && needed > label->Width())
      cut.push_back(Cp1252ToUtf8(label->Caption()) + " (" + std::to_string(needed) + " > " +
                    std::to_string(label->Width()) + ")");
  }
  if (const auto* edit = dynamic_cast<const TEdit*>(&control)) {
    // Here the loss is in the content, not the width: the widget may hold a different text from
    // the one the control reports.
    const std::string shown = FromQ(static_cast<const QLineEdit*>(widget)->text());
    if (shown != edit->Text()) cut.push_back(Cp1252ToUtf8(shown) + " (of " + Cp1252ToUtf8(edit->Text()) + ")");
  }
  if (const auto* bar = dynamic_cast<const TStatusBar*>(&control)) CollectStatusCut(*bar, cut);
  CollectCut(*widget, cut);
  return cut;
}

TWinControl* RealFocusedControl() {
  QWidget* focused = QApplication::focusWidget();
  // Null both when nothing has the focus and when the focused widget belongs to no TWinControl.
  return focused ? dynamic_cast<TWinControl*>(ControlOfWidget(focused)) : nullptr;
}

std::string RealOpenMenu() {
  // A sub-menu's action is its item's: the text is the item's caption.
  const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return menu && menu->menuAction() ? FromQ(menu->menuAction()->text()) : std::string();
}

bool RealCloseMenus() {
  constexpr int kDeepestMenu = 8;
  // Escape closes one menu level at a time. The limit of 8 keeps a menu that will not close from
  // looping for ever, and the return value then reports it as still open.
  for (int i = 0; i < kDeepestMenu && !RealOpenMenu().empty(); ++i) RealKey(VK_ESCAPE);
  return RealOpenMenu().empty();
}

std::vector<TShownWindow> RealShownWindows() {
  std::vector<TShownWindow> shown;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    const QWindow* window = widget->windowHandle();
    // Menus and tooltips are top-level widgets too, but are not counted as windows here.
    if (!widget->isVisible() || !window || widget->windowType() == Qt::Popup ||
        widget->windowType() == Qt::ToolTip)
      continue;
    // The window system is told of the parent of a dialog-like window only.
    const bool dialogLike = window->type() == Qt::Dialog || window->type() == Qt::Tool;
    const QWindow* below = dialogLike ? window->transientParent() : nullptr;
    shown.push_back({FromQ(widget->windowTitle()), below ? FromQ(below->title()) : std::string(),
                     QGuiApplication::focusWindow() == window});
  }
  return shown;
}

void RealLater(std::function<void()> act) {
  // Runs when an event loop next turns, so it is called before something that blocks in a modal
  // loop, and act then works inside that loop. RealLater itself returns at once, so whatever act
  // refers to must still exist when it runs.
  QTimer::singleShot(0, [act = std::move(act)] {
    // The window manager gives the keys to a modal dialog once it is up.
    if (QWidget* modal = QApplication::activeModalWidget()) Activate(modal);
    // An exception must not cross Qt's loop: the test ends plainly.
    try {
      act();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "RealLater: %s\n", error.what());
      std::abort();
    }
  });
}
