// Shapes, images and image lists.
#include <algorithm>

#include "platform/forms/backend.h"
#include "platform/forms/std_controls.h"

TShape::TShape(TComponent* owner) : TControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  SetBoundsQuiet(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType shape) {
  shape_ = shape;
  Invalidate();
}

void TShape::SetBrush(const TBrush& brush) {
  brush_ = brush;
  Invalidate();
}

void TShape::SetPen(const TPen& pen) {
  pen_ = pen;
  Invalidate();
}

void TShape::Paint(TCanvas& canvas) {
  canvas.Brush = brush_;
  canvas.Pen = pen_;
  int w = Width();
  int h = Height();
  int x = 0;
  int y = 0;
  // These three keep equal sides, centred on the shorter one: in 65 by 41 the side is 41, x is 12
  // and y is 0.
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    const int side = std::min(w, h);
    x = (w - side) / 2;
    y = (h - side) / 2;
    w = h = side;
  }
  switch (shape_) {
    case stEllipse:
    case stCircle: canvas.Ellipse(x, y, x + w, y + h); break;
    case stRoundRect:
    // The corners grow with the shape: 64 by 40 gives 16 by 10.
    case stRoundSquare: canvas.RoundRect(x, y, x + w, y + h, w / 4, h / 4); break;
    default: canvas.Rectangle(x, y, x + w, y + h); break;
  }
}

TImage::TImage(TComponent* owner) : TControl(owner) {
  TBackend::Attach(this, new THostWidget(this));
  SetBoundsQuiet(0, 0, 105, 105);
}

void TImage::SetPicture(const TBitmap& picture) {
  picture_ = picture;
  Invalidate();
}

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  Invalidate();
}

void TImage::SetCenter(bool center) {
  center_ = center;
  Invalidate();
}

void TImage::Paint(TCanvas& canvas) {
  // The tile loops below step by the picture's own size, so they need one that is not empty.
  if (picture_.Empty()) return;
  // Stretch wins over Tile, and Tile over centring, when several are set.
  if (stretch_) {
    canvas.StretchDraw(ClientRect(), picture_);
  } else if (Tile) {
    // The last row and column may run past the edge: a height of 105 with a picture of 50 draws at
    // 0, 50 and 100.
    for (int y = 0; y < Height(); y += picture_.Height())
      for (int x = 0; x < Width(); x += picture_.Width()) canvas.Draw(x, y, picture_);
  } else if (center_) {
    // A picture larger than the control gets a negative offset, so its middle is what shows.
    canvas.Draw((Width() - picture_.Width()) / 2, (Height() - picture_.Height()) / 2, picture_);
  } else {
    canvas.Draw(0, 0, picture_);
  }
}

int TImageList::Add(const TBitmap& image) {
  images_.push_back(image);
  return Count() - 1;
}

const TBitmap& TImageList::Image(int i) const {
  // Static, so the reference returned for an index out of range stays valid after the call.
  static const TBitmap none;
  return i >= 0 && i < Count() ? images_[i] : none;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  canvas.Draw(x, y, Image(index));
}
