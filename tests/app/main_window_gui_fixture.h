#pragma once

// The main window on the backend under test, in a program folder of its own that keeps it
// off any knowledge base: the base of the main window's gui tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "app/program_units.h"
#include "dialogs/small/save_options_form.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "session/session.h"
#include "tests/files/files_test_support.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/headless_backend.h"

namespace kavrino {

class MainWindowGuiFixture : public ::testing::Test {
 protected:
  MainWindowGuiFixture() {
    ui::testing::User();
    WriteFileBytes(folder.File("Kavrino.cfg"), "[Database]\nStandAlong=1\n");
    InitializeUnits();
  }
  ~MainWindowGuiFixture() override {
    delete form;
    FinalizeUnits();
    ui::Application().SetTitle("");
  }
  /// Makes the main window with these arguments and shows it as the application's window.
  TMainForm& Start(std::vector<std::string> params = {}) {
    form = new TMainForm(nullptr, Session(), {folder.Path().string() + "/", std::move(params)});
    ui::Application().SetMainForm(form);
    ui::testing::User().Show(*form);
    return *form;
  }
  /// The backend without a display; null on a widget set.
  static ui::THeadlessBackend* HeadlessBackend() {
    return dynamic_cast<ui::THeadlessBackend*>(&ui::Application().Backend());
  }
  /// Where a vertex's centre is drawn in the view.
  ui::TPoint WindowPoint(TVertex v) const {
    const auto [sx, sy] = CurrentWorkSpace()->WorldToScene(v->Prop->X, v->Prop->Y);
    const ui::TControl& view = *form->OpenGLControl;
    return {int(std::lround(view.Width() / 2.0 + sx)), int(std::lround(view.Height() / 2.0 - sy))};
  }
  /// Pixels kept from the view's border, where the scroll bars and the frame are.
  static constexpr int kViewMargin = 40;
  /// Whether p lies in the view, at least kViewMargin from its border.
  bool InView(ui::TPoint p) const {
    const ui::TControl& view = *form->OpenGLControl;
    return kViewMargin <= p.X && p.X <= view.Width() - kViewMargin && kViewMargin <= p.Y &&
           p.Y <= view.Height() - kViewMargin;
  }
  /// No vertex but except drawn within distance of p (squares are at most 48 pixels wide).
  bool Clear(ui::TPoint p, int distance, TVertex except = nullptr) const {
    const TGraph& g = *CurrentWorkSpace()->Graph;
    for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
      const TVertex v = g.GetVertex(i);
      const ui::TPoint w = WindowPoint(v);
      if (v != except && std::abs(w.X - p.X) <= distance && std::abs(w.Y - p.Y) <= distance)
        return false;
    }
    return true;
  }
  /// An object in the view whose square no other vertex covers.
  TVertex LoneObject() const {
    const TGraph& g = *CurrentWorkSpace()->Graph;
    for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
      const TVertex v = g.GetVertex(i);
      if (!IsInteraction(v) && InView(WindowPoint(v)) && Clear(WindowPoint(v), 26, v)) return v;
    }
    ADD_FAILURE() << "no object stands apart";
    return g.GetVertex(0);
  }
  /// The vertex named name in the current network, or nullptr.
  TVertex Find(const char* name) const {
    const TGraph& g = *CurrentWorkSpace()->Graph;
    for (std::int32_t i = 0; i < g.VertexCount(); ++i)
      if (g.GetVertex(i)->Prop->Name == name) return g.GetVertex(i);
    return nullptr;
  }

  TempFolder folder;
  TMainForm* form = nullptr;
};

}  // namespace kavrino
