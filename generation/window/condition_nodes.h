// The ten condition nodes of the generation window's tree: their keys,
// their settings, the texts shown and the built-in trees used when a tree
// file is missing. A node's checked child turns into globals of the
// search and back.
#pragma once

#include <string>

class TCheckTree;
class TCheckTreeNode;

enum TConditionNode {
  cnPonderacion, cnAlternancia, cnContiguidad, cnPreferencias, cnProhibiciones, cnMostrarCambios,
  cnPonderacionAlta, cnMitadHora, cnCambioEdificio, cnMinimoSesiones, cnCount
};

// The node's key (CP1252), as the tree files hold it.
std::string ConditionKey(TConditionNode node);
// The node of the tree that has that key, or null.
TCheckTreeNode* FindCondition(const TCheckTree& tree, TConditionNode node);

// The globals of the setting checked (child index).
void ApplyConditionSetting(TConditionNode node, int child);
// The child checked for the globals (-1 none), the node's image and its
// selected image (-1 leaves them as they are).
struct TConditionView {
  int Child = -1;
  int Image = -1;
  int SelectedImage = -1;
};
TConditionView ConditionSetting(TConditionNode node);

// Texts of the node and its children through the language file.
void TranslateCondition(TCheckTreeNode& node, TConditionNode which);

// Fills the tree with the built-in simple tree (the first five
// conditions) or advanced tree (all ten).
void LoadBuiltInConditionTree(TCheckTree& tree, bool advanced);
// The built-in tree in the tree-file format.
std::string BuiltInConditionTreeText(bool advanced);
