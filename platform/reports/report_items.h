// The items printed on a band: owned by their owner (the report form),
// placed on the band given as their parent (SetParent, before giving the
// geometry, which is in the report's Units). An item prints only when
// Enabled. Texts are CP1252.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/forms/graphics.h"
#include "platform/reports/report_types.h"

class TReportBand;
class TTable;

class TReportItem : public TComponent {
 public:
  explicit TReportItem(TComponent* owner);
  ~TReportItem() override;

  TReportBand* Parent() const { return parent_; }
  void SetParent(TReportBand* band);

  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void SetLeft(double v);
  void SetTop(double v);
  void SetWidth(double v);
  void SetHeight(double v);
  void SetBounds(double left, double top, double width, double height);
  TReportRect BoundsPixels() const { return bounds_; }
  void SetBoundsPixels(const TReportRect& r) { bounds_ = r; }

  // The report's font until a property of this one is set.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont) { parentFont_ = parentFont; }

  TAlignment Alignment = taLeftJustify;
  bool AutoSize = true;      // the width follows the text (one line)
  bool AutoStretch = false;  // the height grows to the wrapped lines, the band with it
  bool WordWrap = true;
  bool Transparent = false;
  TColor Color = clWhite;    // background unless Transparent
  TReportFrame Frame;
  bool Enabled = true;
  // Laid out where it stands but printed on no paper: what the paper
  // leaves out, which the CSV still takes.
  bool OffPaper = false;

  // Paint order on the band.
  void BringToFront();
  void SendToBack();

 private:
  TReportBand* parent_ = nullptr;
  TReportRect bounds_;  // report pixels
  double ToUnits(double pixels) const;
  double FromUnits(double value) const;
  TFont font_;
  bool parentFont_ = true;
};

class TReportLabel : public TReportItem {
 public:
  using TReportItem::TReportItem;
  std::string Caption;
};

// A field of DataSet's current row; empty when the field is missing.
class TReportDataText : public TReportItem {
 public:
  using TReportItem::TReportItem;
  TTable* DataSet = nullptr;
  std::string DataField;
};

// Fields (bare, in brackets, or Table.Field naming a table component of
// the owner), quoted literals, "+", DATE and TIME. Bare fields are read
// from the band's data set (a sub-detail's), else the report's.
class TReportExpression : public TReportItem {
 public:
  using TReportItem::TReportItem;
  std::string Expression;
};

// Text followed by the page number, record number, date or time.
class TReportSystemData : public TReportItem {
 public:
  using TReportItem::TReportItem;
  TSystemDataKind Data = sdPageNumber;
  std::string Text;
};

class TReportMemo : public TReportItem {
 public:
  using TReportItem::TReportItem;
  std::vector<std::string> Lines;
};

// A rectangle: Brush fills it (styles bsSolid .. bsDiagCross are the fill
// styles 0 to 7), Pen outlines it (psClear: no outline).
class TReportShape : public TReportItem {
 public:
  explicit TReportShape(TComponent* owner);
  TBrush Brush;
  TPen Pen;
};
