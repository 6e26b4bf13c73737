/*
 * Connects the command groups to the main window. Each host answers its group's interface by
 * forwarding to the window's controls, state and methods, with the calls common to the hosts in
 * one template and those on tabs in a second one built on it. A command thus travels from the
 * window to its group and comes back through the host. The hosts keep no state of their own beyond
 * a reference to the window, which must therefore outlive them.
 */
#pragma once

// The main window's command groups and the hosts it fills for them. Nested in the window,
// the hosts reach its controls and state without widening its interface.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/main_form.h"

namespace kavrino {

struct TMainForm::TCommandGroups {
  // What every group's host gets from the main window.
  template <class TBase>
  class THost : public TBase {
   public:
    explicit THost(TMainForm& form) : f_(form) {}

    TStepRunner& Runner() override { return f_.Runner(); }
    // Handed out by reference, so a change made by a running step is what Loading() reads next.
    std::atomic<bool>& LoadingFlag() override { return f_.loading_; }
    void AfterGraphChanged() override { f_.AfterGraphChanged(); }
    void Redraw() override { f_.RedrawGraph(0); }
    void SyncTreeSelection() override { f_.SyncTreeSelection(); }

   protected:
    TMainForm& f_;
  };

  class TViewHost : public THost<TViewCommandsHost> {
   public:
    using THost::THost;
    void AfterLayout() override { f_.AfterLayout(); }
    int ViewWidth() const override { return f_.OpenGLControl->Width(); }
    int ViewHeight() const override { return f_.OpenGLControl->Height(); }
    bool OrientedChecked() const override { return f_.MenuOrientedGraph->Checked(); }
    void SetOrientedChecked(bool on) override { f_.MenuOrientedGraph->SetChecked(on); }
    bool ShowNamesChecked() const override { return f_.MenuShowNames->Checked(); }
    bool ShowScoreChecked() const override { return f_.MenuShowScore->Checked(); }
  };

  class TEditHost : public THost<TEditCommandsHost> {
   public:
    using THost::THost;
    // The menu's Tag carries the vertex index; MarkObject checks its range.
    std::intptr_t ViewMenuIndex() const override { return f_.OGLPopupMenu->Tag(); }
  };

  // What the hosts of the groups that make or fill tabs get from the main window.
  template <class TBase>
  class TTabsHostOf : public THost<TBase> {
   public:
    using THost<TBase>::THost;
    // The base class depends on TBase, so its members are found only through this->.
    int TabCount() const override { return this->f_.WorkSpaceCount(); }
    std::string TabCaption(int tab) const override { return this->f_.TabGraphWS->TabCaption(tab); }
    void SetTabCaption(int tab, const std::string& caption) override {
      this->f_.TabGraphWS->SetTabCaption(tab, caption);
    }
    TWorkSpace* TabWorkSpace(int tab) const override { return this->f_.WorkSpaceAt(tab); }
    int CurrentTab() const override { return this->f_.TabGraphWS->TabIndex(); }
    void NewTab(const std::string& caption) override {
      // The window's NewTab makes the new tab current, so CurrentTab() is then its number and the
      // caption lands on it.
      this->f_.NewTab();
      SetTabCaption(CurrentTab(), caption);
    }
    void InstallOpened(std::unique_ptr<TWorkSpace> ws) override {
      this->f_.InstallOpened(std::move(ws));
    }
  };

  class TFileHost : public TTabsHostOf<TFileCommandsHost> {
   public:
    using TTabsHostOf::TTabsHostOf;
    ui::TOpenDialog& OpenDialog() override { return *f_.OpenDialog; }
    ui::TSaveDialog& SaveDialog() override { return *f_.SaveDialog; }
    void AfterLayout() override { f_.AfterLayout(); }
    void ReloadTypeIcons() override { f_.ReloadTypeIcons(); }
    void SetDrawDuringRun(bool on) override { f_.drawDuringRun_ = on; }
  };

  class TAnalysisHost : public TTabsHostOf<TAnalysisCommandsHost> {
   public:
    using TTabsHostOf::TTabsHostOf;
    bool ShowConnections() const override { return f_.MenuShowConnections->Checked(); }
    void SetShowConnections(bool on) override { f_.MenuShowConnections->SetChecked(on); }
    void ShowFound(TFoundPage page) override {
      f_.ShowSideTab(page == TFoundPage::Rings ? stRings : stPaths);
    }
    // Any page but that of the rings counts as paths, so SelectPath then looks in PathVertices.
    bool RingsShown() const override { return f_.TabControl->TabIndex() == stRings; }
    std::intptr_t TreeMenuIndex() const override { return f_.TreePopupMenu->Tag(); }
  };

  class TQueryHost : public THost<TQueryCommandsHost> {
   public:
    using THost::THost;
    bool ConnectAndShowState() override { return f_.ConnectAndShowState(); }
    void RebuildScene() override { f_.RebuildScene(); }
    void AfterConnect() override { f_.AfterConnect(); }
    void ShowAllObjectsTab() override { f_.ShowSideTab(stAll); }
  };

  explicit TCommandGroups(TMainForm& form)
      : FileHost(form), EditHost(form), ViewHost(form), AnalysisHost(form), QueryHost(form) {}

  // Members are initialised in the order of their declaration, so the hosts stand before the
  // groups that are built on them. The groups keep references to these hosts, so a copy of the
  // struct would have groups that still refer to the first one's hosts.
  TFileHost FileHost;
  TEditHost EditHost;
  TViewHost ViewHost;
  TAnalysisHost AnalysisHost;
  TQueryHost QueryHost;
  TFileCommands File{FileHost};
  TEditCommands Edit{EditHost};
  TViewCommands View{ViewHost};
  TAnalysisCommands Analysis{AnalysisHost};
  TQueryCommands Queries{QueryHost};
};

}  // namespace kavrino
