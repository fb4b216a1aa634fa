/*
 * Keeps two vectors in step: keys stored by record number, and the record numbers sorted by those
 * keys. A change stores the new key first and then finds the place by binary search, because the
 * search compares through the stored keys. Removal takes the number out of the sorted list but
 * leaves its key, so the place of a removed record can still be worked out. Prefix searches split
 * the same sorted list by the leading bytes of each key.
 */
#include "platform/db/record_order.h"

#include <algorithm>

bool TRecordOrder::Before(TRecNo a, TRecNo b) const {
  const int c = keys_[a].compare(keys_[b]);
  if (c != 0) return layout_.Descending() ? c > 0 : c < 0;
  // Equal keys go by ascending record number even in a descending order, so two different records
  // never tie and a search ends at one exact place.
  return a < b;
}

int TRecordOrder::ComparePrefix(TRecNo recNo, std::string_view prefix) const {
  const int c = std::string_view(keys_[recNo]).substr(0, prefix.size()).compare(prefix);
  // The sign is turned for a descending order, so negative means "stands earlier" in both
  // directions and the bound searches need no case of their own.
  return layout_.Descending() ? -c : c;
}

void TRecordOrder::SetKey(TRecNo recNo, std::string key) {
  // Growing leaves empty keys for the numbers skipped; only order_ tells which records are in the
  // order.
  if (recNo >= keys_.size()) keys_.resize(recNo + 1);
  keys_[recNo] = std::move(key);
}

void TRecordOrder::Build(const std::vector<std::pair<TRecNo, std::string_view>>& records) {
  Clear();
  order_.reserve(records.size());
  for (const auto& [recNo, record] : records) {
    SetKey(recNo, layout_.RecordKey(record));
    order_.push_back(recNo);
  }
  std::sort(order_.begin(), order_.end(), [this](TRecNo a, TRecNo b) { return Before(a, b); });
}

void TRecordOrder::Insert(TRecNo recNo, std::string_view record) {
  SetKey(recNo, layout_.RecordKey(record));
  order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(PositionOf(recNo)), recNo);
}

void TRecordOrder::Remove(TRecNo recNo) {
  if (Contains(recNo)) order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(PositionOf(recNo)));
}

void TRecordOrder::Update(TRecNo recNo, std::string_view record) {
  std::string key = layout_.RecordKey(record);
  if (recNo < keys_.size() && key == keys_[recNo] && Contains(recNo)) return;
  // The old key must still be stored here, since Remove finds the record through it.
  Remove(recNo);
  SetKey(recNo, std::move(key));
  order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(PositionOf(recNo)), recNo);
}

void TRecordOrder::Clear() {
  keys_.clear();
  order_.clear();
}

std::size_t TRecordOrder::PositionOf(TRecNo recNo) const {
  if (recNo >= keys_.size()) return order_.size();
  return static_cast<std::size_t>(
      std::lower_bound(order_.begin(), order_.end(), recNo,
                       [this](TRecNo a, TRecNo b) { return Before(a, b); }) -
      order_.begin());
}

bool TRecordOrder::Contains(TRecNo recNo) const {
  const std::size_t position = PositionOf(recNo);
  return position < order_.size() && order_[position] == recNo;
}

std::size_t TRecordOrder::LowerBound(std::string_view prefix) const {
  // With ascending keys A1, B1, B2, C1 and the prefix B, the comparison gives -, 0, 0, +, so
  // LowerBound is 1 and UpperBound is 3.
  return static_cast<std::size_t>(
      std::partition_point(order_.begin(), order_.end(),
                           [&](TRecNo r) { return ComparePrefix(r, prefix) < 0; }) -
      order_.begin());
}

std::size_t TRecordOrder::UpperBound(std::string_view prefix) const {
  return static_cast<std::size_t>(
      std::partition_point(order_.begin(), order_.end(),
                           [&](TRecNo r) { return ComparePrefix(r, prefix) <= 0; }) -
      order_.begin());
}
