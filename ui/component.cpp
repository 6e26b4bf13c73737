/*
 * Maintains the ownership tree: the constructor enters a component in its owner's list, and the
 * destructor frees its own children and then leaves that list.
 */
#include "ui/component.h"

#include <algorithm>

#include "model/string_list.h"

namespace kavrino::ui {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) std::erase(owner_->owned_, this);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  auto it = std::find_if(owned_.begin(), owned_.end(), [name](const TComponent* c) {
    return SameTextIgnoringCase(c->name_, name);
  });
  // With duplicate names the earliest created wins.
  return it == owned_.end() ? nullptr : *it;
}

void TComponent::DestroyComponents() {
  // Each delete removes itself from owned_.
  while (!owned_.empty())
    delete owned_.back();
}

}  // namespace kavrino::ui
