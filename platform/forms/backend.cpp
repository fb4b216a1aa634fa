/*
 * Links Qt widgets and the library's controls in both directions. Attach stores the control's
 * address in a widget property and installs one shared event filter; the filter finds the control
 * again from the widget and passes mouse, focus, geometry, state and close events to it, mostly
 * through TBackend. For a control that draws itself, THostWidget hands the widget's painter to
 * TBackend::Paint, which wraps it in a canvas. The remaining functions translate text, colours,
 * fonts, keys and shift states. Event handling and painting run inside Dispatch, so an exception
 * does not unwind through Qt's own code.
 */
#include "platform/forms/backend.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/menus.h"
#include "platform/forms/page_control.h"
#include "platform/text/cp1252.h"

namespace {

// Attach writes this property and ControlOfWidget reads it, so both must use the same name.
const char* const kControlProperty = "mirtalControl";

// Buttons other than right and middle, a side button for example, count as left.
TMouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::RightButton) return mbRight;
  if (button == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

// Mouse, focus, hint and window events of every control's widget.
class TEventFilter : public QObject {
 public:
  // True stops the event here; false lets the widget handle it as well, which a native button
  // needs to press and click.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Most events (paints, layouts, shows) are none of these: they skip the
    // control's lookup, a search by property name.
    if (!Handled(event->type())) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    TControl* control = widget ? ControlOfWidget(widget) : nullptr;
    // ControlOfWidget also climbs to ancestors, so the control found may belong to a container.
    // Only its own widget goes on, because the coordinates are relative to the widget watched.
    if (!control || TBackend::Widget(control) != widget) return false;
    bool consumed = false;
    // When a handler throws, consumed keeps its false and the widget still gets the event.
    Dispatch([&] { consumed = Handle(control, widget, event); });
    return consumed;
  }

 private:
  static bool Handled(QEvent::Type type);
  static bool Handle(TControl* control, QWidget* widget, QEvent* event);
  static bool HandleMouse(TControl* control, QWidget* widget, QMouseEvent* event);
};

// Made on first use and never deleted, so it outlives the widgets that it watches.
TEventFilter* Filter() {
  static auto* filter = new TEventFilter;
  return filter;
}

bool TEventFilter::HandleMouse(TControl* control, QWidget* widget, QMouseEvent* event) {
  const int x = static_cast<int>(event->position().x());
  const int y = static_cast<int>(event->position().y());
  // Qt's buttons() holds what is down after the event: a left press has ssLeft set, the matching
  // release no longer has it.
  const TShiftState shift = ShiftOf(event->modifiers(), event->buttons());
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // A command (a speed button) acts without taking the focus.
      if (!(widget->focusPolicy() & Qt::ClickFocus) && !control->OnClick) {
        // Reached only when the widget takes no focus from a click; otherwise Qt has moved the
        // focus itself.
        FocusPagesClicked(control);
        FocusDockedFormClicked(control);
      }
      // The control hears of the press before its menu is looked up, so a handler can still set or
      // change the menu.
      TBackend::MouseDown(control, ButtonOf(event->button()), shift, x, y);
      if (event->button() == Qt::RightButton && control->PopupMenu()) {
        // Set before the menu opens, so that its handlers can tell which control was clicked when
        // several share one menu.
        control->PopupMenu()->PopupComponent = control;
        const QPoint at = widget->mapToGlobal(QPoint(x, y));
        control->PopupMenu()->Popup(at.x(), at.y());
        return true;
      }
      return false;
    case QEvent::MouseButtonRelease:
      TBackend::MouseUp(control, ButtonOf(event->button()), shift, x, y);
      return false;
    case QEvent::MouseButtonDblClick:
      TBackend::DblClick(control);
      return false;
    case QEvent::MouseMove:
      TBackend::MouseMove(control, shift, x, y);
      return false;
    default:
      return false;
  }
}

// The events Handle acts on.
bool TEventFilter::Handled(QEvent::Type type) {
  // A case added to Handle has no effect until its type is listed here too.
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::FocusIn:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::WindowStateChange:
    case QEvent::Close:
    case QEvent::WindowActivate:
      return true;
    default:
      return false;
  }
}

