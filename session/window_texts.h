#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/resource_strings.h"
#include "ui/component.h"

namespace kavrino {

/// Which text of a component a translated text goes to.
enum class TTextKind : std::uint8_t {
  Caption,  ///< caption (an edit's or a combo box's text)
  Lines,    ///< caption, with a line feed for the resource string's "%s"
  Hint,
  Item,    ///< one item of the list, which the window's first item entry empties
  Title,   ///< a standard dialog's title
  Column,  ///< a string grid's column title
};

/// One text of a window: the component (empty: the window's own caption) and the resource
/// string it shows.
struct TWindowText {
  std::string_view Component;
  TTextKind Kind;
  TResourceString Text;
  int Column = 0;
};

/// The texts a kind of window takes when the language changes, in the order they are set.
struct TWindowTexts {
  std::string_view Window;
  bool (*Is)(const ui::TComponent& window);
  std::vector<TWindowText> Texts;
};

/// The component of that name owned by root or by one of the components it owns, at any
/// depth (ASCII case ignored); nullptr when there is none.
ui::TComponent* FindNamedComponent(const ui::TComponent& root, std::string_view name);

/// Writes the current texts into the window; components it lacks are skipped.
void WriteWindowTexts(ui::TComponent& window, const TWindowTexts& texts);

}  // namespace kavrino
