#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that picks a stored query; no command opens it. Its controls come with the window's
/// own work; until then it is an empty window of its class, made at start in its place of the
/// creation order.
class TFormLoadQuery : public ui::TForm {
 public:
  explicit TFormLoadQuery(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("FormLoadQuery");
    SetCaption(ResourceText(rsloadquery));
  }
};

}  // namespace kavrino
