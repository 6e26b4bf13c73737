/*
 * Decides whether a user could reach an item from a form's menu bar. MenuPath climbs the parent
 * links to the root, compares that with the form's own menu and then checks each item on the way,
 * failing the test at the first obstacle. InMainMenu searches the other way, from the root down,
 * and never reads the item it looks for.
 */
#include "tests/ui/support/menu_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kavrino::ui::testing {

namespace {

std::string Named(const TMenuItem& item) {
  return "\"" + (item.Name().empty() ? item.Caption() : item.Name()) + "\"";
}

// Why a user cannot open or choose this item, or "".
std::string Unreachable(const TMenuItem& item) {
  if (!item.Visible()) return "is hidden";
  if (!item.Enabled()) return "is disabled";
  if (item.IsSeparator()) return "is a separator";
  return "";
}

bool Holds(const TMenuItem& parent, const TMenuItem* item) {
  for (int i = 0; i < parent.Count(); ++i)
    if (parent.Items(i) == item || Holds(*parent.Items(i), item)) return true;
  return false;
}

}  // namespace

std::vector<TMenuItem*> MenuPath(TForm& form, TMenuItem& item) {
  const std::string what = "cannot choose the menu item " + Named(item) + ": ";
  if (!form.Visible()) {
    ADD_FAILURE() << what << "the window \"" << form.Caption() << "\" is not shown";
    return {};
  }
  std::vector<TMenuItem*> path;
  TMenuItem* i = &item;
  // Stops at the root, which has no parent and so stays out of the path; i is left on it for the
  // comparison below.
  for (; i->Parent(); i = i->Parent())
    path.push_back(i);
  if (!form.Menu() || i != form.Menu()->Items()) {
    ADD_FAILURE() << what << "it is not on the menu bar of \"" << form.Caption() << "\"";
    return {};
  }
  std::reverse(path.begin(), path.end());
  for (TMenuItem* step : path) {
    if (std::string why = Unreachable(*step); !why.empty()) {
      ADD_FAILURE() << what << Named(*step) << " " << why;
      return {};
    }
  }
  return path;
}

bool InMainMenu(const TForm& form, const TMenuItem* item) {
  return form.Menu() && Holds(*form.Menu()->Items(), item);
}

}  // namespace kavrino::ui::testing
