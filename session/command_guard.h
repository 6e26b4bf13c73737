#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/component.h"

namespace kavrino {

/// What keeps the data busy: a run of the step runner or a dialog's search.
enum class TWork { Run, Search };

/// Turns a window's commands off (enabled false) when a run or a search starts and on again
/// (true) when it has ended.
using TCommandSwitch = std::function<void(bool enabled, TWork work)>;

/// The windows whose commands could start work or touch the data module, each with the
/// switch that turns them off while work is under way, whichever window started it. The
/// step runner throws the switches; windows register themselves. UI thread only.
class TCommandGuard {
 public:
  /// Keeps a switch registered for its own life; moving hands the registration on.
  class TRegistration {
   public:
    TRegistration() = default;
    ~TRegistration();
    TRegistration(TRegistration&& other) noexcept;
    TRegistration& operator=(TRegistration&& other) noexcept;

   private:
    friend class TCommandGuard;
    struct TEntries;
    TRegistration(std::weak_ptr<TEntries> entries, int id)
        : entries_(std::move(entries)), id_(id) {}
    void Drop();

    std::weak_ptr<TEntries> entries_;
    int id_ = 0;
  };

  TCommandGuard();

  /// Registers a window's switch, last in the order of switching; while work is under way it
  /// is turned off at once.
  [[nodiscard]] TRegistration Register(TCommandSwitch commandSwitch);
  /// Registers controls and menu items that are off while work is under way; each then gets
  /// back the enabled state it had when the work started.
  [[nodiscard]] TRegistration RegisterControls(std::vector<ui::TComponent*> commands);

  /// Turns every registered switch off for the work, or on again after it (work: nullopt).
  void Switch(std::optional<TWork> work);
  /// The work under way, if any.
  std::optional<TWork> Busy() const;

 private:
  std::shared_ptr<TRegistration::TEntries> entries_;
};

}  // namespace kavrino
