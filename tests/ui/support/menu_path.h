#pragma once

#include <vector>

#include "ui/form.h"
#include "ui/menu.h"

namespace kavrino::ui::testing {

/// The items a user opens to reach item on the form's menu bar, the title first and item
/// last. Empty, with a failure of the test, when the form is hidden, the item is on another
/// menu, or it or an item on the way is a hidden, disabled or separator item.
std::vector<TMenuItem*> MenuPath(TForm& form, TMenuItem& item);

/// Whether item still sits in the form's main menu; it compares addresses only, so it is safe
/// after a handler freed the item.
bool InMainMenu(const TForm& form, const TMenuItem* item);

}  // namespace kavrino::ui::testing
