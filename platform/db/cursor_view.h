// The rows one cursor shows: a stretch of one order (a range on the
// leading key fields, a master link) less the rows its filters reject.
// Made on demand for each move; it holds no rows of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/filter_expr.h"
#include "platform/db/record_order.h"
#include "platform/db/table_store.h"

// Key prefixes, both included.
struct TKeyRange {
  std::string Low;
  std::string High;
  bool operator==(const TKeyRange&) const = default;
};

class TCursorView {
 public:
  TCursorView(const TTableStore& store, const TRecordOrder& order, const std::optional<TKeyRange>& range,
              const std::optional<TKeyRange>& masterRange, const TFilterExpr* filter,
              const TFilterExpr* extraFilter = nullptr);

  std::optional<TRecNo> First() const { return Forward(low_); }
  std::optional<TRecNo> Last() const { return Backward(high_); }
  // The row after (before) a row, which may itself have gone from the
  // order since: then the rows around the place it had.
  std::optional<TRecNo> After(TRecNo recNo) const;
  std::optional<TRecNo> Before(TRecNo recNo) const;
  bool Contains(TRecNo recNo) const;
  std::size_t Count() const;
  // From 1; 0 when the row is not shown.
  std::size_t PositionOf(TRecNo recNo) const;
  // At most count rows from the 1-based position on.
  std::vector<TRecNo> Rows(std::size_t position, std::size_t count) const;
  // The first row whose key is not below the prefix, and with exact, whose
  // key begins with it.
  std::optional<TRecNo> Seek(const std::string& prefix, bool exact) const;

 private:
  bool Passes(std::size_t position) const;
  std::optional<TRecNo> Forward(std::size_t from) const;
  // The last shown row before position end.
  std::optional<TRecNo> Backward(std::size_t end) const;

  const TTableStore& store_;
  const TRecordOrder& order_;
  const TFilterExpr* filter_;
  const TFilterExpr* extraFilter_;
  std::size_t low_ = 0;
  std::size_t high_ = 0;
};
