// Panels, group boxes, scroll boxes and splitters.
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/forms/std_controls.h"

namespace {

// Draws one bevel and shrinks r by its width, so that the next cut drawn with the same rectangle
// lies inside this one.
void DrawCut(QPainter& painter, QRect& r, TBevelCut cut, int width) {
  if (cut == bvNone) return;
  DrawBevel(painter, r, cut == bvRaised, width);
  r.adjust(width, width, -width, -width);
}

void DrawCaption(TCanvas& canvas, const TRect& r, const std::string& caption,
                 TAlignment alignment) {
  if (caption.empty()) return;
  // The clear brush lets the background already painted show behind the letters.
  canvas.Brush.Style = bsClear;
  const int w = canvas.TextWidth(caption);
  const int h = canvas.TextHeight(caption);
  int x = r.Left + 2;
  // In a rectangle 100 wide, a text 40 wide starts 30 from the left edge.
  if (alignment == taCenter) x = r.Left + (r.Width() - w) / 2;
  if (alignment == taRightJustify) x = r.Right - w - 2;
  canvas.TextRect(r, x, r.Top + (r.Height() - h) / 2, caption);
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  SetBoundsQuiet(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut cut) {
  bevelOuter_ = cut;
  // The border takes room from AlignRect, so aligned children have to be placed again before the
  // repaint.
  Realign();
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut cut) {
  bevelInner_ = cut;
  Realign();
  Invalidate();
}

void TPanel::SetBevelWidth(int width) {
  bevelWidth_ = std::max(1, width);
  Realign();
  Invalidate();
}

void TPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  // Alignment moves the caption alone, so the children need no new layout.
  Invalidate();
}

int TPanel::BorderSize() const {
  // Each visible cut counts once: two cuts of width 2 give a border of 4, and with both off it is
  // 0 whatever the width.
  return ((bevelOuter_ != bvNone) + (bevelInner_ != bvNone)) * bevelWidth_;
}

TRect TPanel::AlignRect() const {
  const int b = BorderSize();
  return {b, b, ClientWidth() - b, ClientHeight() - b};
}

void TPanel::Paint(TCanvas& canvas) {
  canvas.Brush.Color = Color();
  canvas.FillRect(ClientRect());
  QPainter* painter = canvas.Target().painter;
  QRect r(0, 0, Width(), Height());
  if (painter) {
    // The outer cut must come first, because DrawCut leaves r reduced for the inner one.
    DrawCut(*painter, r, bevelOuter_, bevelWidth_);
    DrawCut(*painter, r, bevelInner_, bevelWidth_);
  }
  DrawCaption(canvas, AlignRect(), Caption(), alignment_);
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  SetBoundsQuiet(0, 0, 185, 105);
}

TRect TGroupBox::AlignRect() const {
  // The font height is taken as negative, so it is negated: a height of -11 puts the children's
  // area at 15, below the caption.
  const int top = -Font().Height() + 4;
  return {2, top, ClientWidth() - 2, ClientHeight() - 2};
}

void TGroupBox::Paint(TCanvas& canvas) { PaintGroupFrame(canvas, *this); }

void PaintGroupFrame(TCanvas& canvas, const TControl& box) {
  canvas.Brush.Color = box.Color();
  canvas.FillRect(box.ClientRect());
  // The top line of the frame runs through the middle of the caption: a font height of -11 puts it
  // at 5.
  const int mid = -box.Font().Height() / 2;
  if (QPainter* painter = canvas.Target().painter) {
    painter->setPen(QColor(160, 160, 160));
    // Qt draws a rectangle's outline one pixel beyond the given size, so this one ends at Width -
    // 2 and the white one, shifted by a pixel, at Width - 1. Together they look like an etched
    // line.
    painter->drawRect(0, mid, box.Width() - 2, box.Height() - mid - 2);
    painter->setPen(Qt::white);
    painter->drawRect(1, mid + 1, box.Width() - 2, box.Height() - mid - 2);
  }
  if (box.Caption().empty()) return;
  // The solid brush fills behind the text, and with the blanks on both sides it interrupts the
  // frame line around the caption.
  canvas.Brush.Style = bsSolid;
  canvas.TextOut(8, 0, " " + box.Caption() + " ");
}

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::StyledPanel);
  area->setFocusPolicy(Qt::StrongFocus);
  auto* content = new QWidget;
  // A plain QWidget does not fill itself with its palette's window colour otherwise, and
  // ColorChanged relies on that.
  content->setAutoFillBackground(true);
  area->setWidget(content);
  // Qt keeps the content at least as big as the view, and the scroll bars
  // to what the children reach beyond it.
  area->setWidgetResizable(true);
  TBackend::Attach(this, area);
  // The scrolled content is the client, not the area around it; ChildrenChanged and ColorChanged
  // reach it through this link.
  Link()->client = content;
  TabStop = false;  // Tab goes on to the controls it holds
  SetBoundsQuiet(0, 0, 185, 41);
}

int TScrollBox::ClientWidth() const { return std::max(0, Width() - 4); }
int TScrollBox::ClientHeight() const { return std::max(0, Height() - 4); }

