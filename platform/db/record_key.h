// Index keys as byte strings that compare in key order with a plain byte
// comparison: text columns as their blank-padded bytes (so "AB" and "AB  "
// are the same key), numbers as a null flag and an order-preserving
// 8-byte image of the value, logicals and dates by their stored text. An
// expression tag is the concatenation of its character columns at full
// width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/dbf_layout.h"
#include "platform/db/value.h"

class TKeyLayout {
 public:
  // The record-number order of a table without an index.
  TKeyLayout() = default;
  // Raises EDatabaseError when the tag names a field the layout lacks or
  // an expression that is not a concatenation of character fields.
  TKeyLayout(const TDbfLayout& layout, const TIndexDef& def);

  bool Descending() const { return descending_; }
  bool IsExpression() const { return expression_; }
  int SegmentCount() const { return static_cast<int>(segments_.size()); }
  int SegmentColumn(int i) const { return segments_.at(i).Column; }
  // Values a search may give: one per segment, or one for a whole
  // expression key.
  int MaxValues() const { return expression_ ? 1 : SegmentCount(); }

  std::string RecordKey(std::string_view record) const;
  // The key prefix of the leading segments the values give (at most
  // MaxValues()). Raises EDatabaseError for values that do not convert.
  std::string ValuesKey(const std::vector<TValue>& values) const;
  // The key prefix of the first count segments taken from a record.
  std::string RecordKeyPrefix(std::string_view record, int count) const;

 private:
  struct TSegment {
    int Column;
    TDbfColumn Layout;
    int Width;  // bytes of the segment in the key
  };
  std::string SegmentKey(const TSegment& segment, std::string_view record) const;
  std::string SegmentValueKey(const TSegment& segment, const TValue& value) const;

  std::vector<TSegment> segments_;
  bool descending_ = false;
  bool caseInsensitive_ = false;
  bool expression_ = false;
};
