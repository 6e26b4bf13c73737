#pragma once

#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// The window that asks for the thresholds of the intelligent filter. Its controls come with the
/// window's own work; until then it is an empty window of its class, made at start in its place of
/// the creation order.
class TFormIntelligentFilter : public ui::TForm {
 public:
  explicit TFormIntelligentFilter(ui::TComponent* owner) : ui::TForm(owner) {
    SetName("FormIntelligentFilter");
    SetCaption(ResourceText(rsintelligentfilter));
  }
};

}  // namespace kavrino
