// What both timetable report forms build themselves from.
#pragma once

#include <string>

#include "platform/forms/graphics.h"

class TComponent;
class TReport;
class TReportBand;
class TReportLabel;
struct TPrintChoices;

// A run-time component's name: format with up to three numbers.
std::string NumberedName(const char* format, int a, int b = 0, int c = 0);

// Font `item` (0..9, 10 the other texts) of layout `layout` of CellLayouts.
TFont LayoutFont(int layout, int item);

// A label made at run time on band, owned by owner: fixed size, one line,
// transparent, left-justified.
TReportLabel* NewRunTimeLabel(TComponent* owner, TReportBand* band, const std::string& name, double left,
                              double top, double width, double height);

// Custom paper and margins of the choices, in millimetres.
void SetUpPage(TReport& report, const TPrintChoices& choices);

// False, after saying so, when the margins leave no page to print on.
bool PageHasRoom(const TReport& report);
