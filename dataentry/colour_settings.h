// The presentation of a subject name or a connection: background colour,
// letter colour and the fill style of printouts, as the tables keep them
// (COLORFONDO, COLORFUENT: decimal texts; ESTILOFOND 0..7) and as the
// sample shapes of the colour panels show them.
#pragma once

#include <string>

#include "platform/db/db_types.h"

class TShape;
class TLabel;

struct TColourSettings {
  int BackColor = 0;
  int FontColor = 0;
  int FillStyle = 0;
};

// The colour a column's text gives; false for an empty text and for one
// that is no number, which read as empty.
bool ColourColumn(TDataSet* record, const char* field, int& colour);
// ESTILOFOND as a style 0..7; any other text is solid (0).
int FillStyleColumn(TDataSet* record);
// The three columns of the current record over values: a colour column
// that reads as empty keeps the value's colour.
void ReadColourColumns(TDataSet* record, TColourSettings& values);
// Puts the record in edit state, writes the three decimal texts, posts.
void WriteColourColumns(TDataSet* record, const TColourSettings& values);

// The samples: both shapes take the background, `pattern` the fill style
// and `solid` stays solid; both texts take the letter colour.
void ShowBackColour(TShape* pattern, TShape* solid, int colour);
void ShowFillStyle(TShape* pattern, TShape* solid, int style);
void ShowFontColour(TLabel* text, TLabel* solidText, int colour);
// The panel samples of a record as the colour panels fill them: only the
// columns that are not empty change them.
void ShowRecordColours(TDataSet* record, TShape* pattern, TShape* solid, TLabel* text, TLabel* solidText);
