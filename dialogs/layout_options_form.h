#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that edits the layout parameters. Its controls come with the window's own work; until
/// then it is an empty window of its class, made at start in its place of the creation order.
class TLayoutOptionsForm : public ui::TForm {
 public:
  explicit TLayoutOptionsForm(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("LayoutOptionsForm");
    SetCaption(ResourceText(rslayoutproperties));
  }
};

}  // namespace kavrino
