#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that picks the tabs to unite or intersect. Its controls come with the window's own
/// work; until then it is an empty window of its class, made at start in its place of the creation
/// order.
class TSelectTabsForm : public ui::TForm {
 public:
  explicit TSelectTabsForm(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("SelectTabsForm");
    SetCaption(ResourceText(rsselecttabs));
  }
};

}  // namespace kavrino
