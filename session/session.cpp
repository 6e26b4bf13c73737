/*
 * Sessions form a stack linked through previous_: making one puts it on top and destroying it
 * brings back the one before, so they must end in the reverse order of their making. Windows are
 * kept as shared handles, which lets a lookup tell a freed form from a live one.
 */
#include "session/session.h"

#include <cassert>

#include "session/step_runner.h"
#include "ui/form.h"

namespace kavrino {

namespace {
TSession* current = nullptr;
}  // namespace

TSession::TSession() : previous_(current) {
  current = this;
}

TSession::~TSession() {
  // The runner refers to guard_ and ends while this session is still the current one.
  runner_.reset();
  current = previous_;
}

TStepRunner& TSession::StartRunner(TWaitPanel& panel) {
  assert(!runner_ && "one step runner in a session");
  runner_ = std::make_unique<TStepRunner>(panel, guard_);
  return *runner_;
}

void TSession::EndRunner() {
  runner_.reset();
}

void TSession::SetWindow(std::string_view name, ui::TForm* form) {
  if (form)
    windows_.insert_or_assign(std::string(name), form->Handle());
  else if (auto it = windows_.find(name); it != windows_.end())
    windows_.erase(it);
}

ui::TForm* TSession::Window(std::string_view name) const {
  const auto it = windows_.find(name);
  if (it == windows_.end() || !*it->second) return nullptr;
  return static_cast<ui::TForm*>(*it->second);
}

TSession& Session() {
  assert(current && "no session has been made");
  return *current;
}

}  // namespace kavrino
