// The pages a report lays out: what the preview shows, the printer prints
// and the save formats write, and what tests read. Rectangles are report
// pixels (1/96 inch) from the top-left corner of the paper; texts CP1252.
#pragma once

#include <string>
#include <vector>

#include "platform/reports/report_types.h"

enum TPlacedKind { pkBand, pkLabel, pkDataText, pkExpression, pkSystemData, pkMemo, pkShape };

struct TPlacedItem {
  TPlacedKind Kind = pkLabel;
  std::string Name;  // the component's name (a band's for pkBand)
  int Band = 0;      // index of the printed band on its page, from 0
  TReportRect Rect;
  // The text as printed: one entry per line after word wrap; none for a
  // band or a shape.
  std::vector<std::string> Lines;
  // The lines that end inside a word the next line goes on with.
  std::vector<std::size_t> BrokenWords;
  // The text before its lines were cut to the rectangle, read as Text()
  // reads the lines: what the CSV takes.
  std::string Whole;
  // Laid out past the paper's edge: no paper shows it, the CSV takes it.
  bool OffPaper = false;
  // A band that starts or ends every page (page header or footer).
  bool EveryPage = false;
  TFont Font;
  TAlignment Alignment = taLeftJustify;
  TColor Background = clNone;  // clNone: transparent
  TReportFrame Frame;          // a band's bottom line is Frame.DrawBottom
  TBrush Brush;                // shapes and bands
  TPen Pen;                    // shapes
  // The lines joined by a blank (none inside a broken word), which is how
  // the exports read a text.
  std::string Text() const;
  // Whole, or Text() when the item was never cut.
  std::string WholeText() const;
};

struct TReportPage {
  double Width = 0;   // paper, report pixels, as oriented
  double Length = 0;
  std::vector<TPlacedItem> Items;  // paint order
  int BandCount = 0;
  // The placed items of a component name, in paint order.
  std::vector<const TPlacedItem*> Named(const std::string& name) const;
  // The texts of every placed text item, in paint order.
  std::vector<std::string> Texts() const;
};

using TReportPages = std::vector<TReportPage>;
