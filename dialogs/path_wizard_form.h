#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that draws a pathway template and runs its query. Its controls come with the window's
/// own work; until then it is an empty window of its class, made at start in its place of the
/// creation order.
class TPathWizardForm : public ui::TForm {
 public:
  explicit TPathWizardForm(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("PathWizardForm");
    SetCaption(ResourceText(rspathwaywizard));
  }
};

}  // namespace kavrino
