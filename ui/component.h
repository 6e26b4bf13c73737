#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavrino::ui {

/// The root of every component: a name, a tag, and an owner that frees it. An owner frees
/// the components it owns, newest first, before its own peer goes. Deleting a component
/// directly is allowed; it leaves its owner's list. Only the UI thread may touch components.
class TComponent {
 public:
  explicit TComponent(TComponent* owner);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  std::intptr_t Tag() const { return tag_; }
  void SetTag(std::intptr_t tag) { tag_ = tag; }
  TComponent* Owner() const { return owner_; }

  int ComponentCount() const { return int(owned_.size()); }
  TComponent* Components(int i) const { return owned_.at(std::size_t(i)); }
  /// The owned component of that name (ASCII case ignored), or nullptr; one level deep.
  TComponent* FindComponent(std::string_view name) const;
  /// FindComponent of the given type; nullptr when the type differs.
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

 protected:
  /// Frees every owned component, newest first. Derived destructors call it while their
  /// own state is still whole.
  void DestroyComponents();

 private:
  TComponent* owner_;
  std::vector<TComponent*> owned_;
  std::string name_;
  std::intptr_t tag_ = 0;
};

/// Creates a component owned (and later freed) by owner and names it.
template <class T>
T* New(TComponent* owner, std::string_view name) {
  T* component = new T(owner);
  component->SetName(name);
  return component;
}

}  // namespace kavrino::ui
