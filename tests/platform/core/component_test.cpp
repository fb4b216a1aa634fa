/*
 * Checks how components own and free one another. An owner frees what it owns, and a component
 * freed on its own, or handed to another owner, must leave the old owner's list so that it is not
 * freed twice. Logged components write their names to the fixture's list as they die, which turns
 * the order of destruction into something a test can compare.
 */
#include "platform/core/component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the order in which components are freed.
class TLoggedComponent : public TComponent {
 public:
  TLoggedComponent(TComponent* owner, std::string name, std::vector<std::string>& log)
      : TComponent(owner), log_(log) {
    Name = std::move(name);
  }
  // Runs before the base destructor, so an owner logs its name ahead of the components it owns.
  ~TLoggedComponent() override { log_.push_back(Name); }

 private:
  std::vector<std::string>& log_;
};

class ComponentTest : public ::testing::Test {
 protected:
  std::vector<std::string> freed;
};

TEST_F(ComponentTest, OwnerFreesItsComponentsLastCreatedFirst) {
  auto* form = new TLoggedComponent(nullptr, "Form", freed);
  auto* panel = new TLoggedComponent(form, "Panel", freed);
  new TLoggedComponent(panel, "Button", freed);
  new TLoggedComponent(form, "Label", freed);
  new TLoggedComponent(form, "Grid", freed);

  delete form;

  // Form logs itself, then goes through its own from the last: Grid, Label, Panel. Button belongs
  // to Panel, so it follows Panel.
  EXPECT_EQ(freed, (std::vector<std::string>{"Form", "Grid", "Label", "Panel", "Button"}));
}

TEST_F(ComponentTest, ComponentFreedByItselfLeavesItsOwner) {
  TComponent owner;
  auto* a = new TLoggedComponent(&owner, "A", freed);
  auto* b = new TLoggedComponent(&owner, "B", freed);
  auto* c = new TLoggedComponent(&owner, "C", freed);

  delete b;

  ASSERT_EQ(owner.ComponentCount(), 2);
  EXPECT_EQ(owner.Components(0), a);
  EXPECT_EQ(owner.Components(1), c);
  EXPECT_EQ(owner.Components(2), nullptr);
  EXPECT_EQ(owner.Components(-1), nullptr);
}

// A component that frees a sibling while it is being freed.
class TSiblingKiller : public TComponent {
 public:
  TSiblingKiller(TComponent* owner, TComponent* victim) : TComponent(owner), victim_(victim) {}
  ~TSiblingKiller() override { delete victim_; }

 private:
  TComponent* victim_;
};

TEST_F(ComponentTest, FreeingASiblingDuringDestructionIsSafe) {
  auto* owner = new TComponent;
  auto* victim = new TLoggedComponent(owner, "Victim", freed);
  new TLoggedComponent(owner, "Other", freed);
  // Created last, so freed first, while the victim is still in the owner's list. The victim must
  // drop out of that list, leaving Other as the next to free; the killer itself logs nothing.
  new TSiblingKiller(owner, victim);

  delete owner;

  EXPECT_EQ(freed, (std::vector<std::string>{"Victim", "Other"}));
}

TEST_F(ComponentTest, InsertComponentMovesOwnership) {
  TComponent first;
  TComponent second;
  auto* moved = new TLoggedComponent(&first, "Moved", freed);

  second.InsertComponent(moved);

  EXPECT_EQ(first.ComponentCount(), 0);
  EXPECT_EQ(second.Components(0), moved);
  EXPECT_EQ(moved->Owner(), &second);
}

TEST_F(ComponentTest, FindComponentIgnoresCaseAndSkipsEmptyNames) {
  TComponent form;
  auto* unnamed = new TComponent(&form);
  auto* button = new TComponent(&form);
  button->Name = "BGenerar";
  (void)unnamed;

  EXPECT_EQ(form.FindComponent("bgenerar"), button);
  EXPECT_EQ(form.FindComponent("BGENERAR"), button);
  // The unnamed component has an empty name too, so plain comparison would wrongly find it.
  EXPECT_EQ(form.FindComponent(""), nullptr);
  EXPECT_EQ(form.FindComponent("BGenerar2"), nullptr);
}

}  // namespace
