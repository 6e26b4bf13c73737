#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kb/knowledge_source.h"
#include "model/common_variables.h"
#include "session/command_guard.h"

namespace kavrino {

namespace ui {
class TControl;
class TForm;
}  // namespace ui

class TStepRunner;
class TWaitPanel;

/// One run of the program as its windows share it: the shared state, the roads to the
/// knowledge base, the command guard every window registers with, the step runner the main
/// window starts, and the windows that are open by name. The program makes one and hands it
/// to its windows (the tests make one for each test); making one makes it the current
/// session, with a fresh state, until it goes. UI thread only.
class TSession {
 public:
  TSession();
  ~TSession();
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;

  TCommandGuard& Guard() { return guard_; }

  /// Makes the step runner, which shows panel during its runs; the main window does, once.
  TStepRunner& StartRunner(TWaitPanel& panel);
  /// Ends the runner before its panel goes.
  void EndRunner();
  /// The runner the main window started, or null.
  TStepRunner* Runner() const { return runner_.get(); }

  /// Keeps form as the open window of that name (null forgets it).
  void SetWindow(std::string_view name, ui::TForm* form);
  /// The open window of that name; null when there is none or it has been freed.
  ui::TForm* Window(std::string_view name) const;

 private:
  TSessionStateScope state_;
  TKnowledgeAccess knowledge_;
  TCommandGuard guard_;
  std::unique_ptr<TStepRunner> runner_;
  std::map<std::string, std::shared_ptr<ui::TControl* const>, std::less<>> windows_;
  TSession* previous_;
};

/// The current session; one must be made first.
TSession& Session();

/// The name of a window that the current session keeps, used as a pointer to it: null while
/// the session has no window of that name or it has been freed.
template <class Form>
class TSessionWindow {
 public:
  explicit constexpr TSessionWindow(std::string_view name) : name_(name) {}

  Form* Get() const { return static_cast<Form*>(Session().Window(name_)); }
  operator Form*() const { return Get(); }
  Form* operator->() const { return Get(); }
  /// Keeps form as the session's window of this name (null forgets it); answers form.
  Form* Set(Form* form) const {
    Session().SetWindow(name_, form);
    return form;
  }

 private:
  std::string_view name_;
};

}  // namespace kavrino
