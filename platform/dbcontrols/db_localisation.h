// The texts the data controls show of their own (the navigator's delete
// question, the search and filter dialogs' labels and messages), in the
// program's language. The connected component is the one they read; with
// none, or a text left empty, they use the Spanish default.
#pragma once

#include <map>
#include <string>

#include "platform/core/component.h"

enum class TDBString {
  SearchBy, SearchCharacters, AllFields, SearchedFields, FieldOrder, Alphabetic, Logical, FieldValue,
  SearchType, MatchExact, MatchStart, MatchAnywhere, CaseSensitive, ByValue, ByRange, RangeStart,
  RangeEnd, ViewSummary, NewSearch, ClearValue, ClearRange, DeleteRecord, NoCriteria, NoMatch, NoMoreMatches
};

class TDBLocalisation : public TComponent {
 public:
  explicit TDBLocalisation(TComponent* owner) : TComponent(owner) {}
  ~TDBLocalisation() override;
  // CP1252; an empty text falls back to the default.
  void SetText(TDBString which, const std::string& text) { texts_[which] = text; }
  std::string Text(TDBString which) const;
  // The controls read the connected component (one at a time).
  void SetConnected(bool connected);
  bool Connected() const;

 private:
  std::map<TDBString, std::string> texts_;
};

// The text from the connected component, else the default (CP1252).
std::string DBText(TDBString which);
std::string DefaultDBText(TDBString which);
inline std::string DeleteRecordQuestion() { return DBText(TDBString::DeleteRecord); }
