/*
 * Reads and writes one column of a table's row, converting between its stored bytes and typed
 * values. Reads go through Value, which decodes the current record or, for a lookup field, asks
 * the other table. Writes check and convert first, then take the table's write buffer, store the
 * bytes and call FieldChanged, so a value refused by these checks leaves the row as it was. The
 * setters hand over to one another by column type until one of them stores. SetText adds the edit
 * mask in front of this, and Refusal runs similar checks without raising.
 */
#include "platform/db/field.h"

#include <cmath>
#include <limits>

#include "platform/db/column_values.h"
#include "platform/db/db_errors.h"
#include "platform/db/dbf_layout.h"
#include "platform/db/field_codec.h"
#include "platform/db/table.h"
#include "platform/db/table_state.h"
#include "platform/text/numbers.h"

namespace {

// Fifteen significant digits keep binary rounding out of the text: 0.1 stays "0.1".
std::string NumberText(double value) { return FormatC("%.15g", value); }

bool IsNumeric(TFieldType type) { return type == ftSmallint || type == ftInteger || type == ftFloat; }

// Only the first character after leading blanks counts, so "Yes" and "true" both work. The result
// tells whether the text was understood; the flag itself goes to value, which is left alone on
// failure.
bool ParseFlag(std::string_view text, bool& value) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const char c = text[first];
  if (c == 'T' || c == 't' || c == 'Y' || c == 'y' || c == '1') return value = true, true;
  if (c == 'F' || c == 'f' || c == 'N' || c == 'n' || c == '0') return value = false, true;
  return false;
}

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

TField::TField(TTable* dataSet, std::string_view name) : dataSet_(dataSet), name_(name) {}
TField::~TField() = default;

// Guards the writes: a lookup field, or one without a column in the open table, raises here.
const TDbfColumn& TField::Column() const {
  if (kind_ == fkLookup) DatabaseError("El campo '" + name_ + "' no se puede modificar", dataSet_->Name);
  if (column_ < 0) DatabaseError("Campo '" + name_ + "' no encontrado", dataSet_->Name);
  return dataSet_->d_->store->Layout().Columns[column_];
}

// Does not raise, unlike Column. A lookup field counts as text whatever type its result field has.
TFieldType TField::DataType() const {
  if (kind_ == fkLookup) return ftString;
  return column_ < 0 ? ftUnknown : Column().FieldType;
}

int TField::Size() const {
  if (kind_ == fkLookup) return lookupSize_;
  return column_ < 0 ? 0 : Column().Length;
}

int TField::Precision() const { return kind_ == fkData && column_ >= 0 ? Column().Decimals : 0; }

int TField::Index() const {
  for (int i = 0; i < dataSet_->FieldCount(); ++i)
    if (dataSet_->Fields(i) == this) return i;
  return -1;
}

void TField::SetDisplayLabel(std::string_view label) {
  displayLabel_ = label;
  if (dataSet_->Active()) dataSet_->DataEvent(deLayoutChange);
}

int TField::DisplayWidth() const {
  if (displayWidth_ > 0) return displayWidth_;
  switch (DataType()) {
    // Wide enough for "False", and for dates as AsString writes them with dashes, not for the 1
    // and 8 bytes stored.
    case ftBoolean: return 5;
    case ftDate: return 10;
    default: return Size();
  }
}

void TField::SetDisplayWidth(int width) {
  displayWidth_ = width;
  if (dataSet_->Active()) dataSet_->DataEvent(deLayoutChange);
}

void TField::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (dataSet_->Active()) dataSet_->DataEvent(deLayoutChange);
}

void TField::SetEditMask(std::string_view mask) {
  // Built before editMask_ changes, so a mask that raises leaves the old mask and its text in
  // place together.
  mask_ = mask.empty() ? nullptr : std::make_unique<TEditMask>(mask);
  editMask_ = mask;
}

bool TField::IsValidText(std::string_view text) const { return !mask_ || mask_->Accepts(text); }