bool TEventFilter::Handle(TControl* control, QWidget* widget, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // A disabled control (or one in a disabled container) takes no clicks.
      if (!control->Usable()) return true;
      return HandleMouse(control, widget, static_cast<QMouseEvent*>(event));
    // Moves reach controls that are not usable as well; only presses, releases, double clicks and
    // wheel turns are held back.
    case QEvent::MouseMove:
      return HandleMouse(control, widget, static_cast<QMouseEvent*>(event));
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      // One notch of a common wheel gives a delta of 120, negative when turned towards the user.
      // If the control is not usable or does not use the turn, Qt goes on with it.
      if (!control->Usable() ||
          !TBackend::MouseWheel(control, wheel->angleDelta().y(), ShiftOf(wheel->modifiers(), wheel->buttons())))
        return false;
      wheel->accept();  // the containers do not get it too
      return true;
    }
    case QEvent::Enter:
      // A control with an empty hint changes nothing here or on Leave, so a hint already shown
      // stays.
      if (!control->Hint().empty()) Application->SetHint(control->Hint());
      return false;
    case QEvent::Leave:
      if (!control->Hint().empty()) Application->SetHint("");
      return false;
    case QEvent::FocusIn:
      TBackend::FocusIn(control);
      return false;
    case QEvent::Resize: {
      auto* resize = static_cast<QResizeEvent*>(event);
      TBackend::Resized(control, resize->size().width(), resize->size().height());
      return false;
    }
    case QEvent::Move:
      if (widget->isWindow()) TBackend::Moved(control, widget->x(), widget->y());
      return false;
    case QEvent::WindowStateChange:
      TBackend::StateChanged(control, widget->windowState());
      return false;
    case QEvent::Close:
      if (auto* form = dynamic_cast<TForm*>(control)) {
        // Qt hides a window whose close event is accepted. Ignoring it leaves the outcome to
        // form->Close(), and returning true keeps the widget's own closeEvent, which accepts by
        // default, from running.
        event->ignore();
        form->Close();
        return true;
      }
      return false;
    case QEvent::WindowActivate:
      // Every widget of a window hears that the window is active again; a
      // docked form is activated only by the focus entering it.
      if (auto* form = dynamic_cast<TForm*>(control); form && !form->Parent() && !Application->Scripted)
        form->WindowActivated();
      return false;
    default:
      return false;
  }
}

}  // namespace

// The CP1252 byte 0xED, for example, becomes the two UTF-8 bytes C3 AD and then the single
// character U+00ED.
QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

std::string FromQ(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// Red sits in the lowest byte: 0x0000FF is pure red, and 0xFF8000 gives red 0, green 128, blue
// 255. Bits above the lower 24 are dropped.
QColor ToQColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The inverse of ToQColor: red 1, green 2, blue 3 gives 0x030201. Alpha is lost.
TColor FromQColor(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QFont ToQFont(const TFont& font) {
  QFont q(Q(font.Name()));
  // A Height of -11 means 11 pixels. The lower bound of 1 is there because Qt refuses a pixel size
  // of zero or less.
  q.setPixelSize(std::max(1, -font.Height()));
  q.setBold(font.Style() & fsBold);
  q.setItalic(font.Style() & fsItalic);
  q.setUnderline(font.Style() & fsUnderline);
  q.setStrikeOut(font.Style() & fsStrikeOut);
  return q;
}

TControl* ControlOfWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    // Tested before the window check below, so a form's own top-level widget still finds its form.
    const QVariant v = w->property(kControlProperty);
    if (v.isValid()) return reinterpret_cast<TControl*>(v.value<qulonglong>());
    // A window of Qt's own (a file dialog over a form) is not the form's:
    // its keys are its own, not the form's default button's.
    if (w->isWindow()) return nullptr;
  }
  return nullptr;
}

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

namespace {

struct TKeyPair {
  int qt;
  int vk;
};

// Both directions search from the top, so order matters where two Qt keys share a code: VK_TAB
// goes back to Key_Tab, not Key_Backtab, and VK_RETURN to Key_Return, not Key_Enter.
constexpr TKeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},       {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Menu, VK_APPS},
};

}  // namespace

int VirtualKeyOf(int qtKey) {
  // Letters and digits have the same code on both sides, that of the ASCII capital or digit.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return qtKey;
  // Both sides number the function keys in a row: F5 is Key_F1 + 4 and becomes VK_F1 + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
  for (const TKeyPair& k : kKeys)
    if (k.qt == qtKey) return k.vk;
  return 0;
}

int QtKeyOf(int virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
    return virtualKey;
  if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 12) return Qt::Key_F1 + (virtualKey - VK_F1);
  for (const TKeyPair& k : kKeys)
    if (k.vk == virtualKey) return k.qt;
  return 0;
}

void THostWidget::paintEvent(QPaintEvent* event) {
  // Qt can still ask for a paint after Detach has cleared control_; nothing is drawn then.
  if (!control_) return;
  QPainter painter(this);
  TBackend::Paint(control_, painter, event->rect());
}

// The filter has already told the control by now; accepting only keeps Qt from offering the event
// to the parent widget.
void THostWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }
void THostWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void THostWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// Needs link_ to exist. Until this has run Widget returns null, and setters that test for it skip
// the Qt side, so constructors call it early.
void TBackend::Attach(TControl* control, QWidget* widget) {
  control->link_->widget = widget;
  control->link_->client = widget;
  widget->setProperty(kControlProperty, QVariant::fromValue<qulonglong>(
                                            reinterpret_cast<qulonglong>(control)));
  widget->installEventFilter(Filter());
  widget->setFont(ToQFont(control->Font()));
  // An explicit hide also keeps the widget hidden when its parent is shown; it then appears only
  // when shown itself.
  widget->hide();
}

