/*
 * Finds a code that the caller's set does not hold yet: the wished one first, then numbered
 * variants, each tested and entered in the form in which it will be stored.
 */
#include "converter/codes.h"

#include <algorithm>

namespace {

constexpr std::size_t CodeWidth = 4;
// Past this the shortened form only repeats its last two digits.
constexpr int ShortenedCounters = 1000;
constexpr int MaxCounter = 10000;

std::string Stored(const std::string& base, int n, TCodeForm form) {
  const std::string counter = std::to_string(n);
  // Base "MAT" gives "MAT1" for 1 and "MA12" for 12.
  if (form == TCodeForm::Shortened && n < ShortenedCounters) {
    const std::string code = base + counter;
    return code.size() > CodeWidth ? code.substr(0, 2) + code.substr(code.size() - 2) : code;
  }
  // The counter stays whole: "GLJ" and 10 leave room for two characters, giving "GL10"; from 1000
  // on nothing of the base is left.
  const std::size_t room = CodeWidth > counter.size() ? CodeWidth - counter.size() : 0;
  return base.substr(0, std::min(room, base.size())) + counter;
}

}  // namespace

std::string FreeCode(std::set<std::string>& used, const std::string& first, const std::string& base,
                     TCodeForm form) {
  const std::string code = first.substr(0, CodeWidth);
  if (used.insert(code).second) return code;
  for (int n = 1; n < MaxCounter; ++n) {
    std::string candidate = Stored(base, n, form);
    if (used.insert(candidate).second) return candidate;
  }
  return code;
}
