/*
 * Starts, closes and tears down the main window. The constructor builds the controls first,
 * because the step runner needs the wait panel, then loads plug-ins, settings and language and
 * adds the network tabs. Calls for a later moment on the UI thread go through Queue. The
 * destructor cancels running work, cuts off queued calls and removes the hooks before the
 * workspaces and controls go.
 */
#include "app/main_form.h"

#include <ctime>

#include "app/command_hosts.h"
#include "app/file_names.h"
#include "app/view_paint.h"
#include "app/window_text_table.h"
#include "files/plugin_loader.h"
#include "kb/knowledge_source.h"
#include "kb/mysql_data_module.h"
#include "kb/ws_knowledge_source.h"
#include "model/common_variables.h"
#include "model/knowledge_base.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/translation.h"
#include "ui/application.h"
#include "view/draw_context.h"
#include "view/font_atlas.h"
#include "view/view_controls.h"
#include "view/view_transform.h"

namespace kavrino {

using namespace ui;

namespace {

// Local date and time as the log's start and stop lines give them.
std::string NowText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // strftime returns the number of characters written, 19 for this format, and that becomes the
  // string's length.
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
}

}  // namespace

TMainForm::TMainForm(TComponent* owner, TSession& session, TMainFormOptions options)
    : TForm(owner),
      groups_(std::make_unique<TCommandGroups>(*this)),
      options_(std::move(options)),
      session_(session) {
  SetName("MainForm");
  SetCaption(ResourceText(rsprogramname));
  SetBounds(40, 40, 1000, 700);
  OnCloseQuery = [this](TComponent& sender, bool& canClose) { FormCloseQuery(sender, canClose); };
  BuildMenus();
  BuildToolBar();
  BuildSidePanel();
  BuildWorkPanel();
  runner_ = &session_.StartRunner(*PanelWait);
  commands_ = session_.Guard().Register(
      [this](bool enabled, TWork work) { CommandsSwitched(enabled, work); });

  OpenLog(false, options_.ProgramFolder + "Kavrino.log");
  Log("");
  Log("Start at ", NowText());
  LoadPlugins(options_.ProgramFolder);
  SetWebServiceSource(std::make_unique<TWebServiceSource>(SessionId()));
  WorkSpaces.push_back(std::make_unique<TWorkSpace>());
  SetCurrentWorkSpace(WorkSpaces.front().get());
  FillLayoutMenu();

  LoadSettings(options_.ProgramFolder, MySQL().Params);
  // Comes after LoadSettings, which supplies both language names.
  LoadLanguage(Settings().Lang, Settings().FallbackLang);
  SetWindowTextTable(WindowTextTable());
  MySQL().OnDisconnected = [this] { Queue([this] { ShowConnectionState(false); }); };
  if (!Settings().StandAlong) Connect();
  ShowConnectionState(KnowledgeBase().CheckConnection());
  LoadTypeIconsLogged();
  LoadTreeIcons();
  BuildFontTexture(GLFont());

  TabGraphWS->AddTab(ResourceText(rsgraph) + " 1");
  TabGraphWS->AddTab(ResourceText(rsnewtab));
  TabGraphWS->SetTabIndex(0);
  ShowSideTab(0);
  // The hook may be called from a worker. In that case the values are copied into the queued call,
  // since the reference may be gone when it runs.
  ViewControlsHook = [this](const TViewControls& c) {
    if (Application().IsUIThread())
      ApplyViewControls(c);
    else
      Queue([this, c] { ApplyViewControls(c); });
  };
  SetViewSize(OpenGLControl->Width(), OpenGLControl->Height());
  EnableGraphCommands(false);
  SetCloseCommandsEnabled();
  if (options_.Params.size() == 1) File().OpenFile(options_.Params.front());
  RefreshViewControls();
}

TMainForm::~TMainForm() {
  PanelWait->ButtonWaitCancelClick(*PanelWait);
  // From here on queued calls find the weak pointer expired and do nothing.
  alive_.reset();
  if (sceneBuilt_ && OpenGLControl->MakeCurrent()) FreeGLScene(DrawContext);
  ViewControlsHook = nullptr;
  MySQL().OnDisconnected = nullptr;
  // Done before the workspaces are freed, so that the current one is not left pointing at a
  // destroyed object.
  SetCurrentWorkSpace(nullptr);
  WorkSpaces.clear();
  Log("Stop at ", NowText());
  Log("");
  session_.EndRunner();
  // Runs while the members that the controls' handlers use still exist; they are destroyed after
  // this body and before TForm's destructor.
  DestroyComponents();
}

void TMainForm::ReloadTypeIcons() {
  if (sceneBuilt_ && OpenGLControl->MakeCurrent()) FreeGLScene(DrawContext);
  sceneBuilt_ = false;
  LoadTypeIconsLogged();
  LoadTreeIcons();
}

void TMainForm::Queue(std::function<void()> call) {
  // Holds a weak pointer, so that a waiting call does not itself keep alive_ in existence.
  Application().Post([alive = std::weak_ptr<bool>(alive_), call = std::move(call)] {
    if (alive.lock()) call();
  });
}

void TMainForm::FormCloseQuery(TComponent&, bool& canClose) {
  if (!runner_->Busy()) return;
  // A worker may be using the workspaces: stop it and close once it has ended.
  canClose = false;
  // Set before the stop is asked for, so that a run ending at once still leads to the second
  // Close.
  runner_->OnIdle = [this] { Queue([this] { Close(); }); };
  runner_->CancelAndStop();
}

}  // namespace kavrino