// The canvas lives for one paint only, as the painter is not valid beyond it. It starts with the
// control's font and colour, so Paint need not set them.
void TBackend::Paint(TControl* control, QPainter& painter, const QRect& clip) {
  auto target = std::make_unique<TCanvasTarget>();
  target->painter = &painter;
  target->clip = clip;
  TCanvas canvas(std::move(target));
  canvas.Font = control->Font();
  canvas.Brush.Color = control->Color();
  Dispatch([&] { control->Paint(canvas); });
}

// Also null once Qt has deleted the widget, because the QPointer clears itself; callers have to
// test the result.
QWidget* TBackend::Widget(const TControl* control) {
  return control && control->link_ ? control->link_->widget.data() : nullptr;
}

QWidget* TBackend::ClientWidget(const TWinControl* control) {
  return control && control->link_ ? control->link_->client.data() : nullptr;
}

// While the controls left hear of it, a focus Qt hands on by itself (a
// focused editor hidden on exit) is not a move: the move under way ends it.
void TBackend::FocusIn(TControl* control) {
  auto* win = dynamic_cast<TWinControl*>(control);
  TForm* form = control->ParentForm();
  // The form itself is left out, so that it does not become its own active control.
  if (win && form && form != win && !form->FocusLeaving()) form->SetActiveControl(win);
}

// Only a window is sized and moved by the window system; our own geometry
// comes back unchanged. What it did is not pushed back: a window moved by
// the person and then sized stays where it was put.
void TBackend::Resized(TControl* control, int width, int height) {
  if (!dynamic_cast<TForm*>(control) || control->Parent()) return;
  if (width == control->width_ && height == control->height_) return;
  control->SetBoundsQuiet(control->left_, control->top_, width, height);
}

void TBackend::Moved(TControl* control, int left, int top) {
  auto* form = dynamic_cast<TForm*>(control);
  // A maximized or minimized window reports a position of its own; storing it would lose the place
  // that the normal window returns to.
  if (!form || form->Parent() || form->WindowState() != wsNormal) return;
  control->left_ = left;
  control->top_ = top;
}

void TBackend::StateChanged(TControl* control, Qt::WindowStates states) {
  auto* form = dynamic_cast<TForm*>(control);
  if (!form) return;
  // Minimized is tested first, since a window minimized from its maximized state can carry both
  // flags.
  if (states & Qt::WindowMinimized)
    form->WindowStateChanged(wsMinimized);
  else if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
    form->WindowStateChanged(wsMaximized);
  else
    form->WindowStateChanged(wsNormal);
}

void TBackend::MouseDown(TControl* c, TMouseButton b, TShiftState s, int x, int y) {
  c->MouseDown(b, s, x, y);
}
void TBackend::MouseUp(TControl* c, TMouseButton b, TShiftState s, int x, int y) {
  c->MouseUp(b, s, x, y);
}
void TBackend::MouseMove(TControl* c, TShiftState s, int x, int y) { c->MouseMove(s, x, y); }
void TBackend::DblClick(TControl* c) { c->DblClick(); }
bool TBackend::MouseWheel(TControl* c, int delta, TShiftState s) { return c->MouseWheel(delta, s); }

// Must be called after the control has drawn, because it lies on top: an alpha of 150 out of 255
// lets about 41 percent of the drawing through. A canvas without a painter is left alone.
void VeilUnusable(TCanvas& canvas, const TControl& control) {
  QPainter* painter = canvas.Target().painter;
  if (!painter || control.Usable()) return;
  QColor veil = ToQColor(clBtnFace);
  veil.setAlpha(150);
  painter->fillRect(QRect(0, 0, control.Width(), control.Height()), veil);
}

// Each pass lies one pixel further in. Raised means light at the top and left and dark at the
// bottom and right; lowered swaps them. The second colour is drawn later and so wins the top right
// and bottom left corners.
void DrawBevel(QPainter& painter, const QRect& r, bool raised, int width) {
  const QColor light(255, 255, 255);
  const QColor dark(160, 160, 160);
  for (int i = 0; i < width; ++i) {
    const QRect b = r.adjusted(i, i, -i - 1, -i - 1);
    painter.setPen(raised ? light : dark);
    painter.drawLine(b.topLeft(), b.topRight());
    painter.drawLine(b.topLeft(), b.bottomLeft());
    painter.setPen(raised ? dark : light);
    painter.drawLine(b.bottomLeft(), b.bottomRight());
    painter.drawLine(b.topRight(), b.bottomRight());
  }
}
