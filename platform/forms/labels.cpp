// Labels and static texts.
#include <QFontMetrics>

#include "platform/forms/backend.h"
#include "platform/forms/std_controls.h"

namespace {

int QtAlignment(TAlignment alignment) {
  switch (alignment) {
    case taCenter: return Qt::AlignHCenter;
    case taRightJustify: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

int QtLayout(TTextLayout layout) {
  switch (layout) {
    case tlCenter: return Qt::AlignVCenter;
    case tlBottom: return Qt::AlignBottom;
    default: return Qt::AlignTop;
  }
}

// Drawn with '&' as the hot-key marker, as captions are.
void DrawLabelText(TCanvas& canvas, const QRect& r, const std::string& text, int flags,
                   bool enabled) {
  QPainter* painter = canvas.Target().painter;
  // A canvas without a painter draws nothing.
  if (!painter) return;
  // The font and pen set below would stay on the painter, so its state is saved and put back for
  // whatever is drawn next.
  painter->save();
  painter->setFont(ToQFont(canvas.Font));
  // Disabled text is grey whatever the font's colour.
  painter->setPen(enabled ? ToQColor(canvas.Font.Color()) : QColor(128, 128, 128));
  painter->drawText(r, flags | Qt::TextShowMnemonic, Q(text));
  painter->restore();
}

// The caption on one line in the control's font.
QSize OneLineSize(const TControl& control) {
  const QFontMetrics m(ToQFont(control.Font()));
  // The rectangle is large enough not to limit the text; with word wrap off, only a line break in
  // the caption starts a new line. The mnemonic flag keeps the "&" out of the width, to match what
  // DrawLabelText draws.
  const QRect r = m.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, Q(control.Caption()));
  // An empty caption measures nothing, so the font's height keeps it one line tall, with width 0.
  return {r.width(), std::max(r.height(), m.height())};
}

}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  SetBoundsQuiet(0, 0, 32, 13);
  parentColor_ = true;
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void TLabel::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  Fit();
  Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  Fit();
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout layout) {
  layout_ = layout;
  Invalidate();
}

void TLabel::CaptionChanged() {
  Fit();
  Invalidate();
}

void TLabel::FontChanged() {
  TControl::FontChanged();
  Fit();
}

void TLabel::Fit() {
  // A label aligned to the client area takes its size from that alignment, not from its text. With
  // autoSize_ off the last size stays as it is.
  if (!autoSize_ || Align() == alClient) return;
  const QFontMetrics m(ToQFont(Font()));
  const QString text = Q(Caption());
  if (wordWrap_) {
    // With word wrap the width is kept and the height follows: at width 100, a text that wraps to
    // 39 pixels high gives 100 by 39. The floor of 1 keeps the measuring rectangle from being
    // empty at width 0.
    const QRect r = m.boundingRect(QRect(0, 0, std::max(1, Width()), 100000),
                                   Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    SetBounds(Left(), Top(), Width(), std::max(r.height(), m.height()));
  } else {
    const QSize size = OneLineSize(*this);
    SetBounds(Left(), Top(), size.width(), size.height());
  }
}

void TLabel::Paint(TCanvas& canvas) {
  // Without the fill, what was painted beneath the label stays visible.
  if (!transparent_) {
    canvas.Brush.Color = Color();
    canvas.FillRect(ClientRect());
  }
  int flags = QtAlignment(alignment_) | QtLayout(layout_);
  if (wordWrap_) flags |= Qt::TextWordWrap;
  DrawLabelText(canvas, QRect(0, 0, Width(), Height()), Caption(), flags, Usable());
}

TStaticText::TStaticText(TComponent* owner) : TWinControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  SetBoundsQuiet(0, 0, 65, 17);
}

void TStaticText::SetBorderStyle(TStaticBorderStyle style) {
  borderStyle_ = style;
  Fit();
  Invalidate();
}

void TStaticText::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  Fit();
}

void TStaticText::CaptionChanged() {
  Fit();
  Invalidate();
}

void TStaticText::FontChanged() {
  TWinControl::FontChanged();
  Fit();
}

void TStaticText::Fit() {
  if (!autoSize_) return;
  const QSize size = OneLineSize(*this);
  // This room must match the inset in Paint, 2 pixels left and right and 1 above and below: a 50
  // by 13 text with a border gives 54 by 15, and Paint takes the same 4 and 2 off again.
  const int border = borderStyle_ == sbsNone ? 0 : 4;
  SetBounds(Left(), Top(), size.width() + border, size.height() + border / 2);
}

void TStaticText::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void TStaticText::Paint(TCanvas& canvas) {
  canvas.Brush.Color = Color();
  canvas.FillRect(ClientRect());
  QRect r(0, 0, Width(), Height());
  if (QPainter* painter = canvas.Target().painter) {
    if (borderStyle_ == sbsSunken) DrawBevel(*painter, r, false);
    if (borderStyle_ == sbsSingle) {
      painter->setPen(Qt::black);
      // drawRect puts its right and bottom lines one pixel beyond the given size, so a 65 by 17
      // control passes 64 by 16 to keep them inside.
      painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
  }
  if (borderStyle_ != sbsNone) r.adjust(2, 1, -2, -1);
  DrawLabelText(canvas, r, Caption(), QtAlignment(alignment_) | Qt::AlignVCenter, Usable());
}
