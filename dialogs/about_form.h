#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that shows the program's name, version and makers. Its controls come with the
/// window's own work; until then it is an empty window of its class, made at start in its place of
/// the creation order.
class TFormAbout : public ui::TForm {
 public:
  explicit TFormAbout(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("FormAbout");
    SetCaption(ResourceText(rsabout));
  }
};

}  // namespace kavrino
