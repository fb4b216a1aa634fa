/*
 * Maintains the two-way link between an owner and its components: the owner's list and each
 * component's owner_ change together. Construction with an owner enters the list; destruction
 * first frees the owned components, then leaves the owner's list.
 */
#include "platform/core/component.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameNameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           // The lambda takes unsigned char because tolower is undefined for negative values,
           // which CP1252 letters would give as plain char.
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int i) const {
  if (i < 0 || i >= ComponentCount()) return nullptr;
  return components_[i];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty()) return nullptr;
  // Searches direct components only; among equal names the earliest in the list wins.
  for (TComponent* c : components_)
    if (SameNameNoCase(c->Name, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  // Refusing a component already owned here prevents a duplicate entry, which would be deleted
  // twice.
  if (!component || component == this || component->owner_ == this) return;
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  components_.erase(it);
  component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  // A component may free siblings while it is freed; take one at a time.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    // Unlinked before the delete, so the component's destructor does not call back into this list.
    last->owner_ = nullptr;
    delete last;
  }
}
