/*
 * Moves two colours and a fill style between a record's text columns, a settings struct and the
 * sample controls. Both ways of reading go through ColourColumn, whose result tells whether a
 * colour was found, and FillStyleColumn, which falls back to 0.
 */
#include "dataentry/colour_settings.h"

#include "dataentry/table_fields.h"
#include "platform/forms/std_controls.h"
#include "platform/text/numbers.h"

bool ColourColumn(TDataSet* record, const char* field, int& colour) {
  return ParseInt(ColumnText(record, field), colour);
}

int FillStyleColumn(TDataSet* record) {
  int style = 0;
  // "7" is kept, while "8", "-1" and "abc" all give 0.
  return ParseInt(ColumnText(record, "ESTILOFOND"), style) && style >= 0 && style <= bsDiagCross ? style : 0;
}

void ReadColourColumns(TDataSet* record, TColourSettings& values) {
  // The result is ignored, so keeping the old colour relies on ParseInt leaving its output alone
  // on failure.
  ColourColumn(record, "COLORFONDO", values.BackColor);
  values.FillStyle = FillStyleColumn(record);
  ColourColumn(record, "COLORFUENT", values.FontColor);
}

void WriteColourColumns(TDataSet* record, const TColourSettings& values) {
  record->Edit();
  Put(record, "COLORFONDO", std::to_string(values.BackColor));
  PutNumber(record, "ESTILOFOND", values.FillStyle);
  Put(record, "COLORFUENT", std::to_string(values.FontColor));
  record->Post();
}

void ShowBackColour(TShape* pattern, TShape* solid, int colour) {
  for (TShape* shape : {pattern, solid}) {
    // A copy is changed and set back, so each shape keeps its own style.
    TBrush brush = shape->Brush();
    brush.Color = static_cast<TColor>(colour);
    shape->SetBrush(brush);
  }
}

void ShowFillStyle(TShape* pattern, TShape* solid, int style) {
  TBrush brush = pattern->Brush();
  brush.Style = static_cast<TBrushStyle>(style >= 0 && style <= bsDiagCross ? style : bsSolid);
  pattern->SetBrush(brush);
  // Read afresh so that solid keeps its own colour, not the pattern's.
  brush = solid->Brush();
  brush.Style = bsSolid;
  solid->SetBrush(brush);
}

void ShowFontColour(TLabel* text, TLabel* solidText, int colour) {
  for (TLabel* label : {text, solidText}) label->Font().SetColor(static_cast<TColor>(colour));
}

void ShowRecordColours(TDataSet* record, TShape* pattern, TShape* solid, TLabel* text, TLabel* solidText) {
  int colour = 0;
  if (ColourColumn(record, "COLORFONDO", colour)) ShowBackColour(pattern, solid, colour);
  // Set on every call: an empty column shows style 0.
  ShowFillStyle(pattern, solid, FillStyleColumn(record));
  if (ColourColumn(record, "COLORFUENT", colour)) ShowFontColour(text, solidText, colour);
}
