// Paints a page of the page model with a painter whose unit is the report
// pixel. Engine internals.
#pragma once

class QPainter;
struct TReportPage;

void PaintReportPage(QPainter& painter, const TReportPage& page);
