#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that styles the edges of a path or ring. Its controls come with the window's own
/// work; until then it is an empty window of its class, made at start in its place of the creation
/// order.
class TFormEdgeStyle : public ui::TForm {
 public:
  explicit TFormEdgeStyle(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("FormEdgeStyle");
    SetCaption(ResourceText(rsselectstyle));
  }
};

}  // namespace kavrino
