/*
 * Gives fonts, brushes, pens and bitmaps their look and draws with them through Qt. A drawing call
 * on a canvas turns the current Brush, Pen and Font into Qt objects and hands a lambda to
 * WithPainter, which picks the painter of the control or opens one on the bitmap's image. Text is
 * measured without a painter, from caches shared by the canvases. A bitmap owns both its image and
 * a canvas pointing at that image, so what is drawn on the canvas lands in the pixels that Pixel,
 * Draw and SaveToFile read.
 */
#include "platform/forms/graphics.h"

#include <QFontMetrics>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/forms/backend.h"

// Size 8 gives 8 * 96 / 72 = 10.67, rounded to 11 and returned as -11.
int TFont::Height() const { return -static_cast<int>(std::lround(size_ * 96.0 / 72.0)); }

void TFont::SetName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  Changed();
}

// Sizes of zero or less are ignored, so SetHeight(0) also leaves the font as it was.
void TFont::SetSize(int points) {
  if (points == size_ || points <= 0) return;
  size_ = points;
  Changed();
}

// The sign is dropped, and rounding to whole points may change the height: -10 gives 7.5, stored
// as 8 points, and Height() then answers -11.
void TFont::SetHeight(int pixels) {
  SetSize(static_cast<int>(std::lround(std::abs(pixels) * 72.0 / 96.0)));
}

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

// Writes the fields directly rather than through the setters, so OnChange runs once, after the
// whole look is in place, and not at all when nothing differs.
void TFont::Assign(const TFont& other) {
  if (SameLook(other)) return;
  name_ = other.name_;
  size_ = other.size_;
  color_ = other.color_;
  style_ = other.style_;
  Changed();
}

bool TFont::SameLook(const TFont& other) const {
  return name_ == other.name_ && size_ == other.size_ && color_ == other.color_ &&
         style_ == other.style_;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

namespace {

Qt::BrushStyle QtBrushStyle(TBrushStyle style) {
  // Indexed by the enum value, so the order must stay that of TBrushStyle: bsFDiagonal is 4 and
  // finds FDiagPattern.
  static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,     Qt::HorPattern,
                                          Qt::VerPattern,   Qt::FDiagPattern, Qt::BDiagPattern,
                                          Qt::CrossPattern, Qt::DiagCrossPattern};
  return styles[style];
}

Qt::PenStyle QtPenStyle(TPenStyle style) {
  // Must keep the order of TPenStyle, with psClear last as NoPen.
  static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                        Qt::DashDotLine, Qt::NoPen};
  return styles[style];
}

QBrush QtBrush(const TBrush& brush) {
  return QBrush(ToQColor(brush.Color), QtBrushStyle(brush.Style));
}

// A one-pixel pen is cosmetic, so lines cover exactly the pixels of their
// coordinates, as on the platform.
QPen QtPen(const TPen& pen) {
  QPen q(ToQColor(pen.Color), pen.Width <= 1 ? 0 : pen.Width, QtPenStyle(pen.Style));
  q.setCapStyle(Qt::SquareCap);
  q.setJoinStyle(Qt::MiterJoin);
  return q;
}

// Runs draw with a painter on the canvas target: the control's painter
// while it paints, or a fresh one on the bitmap's pixels.
template <class F>
void WithPainter(TCanvasTarget& target, F draw) {
  if (target.painter) {
    // Saved and restored because the control goes on using this painter: the pen, clip and render
    // hints set by one call must not reach the next.
    target.painter->save();
    draw(*target.painter);
    target.painter->restore();
  } else if (target.image && !target.image->isNull()) {
    QPainter painter(target.image);
    draw(painter);
  }
}

}  // namespace

TCanvas::TCanvas(std::unique_ptr<TCanvasTarget> target) : target_(std::move(target)) {}

// Defined here because the header only declares TCanvasTarget, and unique_ptr needs the complete
// type to delete it.
TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& r) {
  if (Brush.Style == bsClear) return;
  WithPainter(*target_, [&](QPainter& p) {
    // A Qt pattern leaves the gaps between its lines unpainted; white goes under it so that the
    // old pixels do not show through.
    if (Brush.Style != bsSolid) p.fillRect(r.Left, r.Top, r.Width(), r.Height(), Qt::white);
    p.fillRect(r.Left, r.Top, r.Width(), r.Height(), QtBrush(Brush));
  });
}

