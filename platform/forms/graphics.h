// Fonts, brushes, pens, the canvas that paints on controls and bitmaps,
// and bitmaps. Text is CP1252.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/types.h"

using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

class TFont {
 public:
  TFont() = default;
  TFont(const TFont& other) { Assign(other); }
  TFont& operator=(const TFont& other) {
    Assign(other);
    return *this;
  }

  const std::string& Name() const { return name_; }
  int Size() const { return size_; }  // points
  // Pixels at 96 dots per inch, negative as the callers store it.
  int Height() const;
  TColor Color() const { return color_; }
  TFontStyles Style() const { return style_; }
  void SetName(const std::string& name);
  void SetSize(int points);
  void SetHeight(int pixels);
  void SetColor(TColor color);
  void SetStyle(TFontStyles style);
  // Copies the look, not the change handler.
  void Assign(const TFont& other);
  bool SameLook(const TFont& other) const;

  // Run after every change; the control that owns the font repaints.
  std::function<void()> OnChange;

 private:
  std::string name_ = "Arial";
  int size_ = 8;
  TColor color_ = clWindowText;
  TFontStyles style_ = 0;
  void Changed();
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
                   bsDiagCross };
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
};

class TBitmap;
struct TCanvasTarget;

class TCanvas {
 public:
  // The library makes canvases for bitmaps and for painting controls.
  explicit TCanvas(std::unique_ptr<TCanvasTarget> target);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TBrush Brush;
  TPen Pen;
  TFont Font;
  TPoint PenPos;
  // When set, every non-empty text written is also appended here, so a
  // test or a checking tool can read what a painter wrote.
  std::vector<std::string>* TextLog = nullptr;

  void FillRect(const TRect& r);  // brush only
  void FrameRect(const TRect& r);  // brush colour, one pixel
  void Rectangle(int left, int top, int right, int bottom);  // pen outline, brush fill
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(int left, int top, int right, int bottom);
  void RoundRect(int left, int top, int right, int bottom, int rx, int ry);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // the end point is not drawn, as on the platform
  // The brush fills behind the text unless its style is bsClear.
  void TextOut(int x, int y, const std::string& text);
  // Text at (x, y) clipped to r, whose background the brush fills first.
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  void DrawFocusRect(const TRect& r);
  void Draw(int x, int y, const TBitmap& bitmap);
  void StretchDraw(const TRect& r, const TBitmap& bitmap);
  TRect ClipRect() const;
  TCanvasTarget& Target() { return *target_; }

 private:
  std::unique_ptr<TCanvasTarget> target_;
};

class TBitmap {
 public:
  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap();
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);

  int Width() const;
  int Height() const;
  bool Empty() const;
  void SetSize(int width, int height);  // cleared to white
  TCanvas& Canvas();
  TColor Pixel(int x, int y) const;  // clNone outside
  bool LoadFromFile(const std::string& path);
  bool SaveToFile(const std::string& path) const;  // PNG

  struct TImpl;
  TImpl& Impl() const { return *impl_; }

 private:
  std::unique_ptr<TImpl> impl_;
  std::unique_ptr<TCanvas> canvas_;
};
