/*
 * Turns the commands of registered windows off while work is under way and on again afterwards.
 * The guard owns the shared entry list; each registration holds only a weak reference and an id,
 * so either may be destroyed first. Switch records the new state before it calls the switches in
 * order of registration, while Register brings a latecomer into line at once.
 */
#include "session/command_guard.h"

#include <algorithm>

#include "ui/control.h"
#include "ui/menu_item.h"

namespace kavrino {

using namespace ui;

struct TCommandGuard::TRegistration::TEntries {
  std::vector<std::pair<int, TCommandSwitch>> Switches;
  int LastId = 0;
  std::optional<TWork> Busy;
};

TCommandGuard::TRegistration::~TRegistration() {
  Drop();
}

TCommandGuard::TRegistration::TRegistration(TRegistration&& other) noexcept
    : entries_(std::move(other.entries_)), id_(other.id_) {
  other.entries_.reset();
}

TCommandGuard::TRegistration& TCommandGuard::TRegistration::operator=(
    TRegistration&& other) noexcept {
  if (this != &other) {
    Drop();
    entries_ = std::move(other.entries_);
    id_ = other.id_;
    other.entries_.reset();
  }
  return *this;
}

void TCommandGuard::TRegistration::Drop() {
  // The guard may be gone before a window that registered with it.
  if (auto entries = entries_.lock())
    std::erase_if(entries->Switches, [this](const auto& entry) { return entry.first == id_; });
  entries_.reset();
}

TCommandGuard::TCommandGuard() : entries_(std::make_shared<TRegistration::TEntries>()) {}

TCommandGuard::TRegistration TCommandGuard::Register(TCommandSwitch commandSwitch) {
  const int id = ++entries_->LastId;
  // Called before it is stored, since the move below leaves commandSwitch without a usable value.
  if (entries_->Busy) commandSwitch(false, *entries_->Busy);
  entries_->Switches.emplace_back(id, std::move(commandSwitch));
  return TRegistration(entries_, id);
}

namespace {

// A component that is neither menu item nor control reads as disabled, and SetEnabledOf leaves it
// alone.
bool EnabledOf(TComponent* c) {
  if (auto* item = dynamic_cast<TMenuItem*>(c)) return item->Enabled();
  if (auto* control = dynamic_cast<TControl*>(c)) return control->Enabled();
  return false;
}

void SetEnabledOf(TComponent* c, bool enabled) {
  if (auto* item = dynamic_cast<TMenuItem*>(c))
    item->SetEnabled(enabled);
  else if (auto* control = dynamic_cast<TControl*>(c))
    control->SetEnabled(enabled);
}

}  // namespace

TCommandGuard::TRegistration TCommandGuard::RegisterControls(std::vector<TComponent*> commands) {
  // Shared rather than captured by value: Switch calls a copy of the function, and states saved in
  // that copy's own vector would be lost before switching on.
  auto before = std::make_shared<std::vector<bool>>();
  return Register([commands = std::move(commands), before](bool enabled, TWork) {
    if (!enabled) {
      before->clear();
      for (TComponent* c : commands) {
        before->push_back(EnabledOf(c));
        SetEnabledOf(c, false);
      }
    } else if (before->size() == commands.size()) {
      for (std::size_t i = 0; i < commands.size(); ++i)
        SetEnabledOf(commands[i], (*before)[i]);
    }
  });
}

void TCommandGuard::Switch(std::optional<TWork> work) {
  // Kept because switching on must still name the work that ended: after a Run each switch gets
  // (true, Run).
  const std::optional<TWork> ended = entries_->Busy;
  entries_->Busy = work;
  if (!work && !ended) return;
  // A switch may register or unregister a window: one unregistered meanwhile is not thrown,
  // as its controls may be gone.
  std::vector<int> ids;
  for (const auto& entry : entries_->Switches)
    ids.push_back(entry.first);
  for (const int id : ids) {
    const auto& switches = entries_->Switches;
    const auto it = std::find_if(switches.begin(), switches.end(),
                                 [id](const auto& entry) { return entry.first == id; });
    if (it == switches.end()) continue;
    // Copied so that a switch which registers or unregisters during its own call cannot destroy
    // the function being run.
    const TCommandSwitch commandSwitch = it->second;
    commandSwitch(!work, work ? *work : *ended);
  }
}

std::optional<TWork> TCommandGuard::Busy() const {
  return entries_->Busy;
}

}  // namespace kavrino
