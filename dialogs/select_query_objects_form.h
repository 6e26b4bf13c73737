#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that picks objects found by synonym. Its controls come with the window's own work;
/// until then it is an empty window of its class, made at start in its place of the creation order.
class TSelectQueryObjectsForm : public ui::TForm {
 public:
  explicit TSelectQueryObjectsForm(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("SelectQueryObjectsForm");
    SetCaption(ResourceText(rsselectobjects));
  }
};

}  // namespace kavrino
