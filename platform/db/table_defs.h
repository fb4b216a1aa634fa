// Field and index definitions: what CreateTable builds a table from, and
// what an open table reports of itself. Plain values, copied by
// assignment (a table's field definitions copied to another).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db_types.h"

struct TFieldDef {
  std::string Name;
  TFieldType DataType = ftString;
  int Size = 0;       // characters of a string; the width of a number (0: standard)
  int Precision = 0;  // decimals of a float (0: standard)
};

class TFieldDefs {
 public:
  void Clear() { items_.clear(); }
  void Add(std::string_view name, TFieldType type, int size = 0, int precision = 0);
  int Count() const { return static_cast<int>(items_.size()); }
  const TFieldDef& Items(int i) const { return items_.at(i); }
  // Index of the definition of that name, compared without regard to case;
  // -1 when there is none.
  int IndexOf(std::string_view name) const;
  const TFieldDef* Find(std::string_view name) const;
  const std::vector<TFieldDef>& List() const { return items_; }

 private:
  std::vector<TFieldDef> items_;
};

struct TIndexDef {
  std::string Name;
  std::string Fields;      // "N" or "N;ABREV"; empty for an expression tag
  std::string Expression;  // "TURNO+NIVEL+CURSO+GRUPO" for an expression tag
  TIndexOptions Options = 0;

  // The fields the key is made of, in order (of Fields or of Expression).
  std::vector<std::string> KeyFields() const;
};

class TIndexDefs {
 public:
  void Clear() { items_.clear(); }
  // A tag on the fields given; with ixExpression in options the text is
  // the expression instead.
  void Add(std::string_view name, std::string_view fieldsOrExpression, TIndexOptions options = 0);
  int Count() const { return static_cast<int>(items_.size()); }
  const TIndexDef& Items(int i) const { return items_.at(i); }
  int IndexOf(std::string_view name) const;
  const TIndexDef* Find(std::string_view name) const;
  // The first index whose key begins with the fields given ("PROF" or
  // "N;ABREV"); plain tags are preferred to expressions. Null when none.
  const TIndexDef* GetIndexForFields(std::string_view fields) const;
  const std::vector<TIndexDef>& List() const { return items_; }

 private:
  std::vector<TIndexDef> items_;
};

// "A;B" or "A+B" split into names, blanks around each removed.
std::vector<std::string> SplitFieldNames(std::string_view text, char separator = ';');
// Field, index and table names, ASCII letters in either case.
bool SameName(std::string_view a, std::string_view b);
