// Value types of the report engine. Lengths inside the engine are report
// pixels (1/96 inch, doubles); a report's Units only says how its own and
// its bands' and items' geometry is read and written.
#pragma once

#include "platform/forms/graphics.h"

enum TReportUnits { ruMillimetres, ruPixels };
enum TPaperSize { psA4, psA3, psCustom };
enum TPrintOrientation { poPortrait, poLandscape };
// A group footer is the footer of a sub-detail (its FooterBand).
enum TBandType { rbPageHeader, rbDetail, rbSubDetail, rbGroupFooter, rbPageFooter };
enum TSystemDataKind { sdPageNumber, sdRecordNumber, sdDate, sdTime, sdDateTime };

constexpr double ReportPixelsPerMm = 96.0 / 25.4;

// Lines drawn along the sides of an item or a band.
struct TReportFrame {
  bool DrawTop = false;
  bool DrawBottom = false;
  bool DrawLeft = false;
  bool DrawRight = false;
  TColor Color = clBlack;
  int Width = 1;  // pen width in report pixels
  TPenStyle Style = psSolid;
  bool Any() const { return DrawTop || DrawBottom || DrawLeft || DrawRight; }
};

// A rectangle in report pixels.
struct TReportRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
};
