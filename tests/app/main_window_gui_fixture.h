#pragma once

// The main window on the backend under test, in a program folder of its own that keeps it
// off any knowledge base: the base of the main window's gui tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "app/program_units.h"
#include "dialogs/save_options_form.h"
#include "model/common_variables.h"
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
    SaveOptionsForm = nullptr;
    FinalizeUnits();
    Settings = {};
    ui::Application().SetTitle("");
  }
  /// Makes the main window with these arguments and shows it as the application's window.
  TMainForm& Start(std::vector<std::string> params = {}) {
    form = new TMainForm(nullptr, {folder.Path().string() + "/", std::move(params)});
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
    const auto [sx, sy] = CurrentWorkSpace->WorldToScene(v->Prop->X, v->Prop->Y);
    const ui::TControl& view = *form->OpenGLControl;
    return {int(std::lround(view.Width() / 2.0 + sx)), int(std::lround(view.Height() / 2.0 - sy))};
  }

  TempFolder folder;
  TMainForm* form = nullptr;
};

}  // namespace kavrino
