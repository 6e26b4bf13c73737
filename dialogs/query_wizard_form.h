#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that builds a network query: start objects, organisms, types and databases. Its
/// controls come with the window's own work; until then it is an empty window of its class, made at
/// start in its place of the creation order.
class TQueryWizardForm : public ui::TForm {
 public:
  explicit TQueryWizardForm(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("QueryWizardForm");
    SetCaption(ResourceText(rsquerywizard));
  }
};

}  // namespace kavrino