// The same readings as SetAsString, and the same limits as the column.
TFieldRefusal TField::Refusal(std::string_view text) const {
  if (!IsValidText(text)) return frMask;
  if (kind_ == fkLookup || column_ < 0) return frNone;
  const TDbfColumn& column = Column();
  // SetAsString turns such a blank into null, so there is nothing to refuse. Blanks for a text
  // column still go through the length test.
  if (Blank(text) && column.FieldType != ftString && column.FieldType != ftUnknown) return frNone;
  double number = 0;
  bool flag = false;
  std::string date;
  switch (column.FieldType) {
    case ftSmallint:
    case ftInteger:
    case ftFloat:
      if (!ParseDouble(text, number)) return frNotNumber;
      // Stricter than StoreNumber, which would round 2.5 to 3.
      if (column.FieldType != ftFloat && number != std::trunc(number)) return frNotWhole;
      if (column.FieldType == ftSmallint && !(number >= -32768 && number <= 32767)) return frTooLarge;
      if (column.FieldType == ftInteger && !(number >= std::numeric_limits<int>::min() &&
                                             number <= std::numeric_limits<int>::max()))
        return frTooLarge;
      // An empty cell text is taken to mean that the number does not fit. A narrow column can get
      // here with a number inside its type's range, such as 12345 in a width of 4.
      return NumberCellText(column, number).empty() ? frTooLarge : frNone;
    case ftBoolean: return ParseFlag(text, flag) ? frNone : frNotFlag;
    case ftDate: return NormalizeDateText(text, date) && DateTextToDays(date, number) ? frNone : frNotDate;
    default: return static_cast<int>(text.size()) > column.Length ? frTooLong : frNone;
  }
}

bool TField::Record(std::string_view& record) const {
  if (column_ < 0) DatabaseError("Campo '" + name_ + "' no encontrado", dataSet_->Name);
  return dataSet_->ReadRecord(record);
}

bool TField::IsNull() const { return Value().IsNull(); }

TValue TField::Value() const {
  if (kind_ == fkLookup) {
    // A lookup table that is missing or closed gives null, not an error.
    if (!lookupDataSet_ || !lookupDataSet_->Active()) return {};
    std::vector<TValue> keys;
    // The key values follow the order of KeyFields, so LookupKeyFields must list its names in the
    // same order. A key may itself be a lookup field and is then resolved first; the chain must
    // not lead back to this field, or the calls would not end.
    for (const std::string& name : SplitFieldNames(keyFields_)) keys.push_back(dataSet_->FieldByName(name)->Value());
    return lookupDataSet_->Lookup(lookupKeyFields_, keys, lookupResultField_);
  }
  std::string_view record;
  if (!Record(record)) return {};
  return ColumnValue(record, Column());
}

std::string TField::AsString() const {
  const TValue value = Value();
  if (value.IsNull()) return {};
  switch (DataType()) {
    case ftBoolean: return value.AsBoolean() ? "True" : "False";
    case ftDate: {
      const std::string text = DaysToDateText(value.AsFloat());
      // Splits the stored form, so "20240501" becomes "2024-05-01".
      return text.substr(0, 4) + "-" + text.substr(4, 2) + "-" + text.substr(6, 2);
    }
    default: return value.AsString();
  }
}

int TField::AsInteger() const {
  const TValue value = Value();
  // Text is parsed and raises when it is no number; blank text skips this and reads as 0.
  if (value.IsString() && !Blank(value.AsString())) {
    int number = 0;
    if (!ParseInt(value.AsString(), number)) BadValue(value.AsString());
    return number;
  }
  return value.IsString() ? 0 : value.AsInteger();
}

double TField::AsFloat() const {
  const TValue value = Value();
  if (value.IsString() && !Blank(value.AsString())) {
    double number = 0;
    if (!ParseDouble(value.AsString(), number)) BadValue(value.AsString());
    return number;
  }
  return value.IsString() ? 0 : value.AsFloat();
}

bool TField::AsBoolean() const {
  const TValue value = Value();
  if (!value.IsString()) return value.AsBoolean();
  bool flag = false;
  // Blank text leaves flag at false; other text that ParseFlag does not know raises.
  if (!Blank(value.AsString()) && !ParseFlag(value.AsString(), flag)) BadValue(value.AsString());
  return flag;
}

void TField::BadValue(std::string_view text) const {
  DatabaseError("'" + std::string(text) + DbText("' no es un valor válido para el campo '") + name_ + "'");
}

