/*
 * Walks the ownership tree depth first, adding a component's texts to one shared list before those
 * of the components it owns, which gives the component order.
 */
#include "tests/app/shown_texts.h"

#include "ui/common_dialog.h"
#include "ui/control.h"
#include "ui/menu_item.h"

namespace kavrino {

namespace {

void CollectTexts(const ui::TComponent& c, std::vector<TShownText>& texts) {
  // A component without an owner goes by its bare name, with no leading dot. Empty texts are
  // listed as well.
  const std::string where = (c.Owner() ? c.Owner()->Name() + "." : "") + c.Name();
  if (const auto* control = dynamic_cast<const ui::TControl*>(&c)) {
    texts.push_back({&c, where + " caption", control->Caption()});
    texts.push_back({&c, where + " hint", control->Hint()});
  } else if (const auto* item = dynamic_cast<const ui::TMenuItem*>(&c)) {
    texts.push_back({&c, where + " caption", item->Caption()});
  } else if (const auto* dialog = dynamic_cast<const ui::TCommonDialog*>(&c)) {
    texts.push_back({&c, where + " title", dialog->Title()});
  }
  for (int i = 0; i < c.ComponentCount(); ++i)
    CollectTexts(*c.Components(i), texts);
}

}  // namespace

std::vector<TShownText> ShownTexts(const ui::TComponent& root) {
  std::vector<TShownText> texts;
  CollectTexts(root, texts);
  return texts;
}

}  // namespace kavrino
