// The normal search: the conditions relaxed step by step, from the
// strictest levels to the most lenient, each step searched at growing
// depth; the first success ends it.
#include <string>

#include "generation/combinations.h"
#include "generation/conditions.h"
#include "generation/displacement_search.h"
#include "generation/generation_window.h"
#include "generation/placement.h"
#include "generation/run_control.h"
#include "generation/search_nodes.h"
#include "kernel/model.h"

namespace {

struct TStep {
  int p, t, c, f, w;
};

const char* YesNo(int level) { return level != 0 ? "S" : "N"; }

void ShowStep(const TStep& s) {
  TGenerationWindow& w = GenerationWindow();
  w.SetLabel(TGenLabel::Pot, std::to_string(s.w + 1));
  w.SetLabel(TGenLabel::Pond, YesNo(s.p));
  w.SetLabel(TGenLabel::Alter, YesNo(s.t));
  w.SetLabel(TGenLabel::Contig, YesNo(s.c));
  w.SetLabel(TGenLabel::Prefer, YesNo(s.f));
  w.SetLabel(TGenLabel::Prohib, YesNo(ProhibitionsOn));
}

// 1 found, 0 not found, -1 the search could not start.
int SearchStep(int a, int b, const TStep& s) {
  ShowStep(s);
  TSearchNode* root = BeginSearchStep(a, b, s.w);
  if (!root) return -1;
  const int r = SearchDisplacements(root, s.w, s.p, s.t, s.c, s.f);
  EndSearchStep(root);
  return r;
}

}  // namespace

int SearchPlacement(int a, int b) {
  return AdvancedGeneration ? SearchWithCombinations(a, b) : SearchWithRelaxation(a, b);
}

int SearchWithRelaxation(int a, int b) {
  for (int p = PondMax; p >= PondMin; --p)
    for (int t = AltMax; t >= AltMin; --t)
      for (int c = ContigMax; c >= ContigMin; --c)
        for (int f = PrefMax; f >= PrefMin; --f)
          for (int m = MinSessionsPerTeacher; m >= 0; --m) {
            CurrentMinSessionsLevel = static_cast<signed char>(m);
            for (int w = 0; w < Potencia; ++w) {
              const int r = SearchStep(a, b, {p, t, c, f, w});
              if (r == -1) return 0;
              if (r == 1) return 1;
            }
          }
  return CurrentSession < -110 ? 1 : 0;
}
