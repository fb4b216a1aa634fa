/*
 * Draws one built page, going through its items in their stored order, so an item covers those
 * stored before it. Each kind of item goes to its own routine, and texts are drawn in the lines
 * the page already holds, with no line breaking here. Coordinates are report pixels, so the
 * caller's painter has to be scaled for the device.
 */
#include "platform/reports/report_render.h"

#include <QPainter>

#include "platform/forms/backend.h"
#include "platform/reports/page_model.h"
#include "platform/reports/report_text.h"

namespace {

Qt::BrushStyle BrushStyleOf(TBrushStyle style) {
  static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,     Qt::HorPattern,
                                          Qt::VerPattern,   Qt::FDiagPattern, Qt::BDiagPattern,
                                          Qt::CrossPattern, Qt::DiagCrossPattern};
  // The enum value is the index, so the table has to keep the order of TBrushStyle.
  return styles[style];
}

QPen PenOf(TColor color, int width, TPenStyle style) {
  static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::NoPen};
  // Qt draws a pen of width 0 one device pixel wide at every scale; the minimum of 1 keeps the
  // line in proportion to the page.
  QPen pen(ToQColor(color), std::max(1, width), styles[style]);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

QRectF RectOf(const TReportRect& r) { return QRectF(r.Left, r.Top, r.Width, r.Height); }

void PaintFrame(QPainter& p, const QRectF& r, const TReportFrame& frame) {
  if (!frame.Any()) return;
  p.setPen(PenOf(frame.Color, frame.Width, frame.Style));
  if (frame.DrawTop) p.drawLine(r.topLeft(), r.topRight());
  if (frame.DrawBottom) p.drawLine(r.bottomLeft(), r.bottomRight());
  if (frame.DrawLeft) p.drawLine(r.topLeft(), r.bottomLeft());
  if (frame.DrawRight) p.drawLine(r.topRight(), r.bottomRight());
}

void PaintShape(QPainter& p, const TPlacedItem& item) {
  const QRectF r = RectOf(item.Rect);
  p.setBrush(QBrush(ToQColor(item.Brush.Color), BrushStyleOf(item.Brush.Style)));
  p.setPen(item.Pen.Style == psClear ? QPen(Qt::NoPen) : PenOf(item.Pen.Color, item.Pen.Width, item.Pen.Style));
  p.drawRect(r);
}

void PaintText(QPainter& p, const TPlacedItem& item) {
  const QRectF r = RectOf(item.Rect);
  if (item.Background != clNone) p.fillRect(r, ToQColor(item.Background));
  p.save();
  // The clip ends at the restore below, so the frame, drawn after it, shows the outer half of its
  // lines too.
  p.setClipRect(r);
  p.setFont(ToQFont(item.Font));
  p.setPen(ToQColor(item.Font.Color()));
  const int align = item.Alignment == taRightJustify ? Qt::AlignRight
                    : item.Alignment == taCenter     ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
  const double lineHeight = LineHeightPixels(item.Font);
  for (std::size_t i = 0; i < item.Lines.size(); ++i)
    p.drawText(QRectF(r.left(), r.top() + i * lineHeight, r.width(), lineHeight), align | Qt::AlignTop,
               Q(item.Lines[i]));
  p.restore();
  PaintFrame(p, r, item.Frame);
}

}  // namespace

void PaintReportPage(QPainter& painter, const TReportPage& page) {
  painter.fillRect(QRectF(0, 0, page.Width, page.Length), Qt::white);
  for (const TPlacedItem& item : page.Items) {
    if (item.OffPaper) continue;
    if (item.Kind == pkBand) {
      painter.fillRect(RectOf(item.Rect), ToQColor(item.Brush.Color));
      PaintFrame(painter, RectOf(item.Rect), item.Frame);
    } else if (item.Kind == pkShape) {
      PaintShape(painter, item);
    } else {
      PaintText(painter, item);
    }
  }
}
