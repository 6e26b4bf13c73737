#include "app/program.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/program_units.h"
#include "app/start_form.h"
#include "dialogs/filters/filter_form.h"
#include "dialogs/filters/intelligent_filter_form.h"
#include "dialogs/options/options_form.h"
#include "dialogs/pathway/path_wizard_form.h"
#include "dialogs/query_wizard/expand_form.h"
#include "dialogs/query_wizard/load_query_form.h"
#include "dialogs/query_wizard/query_wizard_form.h"
#include "dialogs/query_wizard/select_query_objects_form.h"
#include "dialogs/small/about_form.h"
#include "dialogs/small/edge_style_form.h"
#include "dialogs/small/layout_options_form.h"
#include "dialogs/small/save_options_form.h"
#include "dialogs/small/select_tabs_form.h"
#include "model/common_variables.h"
#include "model/program_folder.h"
#include "model/resource_strings.h"
#include "session/session.h"
#include "session/step_runner.h"
#include "session/translation.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/timer.h"

namespace kavrino {

using namespace ui;

namespace {

constexpr int kSplashSteps = 17;

volatile std::sig_atomic_t closeRequested = 0;
bool eventLoopRunning = false;

extern "C" void RequestClose(int) {
  closeRequested = 1;
}

void CatchSignals() {
  for (int signal : {SIGTERM, SIGINT, SIGHUP})
    std::signal(signal, RequestClose);
}

// Answers a request to end by signal in whatever loop runs, a dialog's included. During
// start-up it cancels the work under way, and start-up ends without the event loop; later
// the main window closes as its close box does. Every tick closes the dialogs, so that one
// opened meanwhile goes too; the dialogs close before the main window hides, as a dialog
// hidden with its parent would keep running.
void WatchSignals(TSession& session) {
  auto* timer = New<TTimer>(&Application(), "SignalTimer");
  timer->SetInterval(100);
  timer->OnTimer = [&session, closing = false](TComponent&) mutable {
    if (!closeRequested) return;
    Application().Backend().CloseDialogs();
    if (!eventLoopRunning) {
      TStepRunner* runner = session.Runner();
      if (runner && runner->Busy() && !runner->Stopped()) runner->CancelAndStop();
    } else if (!closing) {
      closing = true;
      if (TForm* main = Application().MainForm()) main->Close();
    }
  };
}

TStartForm* ShowSplash() {
  try {
    auto* splash = new TStartForm(&Application());
    splash->SetMax(kSplashSteps);
    splash->Show();
    Application().ProcessMessages();
    return splash;
  } catch (const std::exception&) {
    return nullptr;  // the program starts without it
  }
}

// The windows after the main one, in their fixed order, each after a step of the splash
// (the second query wizard serves "Add objects" and comes without a step).
void CreateFurtherWindows(TSession& session, const std::function<void()>& step) {
  TComponent* app = &Application();
  step();
  QueryWizardForm.Set(new TQueryWizardForm(app, session, TWizardUse::NewNetwork));
  step();
  AddObjectsWizardForm.Set(new TQueryWizardForm(app, session, TWizardUse::AddObjects));
  step();
  new TFormLoadQuery(app);
  step();
  OptionsForm.Set(new TOptionsForm(app, session));
  step();
  FormEdgeStyle.Set(new TFormEdgeStyle(app));
  step();
  SelectQueryObjectsForm.Set(new TSelectQueryObjectsForm(app));
  step();
  FormExpand.Set(new TFormExpand(app, session));
  step();
  FilterForm.Set(new TFilterForm(app, session));
  step();
  FormAbout.Set(new TFormAbout(app));
  step();
  LayoutOptionsForm.Set(new TLayoutOptionsForm(app, session));
  step();
  SaveOptionsForm.Set(new TSaveOptionsForm(app));
  step();
  PathWizardForm.Set(new TPathWizardForm(app, session));
  step();
  SelectTabsForm.Set(new TSelectTabsForm(app));
  step();
  FormIntelligentFilter.Set(new TFormIntelligentFilter(app, session));
}

}  // namespace

TMainForm* CreateWindows(TSession& session, TStartForm* splash, TMainFormOptions options) {
  const auto step = [splash] {
    if (splash) splash->StepIt();
  };
  step();
  auto* mainForm = new TMainForm(&Application(), session, std::move(options));
  Application().SetMainForm(mainForm);
  CreateFurtherWindows(session, step);
  step();
  ApplyWindowTexts();
  step();
  return mainForm;
}

int RunProgram(int argc, char** argv, TBackendFactory makeBackend) {
  CatchSignals();
  auto session = std::make_unique<TSession>();
  InitializeUnits();
  Application().SetTitle(ResourceText(rsprogramname));
  try {
    Application().Initialize(makeBackend(argc, argv));
  } catch (const std::exception& e) {
    std::cerr << "kavrino: " << e.what() << '\n';
    session.reset();
    FinalizeUnits();
    return 1;
  }
  WatchSignals(*session);
  TStartForm* splash = ShowSplash();
  CreateWindows(*session, splash, {ProgramFolder(), {argv + 1, argv + argc}});
  if (splash) {
    splash->Hide();
    splash->Release();
  }
  if (!closeRequested) {
    eventLoopRunning = true;
    Application().Run();
    eventLoopRunning = false;
  }
  Application().Shutdown();
  session.reset();
  FinalizeUnits();
  return 0;
}

}  // namespace kavrino
