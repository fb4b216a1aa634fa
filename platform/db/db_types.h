// The small enumerations and event types shared by the data-set classes.
#pragma once

#include <functional>

class TTable;
class TField;
class TComponent;
// The one kind of data set there is; code written against any data set
// names it TDataSet.
using TDataSet = TTable;

enum TFieldType { ftUnknown, ftString, ftSmallint, ftInteger, ftFloat, ftBoolean, ftDate };
enum TFieldKind { fkData, fkLookup };
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey };
// dBase is the only format; the type is kept for callers that set it.
enum TTableType { ttDefault, ttDBase };

// Index options, combined as bits.
using TIndexOptions = unsigned;
constexpr TIndexOptions ixDescending = 1;
constexpr TIndexOptions ixCaseInsensitive = 2;
constexpr TIndexOptions ixExpression = 4;

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
// Field is the field whose value changed, or null when the row changed.
using TDataChangeEvent = std::function<void(TComponent* Sender, TField* Field)>;
