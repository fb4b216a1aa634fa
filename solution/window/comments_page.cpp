// The comments page of the solution window: the solution's comment, and
// the comment of the row in view, given on leaving the page to every row
// of its kind whose abbreviation matches "Aplicar a:".
#include <algorithm>
#include <cstring>

#include "kernel/field_text.h"
#include "kernel/key_resolution.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "solution/window/cell_work.h"
#include "solution/window/marco_soluc.h"

namespace {

constexpr int SolutionCommentBytes = 1200;
constexpr int SolutionCommentKept = 1190;
// The buffer's last byte stays the terminator its readers need.
constexpr int EntityCommentBytes = 300;
constexpr int PatternLength = 4;

void ShowText(TMemo& memo, const char* text, int limit) {
  memo.Lines().Clear();
  memo.Lines().SetText(text ? std::string(text, strnlen(text, limit)) : "");
  if (memo.Lines().Count() > 0 && memo.Lines()[memo.Lines().Count() - 1].empty())
    memo.Lines().Delete(memo.Lines().Count() - 1);
}

// The memo's text as the control holds it: lines between line breaks.
void KeepText(const TMemo& memo, char* target, int bytes, int kept) {
  std::string text = memo.Text();
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  std::memset(target, 0, bytes);
  std::memcpy(target, text.data(), std::min<std::size_t>(text.size(), kept));
}

}  // namespace

void TMarcoSoluc::TabComentShow(TComponent*) {
  HideDockedTools();
  for (TEntityRec* rows : {Teachers, Groups, Rooms})
    for (int i = 0; i < EntityCountOf(rows); ++i) LoadEntityComment(rows, i);
  ShowText(*MemoComent, SolutionComment, SolutionCommentKept);
  const bool rowShown = Rows && CurrentRow >= 0 && CurrentRow < EntityCapacity(Rows);
  if (rowShown) LoadEntityComment(Rows, CurrentRow);
  ShowText(*MemoComentIndiv, rowShown ? EntityCommentBuffer : nullptr, EntityCommentBytes - 1);
  EdAplicar->SetText(rowShown ? FieldText(Rows[CurrentRow].Abbrev).c_str() : "");
  HideDockedTools();
}

void TMarcoSoluc::TabComentExit(TComponent*) {
  if (SolutionComment) KeepText(*MemoComent, SolutionComment, SolutionCommentBytes, SolutionCommentKept);
  if (!EntityCommentBuffer || !Rows) return;
  KeepText(*MemoComentIndiv, EntityCommentBuffer, EntityCommentBytes, EntityCommentBytes - 1);
  const std::string pattern = EdAplicar->Text().substr(0, PatternLength);
  for (int i = 0; i < EntityCountOf(Rows); ++i)
    if (WildcardMatch(pattern.c_str(), FieldText(Rows[i].Abbrev).c_str(), 0)) StoreEntityComment(Rows, i);
}

bool TMarcoSoluc::WriteTyped() {
  if (PageControl->ActivePage() == TabComent) TabComentExit(this);
  return true;
}
