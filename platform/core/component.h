// The base of every owned object: tables, data sources, forms, controls.
// An owner frees what it owns, last created first, so that a component
// never outlives the one it was created for.
#pragma once

#include <string>
#include <vector>

class TComponent {
 public:
  explicit TComponent(TComponent* owner = nullptr);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  std::string Name;
  int Tag = 0;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // The i-th owned component in creation order; null outside the list.
  TComponent* Components(int i) const;
  // The owned component of that name, compared without regard to case;
  // null when there is none or the name is empty.
  TComponent* FindComponent(const std::string& name) const;

  // Takes ownership of component (leaving its previous owner, if any).
  void InsertComponent(TComponent* component);
  // Gives component up without freeing it.
  void RemoveComponent(TComponent* component);
  // Frees every owned component, last created first. Derived classes whose
  // components need their owner's derived part call this in their own
  // destructor.
  void DestroyComponents();

 private:
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
};
