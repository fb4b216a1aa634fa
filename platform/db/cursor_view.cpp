/*
 * Narrows an order to the half-open stretch of positions low_ to high_ and walks it, testing rows
 * against up to two filters. Moves turn a record number into a position, step through Forward or
 * Backward, and return the record number found there. The view keeps references and pointers to
 * the store, order and filters, so these must outlive it. Without filters, counts and positions
 * are plain arithmetic; with them, the rows must be tested one by one.
 */
#include "platform/db/cursor_view.h"

#include <algorithm>

// Whichever filter is given first fills filter_, so a null filter_ means no filter at all, and the
// shortcuts below test just that.
TCursorView::TCursorView(const TTableStore& store, const TRecordOrder& order, const std::optional<TKeyRange>& range,
                         const std::optional<TKeyRange>& masterRange, const TFilterExpr* filter,
                         const TFilterExpr* extraFilter)
    : store_(store), order_(order), filter_(filter ? filter : extraFilter),
      extraFilter_(filter ? extraFilter : nullptr), high_(order.Size()) {
  // Intersects the ranges: positions 10 to 50 and 30 to 70 leave 30 to 50.
  for (const auto* r : {&range, &masterRange}) {
    if (!*r) continue;
    low_ = std::max(low_, order.LowerBound((*r)->Low));
    high_ = std::min(high_, order.UpperBound((*r)->High));
  }
  // Ranges that do not meet give an empty view; otherwise the unsigned high_ - low_ would wrap
  // round.
  if (high_ < low_) high_ = low_;
}

bool TCursorView::Passes(std::size_t position) const {
  if (!filter_) return true;
  const std::string_view record = store_.Record(order_.At(position));
  return filter_->Matches(record) && (!extraFilter_ || extraFilter_->Matches(record));
}

std::optional<TRecNo> TCursorView::Forward(std::size_t from) const {
  for (std::size_t p = std::max(from, low_); p < high_; ++p)
    if (Passes(p)) return order_.At(p);
  return std::nullopt;
}

std::optional<TRecNo> TCursorView::Backward(std::size_t end) const {
  // end is exclusive, and p - 1 is the row tested, so the unsigned counter never goes below low_.
  for (std::size_t p = std::min(end, high_); p > low_; --p)
    if (Passes(p - 1)) return order_.At(p - 1);
  return std::nullopt;
}

std::optional<TRecNo> TCursorView::After(TRecNo recNo) const {
  const std::size_t position = order_.PositionOf(recNo);
  const bool present = position < order_.Size() && order_.At(position) == recNo;
  // A row still present at position 4 is stepped over, to 5. If it has gone, its successor has
  // moved into 4, so the search starts there.
  return Forward(present ? position + 1 : position);
}

std::optional<TRecNo> TCursorView::Before(TRecNo recNo) const { return Backward(order_.PositionOf(recNo)); }

bool TCursorView::Contains(TRecNo recNo) const {
  const std::size_t position = order_.PositionOf(recNo);
  // The bounds come first because PositionOf may return a place past the last row, where At must
  // not be called.
  return position >= low_ && position < high_ && order_.At(position) == recNo && Passes(position);
}

std::size_t TCursorView::Count() const {
  if (!filter_) return high_ - low_;
  std::size_t count = 0;
  for (std::size_t p = low_; p < high_; ++p) count += Passes(p);
  return count;
}

std::size_t TCursorView::PositionOf(TRecNo recNo) const {
  if (!Contains(recNo)) return 0;
  const std::size_t position = order_.PositionOf(recNo);
  if (!filter_) return position - low_ + 1;
  std::size_t count = 0;
  // The row itself is included, which makes the result 1-based.
  for (std::size_t p = low_; p <= position; ++p) count += Passes(p);
  return count;
}

std::vector<TRecNo> TCursorView::Rows(std::size_t position, std::size_t count) const {
  std::vector<TRecNo> rows;
  if (position == 0 || count == 0) return rows;
  std::size_t p = low_;
  if (!filter_) {
    p += position - 1;
  } else {
    // Stops just past the row numbered position - 1: for position 3, after two accepted rows. A
    // position beyond the end leaves nothing to collect.
    for (std::size_t skipped = 0; p < high_ && skipped + 1 < position; ++p) skipped += Passes(p);
  }
  for (; p < high_ && rows.size() < count; ++p)
    if (Passes(p)) rows.push_back(order_.At(p));
  return rows;
}

std::optional<TRecNo> TCursorView::Seek(const std::string& prefix, bool exact) const {
  // With exact, the stretch ends after the last key beginning with the prefix; without it, a
  // missing key yields the next higher one shown.
  const std::size_t end = exact ? std::min(high_, order_.UpperBound(prefix)) : high_;
  for (std::size_t p = std::max(low_, order_.LowerBound(prefix)); p < end; ++p)
    if (Passes(p)) return order_.At(p);
  return std::nullopt;
}
