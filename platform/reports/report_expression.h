// Expressions of printed items: fields (bare, [Field], Table.Field), quoted
// literals, DATE and TIME joined by "+". Engine internals.
#pragma once

#include <string>

class TComponent;
class TTable;

// dataSet answers bare fields; owner's table components answer Table.Field.
// A field that cannot be found reads as empty text.
std::string EvaluateExpression(const std::string& expression, TTable* dataSet, const TComponent* owner);
// The clock's date "dd/mm/yyyy" and time "hh:mm:ss".
std::string ReportDate();
std::string ReportTime();
