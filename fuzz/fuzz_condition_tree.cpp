// Reads whatever bytes come as a condition-tree file of the generation
// window: the tree is walked, every node checked and toggled.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/forms/application.h"
#include "platform/forms/check_tree.h"
#include "scratch_file.h"

namespace {

void Walk(TCheckTree& tree, TCheckTreeNode* node) {
  for (int i = 0; i < node->Count(); ++i) {
    TCheckTreeNode* child = node->Items(i);
    if (child->Parent() != node || child->Index() != i) abort();
    if (tree.FindByKey(child->Key) == nullptr) abort();
    tree.ToggleNode(child);
    Walk(tree, child);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  InitApplication();
  Application->Scripted = true;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 14) return 0;
  const std::string path = WriteScratchFile("condiciones.txt", data, size);
  TCheckTree tree(nullptr);
  if (!tree.LoadFromFile(path)) abort();
  Walk(tree, tree.Root());
  tree.FullExpand();
  tree.CollapseAll();
  return 0;
}