void TCanvas::FrameRect(const TRect& r) {
  WithPainter(*target_, [&](QPainter& p) {
    p.setPen(ToQColor(Brush.Color));
    p.setBrush(Qt::NoBrush);
    // Qt's outline runs along the far coordinate too, hence the 1 taken off: a rectangle from 0 to
    // 10 is drawn 9 wide and covers pixels 0 to 9.
    p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
  });
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  WithPainter(*target_, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QtBrush(Brush));
    p.drawRect(left, top, right - left, bottom - top);
    // Leaves only the lambda, so WithPainter still restores the painter.
    if (Pen.Style == psClear) return;
    p.setPen(QtPen(Pen));
    p.setBrush(Qt::NoBrush);
    const int w = std::max(1, Pen.Width);
    // Moves the outline in by half its width to keep it inside the bounds. With width 3 and edges
    // 0 and 10, it is centred on 1.5 and 8.5 and covers 0 to 10.
    p.drawRect(QRectF(left + w / 2.0, top + w / 2.0, right - left - w, bottom - top - w));
  });
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  WithPainter(*target_, [&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Pen.Style == psClear ? QPen(Qt::NoPen) : QtPen(Pen));
    p.setBrush(QtBrush(Brush));
    p.drawEllipse(left, top, right - left - 1, bottom - top - 1);
  });
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int rx, int ry) {
  WithPainter(*target_, [&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Pen.Style == psClear ? QPen(Qt::NoPen) : QtPen(Pen));
    p.setBrush(QtBrush(Brush));
    // rx and ry are the full width and height of the corner ellipse, while Qt takes radii.
    p.drawRoundedRect(left, top, right - left - 1, bottom - top - 1, rx / 2.0, ry / 2.0);
  });
}

void TCanvas::MoveTo(int x, int y) { PenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  const TPoint from = PenPos;
  // Moves even when the pen is clear, and to the full end point, so that the next segment starts
  // on the pixel this one leaves out.
  PenPos = {x, y};
  if (Pen.Style == psClear) return;
  WithPainter(*target_, [&](QPainter& p) {
    p.setPen(QtPen(Pen));
    // The platform leaves the end point out: stop one pixel short.
    const int dx = (x > from.X) - (x < from.X);
    const int dy = (y > from.Y) - (y < from.Y);
    // From (0,0) to (5,0) the line stops at (4,0); to (1,0) only the starting pixel is left, drawn
    // as a point. A line to its own start draws nothing.
    if (x - dx == from.X && y - dy == from.Y && (dx || dy))
      p.drawPoint(from.X, from.Y);
    else if (dx || dy)
      p.drawLine(from.X, from.Y, x - dx, y - dy);
  });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  // Logged before a painter is sought, so the text is recorded even when the target has nothing to
  // draw on.
  if (TextLog && !text.empty()) TextLog->push_back(text);
  WithPainter(*target_, [&](QPainter& p) {
    const QFont font = ToQFont(Font);
    const QFontMetrics m(font);
    const QString s = Q(text);
    if (Brush.Style != bsClear)
      p.fillRect(x, y, m.horizontalAdvance(s), m.height(), ToQColor(Brush.Color));
    p.setFont(font);
    p.setPen(ToQColor(Font.Color()));
    // Qt places text by its baseline, while y is the top of the line, so the ascent is added.
    p.drawText(x, y + m.ascent(), s);
  });
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  if (TextLog && !text.empty()) TextLog->push_back(text);
  WithPainter(*target_, [&](QPainter& p) {
    const QRect box(r.Left, r.Top, r.Width(), r.Height());
    if (Brush.Style != bsClear) p.fillRect(box, QtBrush(Brush));
    // Intersecting keeps any clip the painter already has; replacing it could let text out of the
    // area being painted.
    p.setClipRect(box, Qt::IntersectClip);
    const QFont font = ToQFont(Font);
    p.setFont(font);
    p.setPen(ToQColor(Font.Color()));
    p.drawText(x, y + QFontMetrics(font).ascent(), Q(text));
  });
}

