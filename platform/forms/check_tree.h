// A tree of check boxes loaded from a text file. The children of a node act
// as radio buttons (checking one clears the others); a node's own box shows
// checked, unchecked or grayed from its children. Node keys are found
// without regard to case.
//
// File (CP1252): one node per line, "key|text|image", indented by one tab
// or two blanks per level; text defaults to the key, image to -1; blank
// lines and lines starting with '#' are skipped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/std_controls.h"

class TCheckTree;
struct TCheckTreeNodeLink;

class TCheckTreeNode {
 public:
  TCheckTreeNode(TCheckTree* tree, TCheckTreeNode* parent);
  ~TCheckTreeNode();
  std::string Key;
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  TCheckBoxState State() const { return state_; }
  bool Checked() const { return state_ == cbChecked; }
  int ImageIndex() const { return imageIndex_; }
  int SelectedIndex() const { return selectedIndex_; }
  void SetImageIndex(int index);
  void SetSelectedIndex(int index) { selectedIndex_ = index; }
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool expanded);
  TCheckTreeNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  TCheckTreeNode* Items(int i) const;
  int Index() const;

  TCheckTreeNode* Add(const std::string& key, const std::string& text);
  TCheckTreeNodeLink& Link() { return *link_; }

 private:
  friend class TCheckTree;
  TCheckTree* tree_;
  TCheckTreeNode* parent_;
  std::vector<std::unique_ptr<TCheckTreeNode>> children_;
  std::unique_ptr<TCheckTreeNodeLink> link_;
  std::string text_;
  TCheckBoxState state_ = cbUnchecked;
  int imageIndex_ = -1;
  int selectedIndex_ = -1;
  bool expanded_ = false;
  void Push();
};

class TCheckTree : public TWinControl {
 public:
  explicit TCheckTree(TComponent* owner);
  ~TCheckTree() override;
  // False (tree left empty) when the file cannot be read.
  bool LoadFromFile(const std::string& path);
  void Clear();
  TCheckTreeNode* Root() const { return root_.get(); }
  int Count() const { return root_->Count(); }
  TCheckTreeNode* Items(int i) const { return root_->Items(i); }
  // The first node of that key in depth-first order, or null.
  TCheckTreeNode* FindByKey(const std::string& key) const;
  // From code; no OnToggleCheckbox.
  void SetChecked(TCheckTreeNode* node, bool checked);
  // As a user's click on the node's box: then OnToggleCheckbox.
  void ToggleNode(TCheckTreeNode* node);
  void CollapseAll();
  void FullExpand();
  TImageList* Images = nullptr;
  std::function<void(TComponent* Sender, TCheckTreeNode* Node)> OnToggleCheckbox;

 private:
  std::unique_ptr<TCheckTreeNode> root_;
  void UpdateParentState(TCheckTreeNode* parent);
};
