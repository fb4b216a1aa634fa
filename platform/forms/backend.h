// The Qt side of the form library; included only by its .cpp files.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/forms/control.h"
#include "platform/forms/graphics.h"

class QLineEdit;

QString Q(const std::string& cp1252);
std::string FromQ(const QString& text);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
QFont ToQFont(const TFont& font);
// The control a widget stands for (the widget or its nearest ancestor in
// its window that carries one); null for foreign widgets and windows.
TControl* ControlOfWidget(const QWidget* widget);
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
// The limit holds back typing only: a longer text set from code is shown
// whole, and typing cannot make it longer still. 0: no limit.
void PushMaxLength(QLineEdit* e, int limit);
// Qt key -> virtual key code (0 when there is none).
int VirtualKeyOf(int qtKey);
int QtKeyOf(int virtualKey);

struct TControlLink {
  QPointer<QWidget> widget;
  QPointer<QWidget> client;  // where child controls go; the widget by default
};

struct TCanvasTarget {
  QPainter* painter = nullptr;  // while a control paints
  QImage* image = nullptr;      // a bitmap's pixels
  QRect clip;
};

struct TBitmap::TImpl {
  QImage image;
};

// A widget that our control paints itself.
class THostWidget : public QWidget {
 public:
  explicit THostWidget(TControl* control) : control_(control) {}
  void Detach() { control_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A press, release or double click is the control's own: its containers
  // do not get it too (a click on a button is no click on its panel).
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TControl* control_;
};

// The routes from Qt back into our controls. Every call into user code runs
// through Dispatch, which shows an escaping exception in a message box.
class TBackend {
 public:
  static void Attach(TControl* control, QWidget* widget);
  static void Paint(TControl* control, QPainter& painter, const QRect& clip);
  static QWidget* Widget(const TControl* control);
  static QWidget* ClientWidget(const TWinControl* control);
  static void FocusIn(TControl* control);
  // The window system sized, moved (its frame's corner) or changed the
  // state of a form's window: the form follows.
  static void Resized(TControl* control, int width, int height);
  static void Moved(TControl* control, int left, int top);
  static void StateChanged(TControl* control, Qt::WindowStates states);
  static void MouseDown(TControl* control, TMouseButton b, TShiftState s, int x, int y);
  static void MouseUp(TControl* control, TMouseButton b, TShiftState s, int x, int y);
  static void MouseMove(TControl* control, TShiftState s, int x, int y);
  static void DblClick(TControl* control);
  static bool MouseWheel(TControl* control, int delta, TShiftState s);
};

// Greys what a control drew when it is not usable (see TControl::Usable),
// for the controls that paint themselves and take input.
void VeilUnusable(TCanvas& canvas, const TControl& control);

// Paints the classic raised or lowered 3-D frame.
void DrawBevel(QPainter& painter, const QRect& r, bool raised, int width = 1);

// The frame and caption of a group box (also of a radio group).
void PaintGroupFrame(TCanvas& canvas, const TControl& box);
