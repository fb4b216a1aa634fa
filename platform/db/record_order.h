// The records of a table in the order of one key, ties broken by record
// number. Kept current one record at a time: a changed row moves by a
// binary search and one insertion, never a re-sort.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/record_key.h"

using TRecNo = std::uint32_t;

class TRecordOrder {
 public:
  explicit TRecordOrder(TKeyLayout layout = {}) : layout_(std::move(layout)) {}

  const TKeyLayout& Layout() const { return layout_; }
  std::size_t Size() const { return order_.size(); }
  TRecNo At(std::size_t position) const { return order_[position]; }

  // Sorts all the records given at once (a table being loaded).
  void Build(const std::vector<std::pair<TRecNo, std::string_view>>& records);
  void Insert(TRecNo recNo, std::string_view record);
  void Remove(TRecNo recNo);
  // Moves the record when its key changed.
  void Update(TRecNo recNo, std::string_view record);
  void Clear();

  // Where the record stands, or would stand when it is not in the order
  // (a row another cursor removed keeps its last key).
  std::size_t PositionOf(TRecNo recNo) const;
  bool Contains(TRecNo recNo) const;
  // The first position whose key, cut to the prefix's length, does not
  // come before the prefix (LowerBound) or comes after it (UpperBound), in
  // the direction of the order.
  std::size_t LowerBound(std::string_view prefix) const;
  std::size_t UpperBound(std::string_view prefix) const;
  const std::string& KeyOf(TRecNo recNo) const { return keys_[recNo]; }

 private:
  bool Before(TRecNo a, TRecNo b) const;
  int ComparePrefix(TRecNo recNo, std::string_view prefix) const;
  void SetKey(TRecNo recNo, std::string key);

  TKeyLayout layout_;
  std::vector<std::string> keys_;  // by record number
  std::vector<TRecNo> order_;
};
