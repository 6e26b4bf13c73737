#pragma once

#include <string>
#include <vector>

#include "ui/component.h"

namespace kavrino {

/// A text a window shows and where: the owner's and the component's name, then which of its
/// texts ("FormAbout.ButtonClose caption", "... hint", "... title").
struct TShownText {
  const ui::TComponent* Component;
  std::string Where, Text;
};

/// The caption and hint of every control, the caption of every menu item and the title of
/// every standard dialog under root, root included, in component order.
std::vector<TShownText> ShownTexts(const ui::TComponent& root);

}  // namespace kavrino
