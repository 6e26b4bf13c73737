#pragma once

#include <functional>
#include <type_traits>

#include "ui/component.h"

namespace kavrino::ui {

/// The one way the widget set calls into our code: signals, slots, native events, queued
/// calls and timers. What the call throws never reaches the widget set: it is logged
/// ("EXCEPTION: " with the class name, "ERROR: " with the message) and shown in an error box
/// once the event is over. While the call runs, a control's own peer changes (its items,
/// selection, value, text, range and style) are held back and applied after the native
/// event, so a handler may rebuild the very control whose event it serves.
void NativeCall(TComponent* component, const std::function<void()>& call) noexcept;

/// NativeCall for an event that answers the widget set; a failed call answers fallback.
template <class F, class R = std::invoke_result_t<F&>>
R NativeAnswer(TComponent* component, R fallback, F&& call) noexcept {
  R answer = fallback;
  NativeCall(component, [&] { answer = call(); });
  return answer;
}

}  // namespace kavrino::ui
