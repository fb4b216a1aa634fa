// A field value of any kind, as the data sets hand values around (copying
// a record field by field, keys, lookups). Null is a value of its own.
#pragma once

#include <string>
#include <string_view>
#include <variant>

class TValue {
 public:
  TValue() = default;
  TValue(int value) : value_(value) {}
  TValue(double value) : value_(value) {}
  TValue(bool value) : value_(value) {}
  TValue(std::string value) : value_(std::move(value)) {}
  TValue(std::string_view value) : value_(std::string(value)) {}
  TValue(const char* value) : value_(std::string(value ? value : "")) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsNumber() const {
    return std::holds_alternative<int>(value_) || std::holds_alternative<double>(value_);
  }
  bool IsBoolean() const { return std::holds_alternative<bool>(value_); }

  // Conversions as the fields make them: null gives "", 0 or false; a
  // text that is not a number raises EDatabaseError.
  std::string AsString() const;
  int AsInteger() const;
  double AsFloat() const;
  bool AsBoolean() const;

  bool operator==(const TValue& other) const = default;

 private:
  std::variant<std::monostate, int, double, bool, std::string> value_;
};
