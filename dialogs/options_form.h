#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that edits the settings and the connection. Its controls come with the window's own
/// work; until then it is an empty window of its class, made at start in its place of the creation
/// order.
class TOptionsForm : public ui::TForm {
 public:
  explicit TOptionsForm(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("OptionsForm");
    SetCaption(ResourceText(rsoptions));
  }
};

}  // namespace kavrino
