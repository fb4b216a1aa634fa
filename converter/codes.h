// The short codes the converter gives subjects, teachers, rooms and
// groups. A code is tested against the codes given before as it will be
// stored (at most 4 characters), and on a clash a counter goes on after a
// base until the stored form is free, so no two rows share a code.
#pragma once

#include <set>
#include <string>

// How base followed by the counter is stored.
enum class TCodeForm {
  Shortened,  // longer than 4: the first 2 and the last 2 characters
  Cut         // the counter whole, the base cut so that both fit in 4
};

// first when its stored form is free, else base + 1, base + 2, ... in
// their stored form; the code taken is added to used.
std::string FreeCode(std::set<std::string>& used, const std::string& first, const std::string& base,
                     TCodeForm form);