namespace {

// What makes a font measure differently (ToQFont reads no more).
using TFontKey = std::tuple<std::string, int, TFontStyles>;

// The colour is left out, so fonts differing only in colour share their measurements.
TFontKey KeyOf(const TFont& font) { return {font.Name(), font.Height(), font.Style()}; }

// Grids measure their digit and titles at every layout, which follows every
// resize, and Qt shapes the text again each time: widths once measured are
// kept, within a bound for texts that never come back.
int MeasuredWidth(const TFont& font, const std::string& text) {
  static std::map<std::pair<TFontKey, std::string>, int> widths;
  std::pair<TFontKey, std::string> key{KeyOf(font), text};
  if (auto it = widths.find(key); it != widths.end()) return it->second;
  // The whole cache is dropped at the bound, and texts still in use are measured again when next
  // asked for.
  if (widths.size() >= 4096) widths.clear();
  const int width = QFontMetrics(ToQFont(font)).horizontalAdvance(Q(text));
  widths.emplace(std::move(key), width);
  return width;
}

int MeasuredHeight(const TFont& font) {
  static std::map<TFontKey, int> heights;
  const TFontKey key = KeyOf(font);
  if (auto it = heights.find(key); it != heights.end()) return it->second;
  return heights[key] = QFontMetrics(ToQFont(font)).height();
}

}  // namespace

int TCanvas::TextWidth(const std::string& text) const { return MeasuredWidth(Font, text); }

// The height depends on the font alone, so an empty text is as high as any other.
int TCanvas::TextHeight(const std::string&) const { return MeasuredHeight(Font); }

// Uses its own pen and leaves Pen and Brush out of it. This is ordinary painting, so a second call
// does not erase the first.
void TCanvas::DrawFocusRect(const TRect& r) {
  WithPainter(*target_, [&](QPainter& p) {
    QPen pen(Qt::black, 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
  });
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  WithPainter(*target_, [&](QPainter& p) { p.drawImage(x, y, bitmap.Impl().image); });
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  WithPainter(*target_, [&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), bitmap.Impl().image);
  });
}

TRect TCanvas::ClipRect() const {
  QRect c = target_->clip;
  if (!target_->painter && target_->image) c = target_->image->rect();
  // Built from the width and height because QRect::right() is the last pixel inside: an image 100
  // wide gives Right 100, not 99.
  return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
}

namespace {

// The target only borrows the image, which must outlive the canvas made from it.
std::unique_ptr<TCanvasTarget> ImageTarget(QImage* image) {
  auto target = std::make_unique<TCanvasTarget>();
  target->image = image;
  return target;
}

}  // namespace

// impl_ is declared before canvas_, so the image exists when its address is taken and goes after
// the canvas. That address must stay valid, which is why copying and resizing replace the image
// inside impl_ and never impl_ itself.
TBitmap::TBitmap() : impl_(new TImpl), canvas_(new TCanvas(ImageTarget(&impl_->image))) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() = default;

// The copy gets a canvas of its own with default brush, pen and font; only the image is taken
// over.
TBitmap::TBitmap(const TBitmap& other) : TBitmap() { impl_->image = other.impl_->image; }

TBitmap& TBitmap::operator=(const TBitmap& other) {
  impl_->image = other.impl_->image;
  return *this;
}

int TBitmap::Width() const { return impl_->image.width(); }
int TBitmap::Height() const { return impl_->image.height(); }
bool TBitmap::Empty() const { return impl_->image.isNull(); }

void TBitmap::SetSize(int width, int height) {
  // A size of zero or less makes the bitmap empty, and drawing on its canvas then does nothing.
  if (width <= 0 || height <= 0) {
    impl_->image = QImage();
    return;
  }
  impl_->image = QImage(width, height, QImage::Format_ARGB32);
  // A new QImage has undefined pixels until it is filled.
  impl_->image.fill(Qt::white);
}

TCanvas& TBitmap::Canvas() { return *canvas_; }

TColor TBitmap::Pixel(int x, int y) const {
  // An empty bitmap has no valid point, so it answers clNone everywhere.
  if (!impl_->image.valid(x, y)) return clNone;
  return FromQColor(impl_->image.pixelColor(x, y));
}

bool TBitmap::LoadFromFile(const std::string& path) {
  // Loaded into a local image first, so a failed load leaves the bitmap unchanged.
  QImage image;
  if (!image.load(QString::fromStdString(path))) return false;
  // Converted to the format SetSize uses, since QPainter cannot paint on some formats a file may
  // load as, such as indexed colour.
  impl_->image = image.convertToFormat(QImage::Format_ARGB32);
  return true;
}

bool TBitmap::SaveToFile(const std::string& path) const {
  return !Empty() && impl_->image.save(QString::fromStdString(path), "PNG");
}
