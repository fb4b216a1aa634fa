// Filter expressions in the dialect the tables accept:
//   PROF='AB'   NIVCUR = 'X'   AULAN='29998'   AULA1=''   N >= 3
//   ((A='1') AND (B<>'')) OR NOT (C='2')   NCON = NULL
// Field names are matched without regard to case, keywords too. Text
// compares byte by byte without trailing blanks (leading blanks of a
// quoted value count); a numeric field compares as a number, also with a
// quoted value, and a blank one equals ''; logicals compare with 'T'/'F'
// or TRUE/FALSE.
// Partial comparisons: PROF LIKE 'A%' ('%' is any run of characters; the
// field is read as the file holds it, without blanks around) and
// UPPER(PROF) = 'AB', UPPER(PROF) LIKE '%B%' for a comparison without
// regard to case.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/dbf_layout.h"

class TFilterExpr {
 public:
  // Raises EDatabaseError for a syntax error or a field the layout lacks.
  TFilterExpr(std::string_view text, const TDbfLayout& layout);
  ~TFilterExpr();
  TFilterExpr(TFilterExpr&&) noexcept;
  TFilterExpr& operator=(TFilterExpr&&) noexcept;

  bool Matches(std::string_view record) const;

  struct TNode;

 private:
  std::unique_ptr<TNode> root_;
  TDbfLayout layout_;
};
