/*
 * Links the generation conditions held in global settings to the nodes of a check tree. One static
 * table gives each condition its key, its text key and its children, and the position of a child
 * is the setting it stands for. ApplyConditionSetting turns a child index into the globals, and
 * ConditionSetting works back from the globals to the child and its images. The remaining
 * functions find and translate nodes, and build the default tree or its text form from the same
 * table.
 */
#include "generation/window/condition_nodes.h"

#include <vector>

#include "generation/conditions.h"
#include "generation/run_control.h"
#include "kernel/text_lookup.h"
#include "platform/forms/check_tree.h"
#include "platform/text/cp1252.h"

namespace {

struct TChildText {
  const char* key;  // null: the text of the file stays
  const char* text;
};

// The order of the children carries meaning: their index is what ApplyConditionSetting receives,
// so reordering them changes what a click sets.
struct TNodeDef {
  const char* key;
  const char* textKey;
  std::vector<TChildText> children;
};

const TChildText No{"SNo", "No"};
const TChildText Si{"SSi", "Si"};
const TChildText Obl{"SObl", "Obligatoria"};

// The entries must stand in the order of TConditionNode, since the node value is the index. The
// table is built on the first call and then shared, and cnCount itself is not a valid argument.
const TNodeDef& Def(TConditionNode node) {
  static const TNodeDef defs[cnCount] = {
      {"Ponderación", "SGenParPonder", {No, Si, Obl}},
      {"Alternancia", "SGenParAltern", {{nullptr, "No"}, {nullptr, "Si"}, {nullptr, "Obligatoria"},
                                        {nullptr, "Absoluta"}}},
      {"Contigüidad", "SGenParContig", {No, Si, Obl}},
      {"Preferencias", "SGenParPrefer", {No, Si, Obl}},
      {"Prohibiciones", "SGenParProhib", {No, Si}},
      {"Mostrar Cambios", "SGenParMostrCamb", {No, Si}},
      {"Asig. con ponderación alta", "SGenParAsigPondeAlta",
       {{nullptr, "?"}, {"SPrincipio", "Principio"}, {"SFinal", "Final"}, {"SAlternas", "Alternas"}}},
      {"Sesiones en mitad de una hora", "SGenParSesionMitadHora", {No, Si}},
      {"Cambio de edificio solo en cortes", "SGenParCambioEdifCortes", {No, Si}},
      {"Mínimo de sesiones por profesor", "SGenMinSesProf", {No, Si}},
  };
  return defs[node];
}

void SetLevels(signed char& low, signed char& high, int l, int h) {
  low = static_cast<signed char>(l);
  high = static_cast<signed char>(h);
}

// The child for the usual levels: "No" (0, 0), "Si" (0, 1), "Obligatoria"
// (1, 1), found as their sum.
TConditionView BySum(int low, int high) {
  const int k = low + high;
  return {k, k, k};
}

TConditionView Flag(int value) { return {value, value, value}; }

// The images of the children in the built-in trees: the setting's index,
// and 3 to 6 for the places of heavily weighted subjects.
int ChildImage(TConditionNode node, int child) { return node == cnPonderacionAlta ? child + 3 : child; }

}  // namespace

// The tree builder stores keys through the same SourceText conversion, which is what lets
// FindCondition match keys with accented letters.
std::string ConditionKey(TConditionNode node) { return SourceText(Def(node).key); }

TCheckTreeNode* FindCondition(const TCheckTree& tree, TConditionNode node) {
  return tree.FindByKey(ConditionKey(node));
}

// child is the index of the checked child and must not be negative. For conditions with a table of
// levels, an index past its end leaves the setting as it was. The on/off conditions store the
// index itself, 0 for "No" and 1 for "Si".
void ApplyConditionSetting(TConditionNode node, int child) {
  switch (node) {
    case cnPonderacion: {
      const int levels[3][2] = {{0, 0}, {0, 1}, {1, 1}};
      if (child < 3) SetLevels(PondMin, PondMax, levels[child][0], levels[child][1]);
      break;
    }
    case cnAlternancia: {
      // Each pair is the lowest and highest level the search may use: "Si" gives (0, 2), so it can
      // be relaxed down to 0, while "Obligatoria" gives (2, 2) and leaves no room.
      const int levels[4][2] = {{0, 0}, {0, 2}, {2, 2}, {3, 3}};
      if (child < 4) SetLevels(AltMin, AltMax, levels[child][0], levels[child][1]);
      break;
    }
    case cnContiguidad: {
      // In a mode whose name contains "Mover", "Si" sets (1, 2) instead of (0, 2), so contiguity
      // is never relaxed entirely. ConditionSetting accepts both pairs as "Si".
      const bool moving = ModeName.find("Mover") != std::string::npos;
      const int levels[3][2] = {{0, 0}, {moving ? 1 : 0, 2}, {2, 2}};
      if (child < 3) SetLevels(ContigMin, ContigMax, levels[child][0], levels[child][1]);
      break;
    }
    case cnPreferencias: {
      const int levels[3][2] = {{0, 0}, {0, 1}, {1, 1}};
      if (child < 3) SetLevels(PrefMin, PrefMax, levels[child][0], levels[child][1]);
      break;
    }
    case cnProhibiciones: ProhibitionsOn = static_cast<unsigned char>(child); break;
    case cnMostrarCambios: ShowChanges = static_cast<unsigned char>(child); break;
    case cnPonderacionAlta:
      // The child index picks the letter: 1 gives 'P', 2 'F' and 3 'A'. ConditionSetting searches
      // the same string, so the two must stay alike.
      if (child < 4) HighWeightPlace = "?PFA"[child];
      break;
    case cnMitadHora: HalfHourStarts = child; break;
    case cnCambioEdificio: BuildingChangeAtBreaks = static_cast<unsigned char>(child); break;
    case cnMinimoSesiones: MinSessionsPerTeacher = static_cast<signed char>(child); break;
    case cnCount: break;
  }
}