void TScrollBox::ChildrenChanged() {
  int right = 0;
  int bottom = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    // Hidden children need no room, and aligned ones are fitted to the box, so neither should
    // widen the scroll range.
    if (!c->Visible() || c->Align() != alNone) continue;
    right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  }
  // With right edges at 120 and 300 the content gets a minimum width of 300; a wider view still
  // stretches it and then needs no scroll bar. Without such children the minimum falls back to 0.
  if (QWidget* content = Link()->client) content->setMinimumSize(right, bottom);
}

void TScrollBox::ColorChanged() {
  if (QWidget* content = Link()->client) {
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, ToQColor(Color()));
    content->setPalette(palette);
  }
  TWinControl::ColorChanged();
}

namespace {

// The cast holds because the constructor attaches a QScrollArea as the box's widget.
QScrollArea* AreaOf(const TScrollBox* box) { return static_cast<QScrollArea*>(TBackend::Widget(box)); }

}  // namespace

TPoint TScrollBox::ScrollPosition() const {
  QScrollArea* area = AreaOf(this);
  return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

TPoint TScrollBox::ScrollRange() const {
  QScrollArea* area = AreaOf(this);
  return {area->horizontalScrollBar()->maximum(), area->verticalScrollBar()->maximum()};
}

// The result says whether the key is one for scrolling, not whether anything moved: a page key at
// the end of the range still returns true.
bool TScrollBox::ScrollKey(int key, TShiftState shift) {
  QScrollArea* area = AreaOf(this);
  QScrollBar* bar = area->verticalScrollBar();
  QScrollBar* across = area->horizontalScrollBar();
  switch (key) {
    case VK_PRIOR: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case VK_NEXT: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    case VK_UP: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case VK_DOWN: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case VK_LEFT: across->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case VK_RIGHT: across->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case VK_HOME:
    case VK_END:
      // Plain Home and End are left to the caller; they scroll here when Ctrl is held.
      if (!(shift & ssCtrl)) return false;
      bar->triggerAction(key == VK_HOME ? QAbstractSlider::SliderToMinimum : QAbstractSlider::SliderToMaximum);
      return true;
    default: return false;
  }
}

TSplitter::TSplitter(TComponent* owner) : TControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  clickOnMouseUp_ = false;
  SetBoundsQuiet(0, 0, 3, 100);
  SetAlign(alLeft);
}

// Looks for a visible sibling with the same alignment whose edge meets the splitter exactly. An
// alLeft splitter at 100 finds a control with Left 0 and Width 100. The first match in the
// parent's order is taken, and null means there is nothing to resize.
TControl* TSplitter::ResizedControl() const {
  TWinControl* parent = Parent();
  if (!parent) return nullptr;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c == this || !c->Visible() || c->Align() != Align()) continue;
    const bool touches =
        (Align() == alTop && c->Top() + c->Height() == Top()) ||
        (Align() == alBottom && c->Top() == Top() + Height()) ||
        (Align() == alLeft && c->Left() + c->Width() == Left()) ||
        (Align() == alRight && c->Left() == Left() + Width());
    if (touches) return c;
  }
  return nullptr;
}

void TSplitter::DragBy(int delta) {
  TControl* c = ResizedControl();
  if (!c || delta == 0) return;
  // With alTop or alLeft the control lies before the splitter, so a positive delta enlarges it;
  // with alBottom or alRight it lies behind and shrinks.
  const bool grows = Align() == alTop || Align() == alLeft;
  const int old = Horizontal() ? c->Height() : c->Width();
  const int room = Horizontal() ? Parent()->ClientHeight() : Parent()->ClientWidth();
  // Leaves MinSize on both sides: with a MinSize of 30 in a parent 400 wide the size stays within
  // 30 to 370. The inner max keeps the upper bound from falling below the lower one in a small
  // parent, which std::clamp does not allow.
  const int size = std::clamp(old + (grows ? delta : -delta), MinSize, std::max(MinSize, room - MinSize));
  if (Horizontal())
    c->SetHeight(size);
  else
    c->SetWidth(size);
  // Reached even when the clamp left the size as it was.
  if (OnMoved) Dispatch([this] { OnMoved(this); });
}

void TSplitter::Paint(TCanvas& canvas) {
  canvas.Brush.Color = Color();
  canvas.FillRect(ClientRect());
  if (Beveled && canvas.Target().painter)
    DrawBevel(*canvas.Target().painter, QRect(0, 0, Width(), Height()), true);
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  dragging_ = true;
  // Measured within the splitter itself. The splitter is not moved during the drag, so the
  // position at release minus this one is the distance dragged.
  dragStart_ = Horizontal() ? y : x;
}

// Nothing is resized while the mouse moves; that happens once, in MouseUp.
void TSplitter::MouseMove(TShiftState shift, int x, int y) { TControl::MouseMove(shift, x, y); }

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TControl::MouseUp(button, shift, x, y);
  if (!dragging_) return;
  // Cleared before DragBy, because the OnMoved handler it runs should find the drag finished.
  dragging_ = false;
  DragBy((Horizontal() ? y : x) - dragStart_);
}
