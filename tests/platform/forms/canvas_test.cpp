/*
 * Draws on bitmaps in memory and reads single pixels back to fix which edges a shape covers, how
 * text is clipped and how a font's size becomes a height. The canvas paints with its current
 * brush, pen and font, so each test sets these before the call that uses them.
 */
#include "forms_fixture.h"
#include "platform/forms/graphics.h"

namespace {

using CanvasTest = FormsTest;

TEST_F(CanvasTest, ShapesAndLinesLandOnTheExpectedPixels) {
  TBitmap bitmap(40, 30);
  TCanvas& c = bitmap.Canvas();
  c.Brush.Color = clRed;
  c.FillRect({0, 0, 10, 10});
  c.Pen.Color = clBlue;
  c.Brush.Color = clYellow;
  // Right and bottom are left out here too: the outline runs from 10 to 19, with the brush filling
  // inside it.
  c.Rectangle(10, 10, 20, 20);
  c.Pen.Color = clGreen;
  c.MoveTo(0, 25);
  c.LineTo(10, 25);
  EXPECT_EQ(bitmap.Pixel(5, 5), clRed);
  EXPECT_EQ(bitmap.Pixel(10, 5), clWhite);  // FillRect stops before Right
  EXPECT_EQ(bitmap.Pixel(10, 10), clBlue);  // pen outline
  EXPECT_EQ(bitmap.Pixel(19, 19), clBlue);
  EXPECT_EQ(bitmap.Pixel(15, 15), clYellow);
  EXPECT_EQ(bitmap.Pixel(0, 25), clGreen);
  EXPECT_EQ(bitmap.Pixel(9, 25), clGreen);
  EXPECT_EQ(bitmap.Pixel(10, 25), clWhite);  // the end point is left out
  // A point outside the bitmap reads as clNone.
  EXPECT_EQ(bitmap.Pixel(-1, 0), clNone);
}

TEST_F(CanvasTest, TextRectFillsItsBoxAndClipsTheText) {
  TBitmap bitmap(60, 20);
  TCanvas& c = bitmap.Canvas();
  c.Font.SetColor(clBlack);
  c.Font.SetSize(14);
  c.Brush.Color = clAqua;
  c.TextRect({0, 0, 12, 20}, 0, 0, "WWWWWW");
  // The box is 12 wide. From x = 12 on, anything not white has escaped the clip; inside it,
  // anything not aqua is ink.
  int inkOutside = 0;
  int inkInside = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 60; ++x) {
      const TColor p = bitmap.Pixel(x, y);
      if (x >= 12 && p != clWhite) ++inkOutside;
      if (x < 12 && p != clAqua) ++inkInside;
    }
  }
  EXPECT_EQ(inkOutside, 0);
  EXPECT_GT(inkInside, 0);
  EXPECT_GT(c.TextWidth("WWWW"), c.TextWidth("W"));
  EXPECT_GT(c.TextHeight("W"), 10);
  // Measured again in another size, the text measures anew, and back.
  const int width = c.TextWidth("WWWW");
  const int height = c.TextHeight("W");
  c.Font.SetSize(c.Font.Size() * 2);
  EXPECT_GT(c.TextWidth("WWWW"), width);
  EXPECT_GT(c.TextHeight("W"), height);
  c.Font.SetSize(c.Font.Size() / 2);
  EXPECT_EQ(c.TextWidth("WWWW"), width);
  EXPECT_EQ(c.TextHeight("W"), height);
}

TEST_F(CanvasTest, FontHeightFollowsPointSize) {
  TFont f;
  int changes = 0;
  f.OnChange = [&] { ++changes; };
  f.SetSize(12);
  // At 96 dots per inch 12 points are 12 * 96 / 72 = 16 pixels, and the height is negative. Back
  // from -11: 11 * 72 / 96 = 8.25, which gives size 8.
  EXPECT_EQ(f.Height(), -16);
  f.SetHeight(-11);
  EXPECT_EQ(f.Size(), 8);
  f.SetSize(8);  // unchanged: no notice
  EXPECT_EQ(changes, 2);
}

}  // namespace
