#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that chooses the visible object types, organisms, databases and interaction types.
/// Its controls come with the window's own work; until then it is an empty window of its class,
/// made at start in its place of the creation order.
class TFilterForm : public ui::TForm {
 public:
  explicit TFilterForm(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("FilterForm");
    SetCaption(ResourceText(rsfilter));
  }
};

}  // namespace kavrino
