/*
 * Holds the tree's text, check states and expansion in its own nodes and mirrors them to Qt items
 * through Push, with the widget's signals blocked. User actions come back through those signals:
 * the item is matched to its node by pointer, and a changed box runs ToggleNode, then SetChecked,
 * then UpdateParentState up through the ancestors. The root is a node without an item whose
 * children are the top rows. Those are checked independently, while siblings further down exclude
 * one another.
 */
#include "platform/forms/check_tree.h"

#include <QPixmap>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <fstream>

#include "platform/forms/application.h"
#include "platform/forms/backend.h"
#include "platform/system/paths.h"
#include "platform/text/cp1252.h"

// Keeps the Qt item type out of the header. item stays null for the root and for a node added
// while there is no widget.
struct TCheckTreeNodeLink {
  QTreeWidgetItem* item = nullptr;  // owned by the tree widget
};

namespace {

QTreeWidget* TreeWidgetOf(const TControl* tree) {
  // The cast holds because the constructor attaches a QTreeWidget; callers test the result for
  // null.
  return static_cast<QTreeWidget*>(TBackend::Widget(tree));
}

bool SameNoCase(const std::string& a, const std::string& b) {
  // CP1252 has one byte per character, so texts of different size cannot match and the loop can
  // index both.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Cp1252Lower(static_cast<unsigned char>(a[i])) != Cp1252Lower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Tests a child, then everything below it, then the next sibling; the starting node itself is not
// tested.
TCheckTreeNode* FindIn(TCheckTreeNode* node, const std::string& key) {
  for (int i = 0; i < node->Count(); ++i) {
    TCheckTreeNode* child = node->Items(i);
    if (SameNoCase(child->Key, key)) return child;
    if (TCheckTreeNode* found = FindIn(child, key)) return found;
  }
  return nullptr;
}

// A node is visited before its children. The visitor must leave the nodes in place, since the walk
// then goes on into the one just visited.
void Walk(TCheckTreeNode* node, const std::function<void(TCheckTreeNode*)>& visit) {
  for (int i = 0; i < node->Count(); ++i) {
    visit(node->Items(i));
    Walk(node->Items(i), visit);
  }
}

// Splits "key|text|image" (text and image optional).
void ParseLine(const std::string& line, std::string& key, std::string& text, int& image) {
  // "a|b|3" gives key a, text b and image 3, "a" alone gives text a and image -1, and "a||3" gives
  // an empty text.
  const std::size_t a = line.find('|');
  key = line.substr(0, a);
  text = key;
  image = -1;
  if (a == std::string::npos) return;
  const std::size_t b = line.find('|', a + 1);
  text = line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
  // An image field that is present but has no digits reads as 0, not -1.
  if (b != std::string::npos) image = std::atoi(line.c_str() + b + 1);
}

}  // namespace

TCheckTreeNode::TCheckTreeNode(TCheckTree* tree, TCheckTreeNode* parent)
    : tree_(tree), parent_(parent), link_(new TCheckTreeNodeLink) {}

TCheckTreeNode::~TCheckTreeNode() {
  // Children go first because deleting a Qt item also deletes the items below it, which would
  // leave the child nodes with dangling pointers.
  children_.clear();
  if (link_->item && TreeWidgetOf(tree_)) delete link_->item;
}

TCheckTreeNode* TCheckTreeNode::Items(int i) const {
  return i >= 0 && i < Count() ? children_[i].get() : nullptr;
}

int TCheckTreeNode::Index() const {
  if (!parent_) return -1;
  for (int i = 0; i < parent_->Count(); ++i)
    if (parent_->Items(i) == this) return i;
  return -1;
}

TCheckTreeNode* TCheckTreeNode::Add(const std::string& key, const std::string& text) {
  children_.push_back(std::make_unique<TCheckTreeNode>(tree_, this));
  TCheckTreeNode* node = children_.back().get();
  node->Key = key;
  node->text_ = text;
  if (QTreeWidget* w = TreeWidgetOf(tree_)) {
    QSignalBlocker block(w);
    // The root has no item, so its children are attached to the widget itself as top rows.
    node->link_->item = link_->item ? new QTreeWidgetItem(link_->item) : new QTreeWidgetItem(w);
    // Qt's automatic tristate is not among the flags; UpdateParentState works out a parent's box
    // instead.
    node->link_->item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
  }
  node->Push();
  return node;
}

void TCheckTreeNode::SetText(const std::string& text) {
  text_ = text;
  Push();
}

void TCheckTreeNode::SetImageIndex(int index) {
  imageIndex_ = index;
  Push();
}

// Only the state that changed goes to the widget: collapsing a whole tree
// would otherwise rebuild every node's text and icon.
void TCheckTreeNode::SetExpanded(bool expanded) {
  expanded_ = expanded;
  QTreeWidgetItem* item = link_->item;
  QTreeWidget* w = TreeWidgetOf(tree_);
  if (!item || !w) return;
  QSignalBlocker block(w);
  item->setExpanded(expanded_);
}

void TCheckTreeNode::Push() {
  QTreeWidgetItem* item = link_->item;
  QTreeWidget* w = TreeWidgetOf(tree_);
  if (!item || !w) return;
  // Qt emits itemChanged for text, icon and check state alike, and the constructor's handler would
  // take that for a click on the box.
  QSignalBlocker block(w);
  item->setText(0, Q(text_));
  item->setCheckState(0, state_ == cbChecked   ? Qt::Checked
                         : state_ == cbGrayed ? Qt::PartiallyChecked
                                              : Qt::Unchecked);
  const TBitmap* image = tree_->Images ? &tree_->Images->Image(imageIndex_) : nullptr;
  // Without an image list or with an empty image, a blank icon replaces one set earlier.
  item->setIcon(0, image && !image->Empty() ? QIcon(QPixmap::fromImage(image->Impl().image)) : QIcon());
  item->setExpanded(expanded_);
}

TCheckTree::TCheckTree(TComponent* owner) : TWinControl(owner), root_(new TCheckTreeNode(this, nullptr)) {
  auto* tree = new QTreeWidget;
  tree->setHeaderHidden(true);
  // Qt has already flipped the box when this arrives, but the node still has its old state.
  // ToggleNode decides from the node and pushes the outcome, so a click on a checked radio child
  // is put back to checked.
  QObject::connect(tree, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item, int) {
    Dispatch([&] {
      Walk(root_.get(), [&](TCheckTreeNode* node) {
        if (node->link_->item == item) ToggleNode(node);
      });
    });
  });
  QObject::connect(tree, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) {
    // The widget already shows the change, so the flag is set directly instead of through
    // SetExpanded.
    Walk(root_.get(), [&](TCheckTreeNode* n) { if (n->link_->item == item) n->expanded_ = true; });
  });
  QObject::connect(tree, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem* item) {
    Walk(root_.get(), [&](TCheckTreeNode* n) { if (n->link_->item == item) n->expanded_ = false; });
  });
  TBackend::Attach(this, tree);
  clickOnMouseUp_ = false;
  SetColor(clWindow);
  SetBoundsQuiet(0, 0, 200, 150);
}

