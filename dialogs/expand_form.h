#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that collects the choices of an expand query. Its controls come with the window's own
/// work; until then it is an empty window of its class, made at start in its place of the creation
/// order.
class TFormExpand : public ui::TForm {
 public:
  explicit TFormExpand(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("FormExpand");
    SetCaption(ResourceText(rsexpand));
  }
};

}  // namespace kavrino