void TField::StoreNumber(double value) {
  const TDbfColumn& column = Column();
  if (column.FieldType == ftSmallint || column.FieldType == ftInteger) {
    // Rounding comes before the range test, so 32767.4 fits a small integer and 32767.5, rounded
    // to 32768, does not.
    value = std::round(value);
    const double low = column.FieldType == ftSmallint ? -32768.0 : std::numeric_limits<int>::min();
    const double high = column.FieldType == ftSmallint ? 32767.0 : std::numeric_limits<int>::max();
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(value >= low && value <= high))
      DatabaseError(NumberText(value) + DbText(" no es un valor válido para el campo '") + name_ + "'. Admite de " +
                    NumberText(low) + " a " + NumberText(high));
  }
  // Taken only after the range test. The :: in the next call is needed because this method hides
  // the free function of the same name.
  std::string& buffer = dataSet_->WriteBuffer(this);
  ::StoreNumber(buffer, column, value);
  dataSet_->FieldChanged(this);
}

void TField::SetDate(double days) {
  const std::string text = DaysToDateText(days);
  std::string& buffer = dataSet_->WriteBuffer(this);
  StoreText(buffer, Column(), text);
  dataSet_->FieldChanged(this);
}

void TField::SetAsString(std::string_view value) {
  const TDbfColumn& column = Column();
  // Only text and unknown columns store blanks as text; for the others they mean null.
  if (Blank(value) && column.FieldType != ftString && column.FieldType != ftUnknown) return Clear();
  double number = 0;
  bool flag = false;
  std::string date;
  switch (column.FieldType) {
    case ftSmallint:
    case ftInteger:
    case ftFloat:
      if (!ParseDouble(value, number)) BadValue(value);
      return StoreNumber(number);
    case ftBoolean:
      if (!ParseFlag(value, flag)) BadValue(value);
      return SetAsBoolean(flag);
    case ftDate:
      // Normalizing alone is not enough: the text must also convert to a day count, which SetDate
      // then turns back into the stored form.
      if (!NormalizeDateText(value, date) || !DateTextToDays(date, number)) BadValue(value);
      return SetDate(number);
    default: {
      std::string& buffer = dataSet_->WriteBuffer(this);
      StoreText(buffer, column, value);
      dataSet_->FieldChanged(this);
    }
  }
}

// For a date column the number is a day count, and for a logical column anything but 0 is true.
// Fields without a column fall to the default, where SetAsString raises through Column.
void TField::SetAsFloat(double value) {
  switch (DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftFloat: return StoreNumber(value);
    case ftBoolean: return SetAsBoolean(value != 0);
    case ftDate: return SetDate(value);
    default: return SetAsString(NumberText(value));
  }
}

void TField::SetAsInteger(int value) { SetAsFloat(value); }

void TField::SetAsBoolean(bool value) {
  const TDbfColumn& column = Column();
  // Numeric columns hold a flag as 1 or 0, going through the same checks as other numbers.
  if (IsNumeric(column.FieldType)) return StoreNumber(value ? 1 : 0);
  if (column.FieldType == ftDate) BadValue(value ? "True" : "False");
  std::string& buffer = dataSet_->WriteBuffer(this);
  StoreBoolean(buffer, column, value);
  dataSet_->FieldChanged(this);
}

void TField::SetValue(const TValue& value) {
  // Tested first because null has no type to choose a setter by.
  if (value.IsNull()) return Clear();
  if (value.IsBoolean()) return SetAsBoolean(value.AsBoolean());
  if (value.IsNumber()) return SetAsFloat(value.AsFloat());
  SetAsString(value.AsString());
}

void TField::Clear() {
  // Comes before the write buffer is requested, so a lookup field raises without touching the
  // pending row.
  const TDbfColumn& column = Column();
  std::string& buffer = dataSet_->WriteBuffer(this);
  StoreNull(buffer, column);
  dataSet_->FieldChanged(this);
}

void TField::SetText(std::string_view text) {
  // Checks the mask only. Unlike Refusal it does not test the length, so text too long for the
  // column goes on to SetAsString.
  if (!IsValidText(text))
    DatabaseError("'" + std::string(text) + DbText("' no es un valor válido para el campo '") + name_ + "'");
  SetAsString(text);
}