TCheckTree::~TCheckTree() { Clear(); }

// The root node itself survives, so a pointer from Root stays valid while those to other nodes do
// not.
void TCheckTree::Clear() { root_->children_.clear(); }

bool TCheckTree::LoadFromFile(const std::string& path) {
  Clear();
  std::ifstream in(ResolvePath(path));
  if (!in) return false;
  // levels[d] is the parent for a line of depth d, starting with the root for depth 0.
  std::vector<TCheckTreeNode*> levels{root_.get()};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t depth = 0, pos = 0;
    // Tabs and pairs of blanks may be mixed; a single blank left over is not indentation and
    // becomes part of the key.
    while (pos < line.size() && (line[pos] == '\t' || line.compare(pos, 2, "  ") == 0)) {
      pos += line[pos] == '\t' ? 1 : 2;
      ++depth;
    }
    if (pos >= line.size() || line[pos] == '#') continue;
    // A line can be at most one level below the node before it: after a node of depth 0, levels
    // has two entries, so a line of depth 3 is taken as depth 1.
    depth = std::min(depth, levels.size() - 1);
    std::string key, text;
    int image = -1;
    ParseLine(line.substr(pos), key, text, image);
    TCheckTreeNode* node = levels[depth]->Add(key, text);
    node->SetImageIndex(image);
    // Drops the parents of deeper branches that have ended, so the new node becomes the parent for
    // depth + 1.
    levels.resize(depth + 1);
    levels.push_back(node);
  }
  return true;
}

TCheckTreeNode* TCheckTree::FindByKey(const std::string& key) const { return FindIn(root_.get(), key); }

void TCheckTree::SetChecked(TCheckTreeNode* node, bool checked) {
  if (!node) return;
  // Top nodes are left out of the radio rule, so several of them can be checked together.
  if (checked && node->parent_ && node->parent_ != root_.get()) {
    for (auto& sibling : node->parent_->children_)
      if (sibling.get() != node && sibling->state_ != cbUnchecked) {
        sibling->state_ = cbUnchecked;
        sibling->Push();
      }
  }
  node->state_ = checked ? cbChecked : cbUnchecked;
  node->Push();
  // Runs once the siblings and the node are settled, since the parent's state is counted from
  // them.
  UpdateParentState(node->parent_);
}

void TCheckTree::ToggleNode(TCheckTreeNode* node) {
  if (!node || !Enabled()) return;
  const bool radio = node->parent_ && node->parent_ != root_.get();
  // A click cannot clear a radio child; a top node toggles, and a grayed one becomes checked.
  SetChecked(node, radio ? true : node->state_ != cbChecked);
  if (OnToggleCheckbox) OnToggleCheckbox(this, node);
}

void TCheckTree::UpdateParentState(TCheckTreeNode* parent) {
  if (!parent || parent == root_.get() || parent->children_.empty()) return;
  int checked = 0;
  for (auto& child : parent->children_) checked += child->state_ == cbChecked;
  const int all = static_cast<int>(parent->children_.size());
  // One checked child of three makes the parent grayed, while a single child that is checked makes
  // it checked.
  parent->state_ = checked == 0 ? cbUnchecked : checked == all ? cbChecked : cbGrayed;
  parent->Push();
  UpdateParentState(parent->parent_);
}

void TCheckTree::CollapseAll() { Walk(root_.get(), [](TCheckTreeNode* n) { n->SetExpanded(false); }); }

void TCheckTree::FullExpand() { Walk(root_.get(), [](TCheckTreeNode* n) { n->SetExpanded(true); }); }