TConditionView ConditionSetting(TConditionNode node) {
  switch (node) {
    case cnPonderacion: return BySum(PondMin, PondMax);
    case cnAlternancia: {
      // A pair that matches none of the cases is shown as child 0.
      int k = 0;
      if (AltMin == 0 && AltMax == 2) k = 1;
      if (AltMin == 2 && AltMax == 2) k = 2;
      if (AltMin == 3 && AltMax == 3) k = 3;
      return {k, k, AltMin + AltMax};
    }
    case cnContiguidad: {
      // Unlike alternation, a pair that fits no child gives -1, so no child is claimed for it.
      int k = -1;
      if (ContigMin == 0 && ContigMax == 0) k = 0;
      if ((ContigMin == 0 || ContigMin == 1) && ContigMax == 2) k = 1;
      if (ContigMin == 2 && ContigMax == 2) k = 2;
      return {k, k, k};
    }
    case cnPreferencias: return BySum(PrefMin, PrefMax);
    case cnProhibiciones: return Flag(ProhibitionsOn);
    case cnMostrarCambios: return Flag(ShowChanges);
    case cnPonderacionAlta: {
      const std::string places = "?PFA";
      // The reverse of the letter choice: 'F' is found at 2, giving child 2 and image 5, since the
      // images of these children start at 3. A zero or unknown letter returns the default view.
      const size_t k = HighWeightPlace ? places.find(HighWeightPlace) : std::string::npos;
      if (k == std::string::npos) return {};
      return {static_cast<int>(k), static_cast<int>(k) + 3, static_cast<int>(k) + 3};
    }
    case cnMitadHora: return Flag(HalfHourStarts);
    case cnCambioEdificio: return Flag(BuildingChangeAtBreaks);
    case cnMinimoSesiones: return Flag(MinSessionsPerTeacher);
    case cnCount: break;
  }
  return {};
}

void TranslateCondition(TCheckTreeNode& node, TConditionNode which) {
  const TNodeDef& def = Def(which);
  node.SetText(LookupText(def.textKey, def.key, nullptr));
  // Children are matched by position, and the shorter of the two lists sets the limit, so a tree
  // with fewer children than the table is still handled. Those without a key keep the text they
  // have.
  for (int i = 0; i < node.Count() && i < static_cast<int>(def.children.size()); ++i)
    if (def.children[i].key) node.Items(i)->SetText(LookupText(def.children[i].key, def.children[i].text, nullptr));
}

void LoadBuiltInConditionTree(TCheckTree& tree, bool advanced) {
  tree.Clear();
  // The simple tree stops before cnMostrarCambios. A condition placed before it in the enum
  // therefore appears in both trees, and one placed from there on only in the advanced tree.
  for (int n = 0; n < (advanced ? cnCount : cnMostrarCambios); ++n) {
    const TConditionNode which = static_cast<TConditionNode>(n);
    const TNodeDef& def = Def(which);
    TCheckTreeNode* node = tree.Root()->Add(SourceText(def.key), SourceText(def.key));
    node->SetImageIndex(0);
    node->SetSelectedIndex(0);
    for (int c = 0; c < static_cast<int>(def.children.size()); ++c) {
      TCheckTreeNode* child = node->Add(SourceText(def.children[c].text), SourceText(def.children[c].text));
      child->SetImageIndex(ChildImage(which, c));
      child->SetSelectedIndex(ChildImage(which, c));
    }
  }
}

// Writes the same tree as LoadBuiltInConditionTree as lines of key, text and image, with children
// indented by a tab. Prohibiciones becomes "Prohibiciones|Prohibiciones|0" followed by "No|No|0"
// and "Si|Si|1". The two functions must change together to stay in step.
std::string BuiltInConditionTreeText(bool advanced) {
  std::string text = "# Condiciones de la generación " + std::string(advanced ? "avanzada" : "simple") +
                     ": clave|texto|imagen\n";
  for (int n = 0; n < (advanced ? cnCount : cnMostrarCambios); ++n) {
    const TConditionNode which = static_cast<TConditionNode>(n);
    const TNodeDef& def = Def(which);
    text += std::string(def.key) + "|" + def.key + "|0\n";
    for (int c = 0; c < static_cast<int>(def.children.size()); ++c)
      text += std::string("\t") + def.children[c].text + "|" + def.children[c].text + "|" +
              std::to_string(ChildImage(which, c)) + "\n";
  }
  // The pieces are joined as they stand in the source and converted once at the end. Converting
  // them earlier as well would apply SourceText twice.
  return SourceText(text);
}
