/*
 * Writes the current resource strings into the components of a window that already exists, as a
 * table of entries directs. WriteWindowTexts goes through the table in order, finds the component
 * of an entry by name and hands the text to the setter for the entry's kind. The component's own
 * type then decides which property changes, and a component that does not suit the kind is left
 * alone. Texts are looked up during the call, so they are the ones in force at that moment.
 */
#include "session/window_texts.h"

#include <algorithm>
#include <string>

#include "ui/combo_box.h"
#include "ui/common_dialog.h"
#include "ui/custom_tab_control.h"
#include "ui/menu_item.h"
#include "ui/string_grid.h"

namespace kavrino {

using namespace ui;

namespace {

std::string TextOf(const TWindowText& entry) {
  return entry.Kind == TTextKind::Lines ? FormatResource(entry.Text, {"\n"})
                                        : ResourceText(entry.Text);
}

void SetCaption(TComponent& c, const std::string& text) {
  if (auto* combo = dynamic_cast<TComboBox*>(&c))
    combo->SetText(text);
  else if (auto* control = dynamic_cast<TControl*>(&c))
    control->SetCaption(text);
  else if (auto* item = dynamic_cast<TMenuItem*>(&c))
    item->SetCaption(text);
}

// Tab strips keep their tabs and the selected one, only renamed; combo boxes are refilled
// and select again the entry they had.
void SetItems(TComponent& c, const std::vector<std::string>& items) {
  if (auto* tabs = dynamic_cast<TCustomTabControl*>(&c)) {
    for (int i = 0; i < int(items.size()) && i < tabs->TabCount(); ++i)
      tabs->SetTabCaption(i, items[std::size_t(i)]);
  } else if (auto* combo = dynamic_cast<TComboBox*>(&c)) {
    // Read before the list is emptied, while it still tells which entry was selected.
    const int index = combo->ItemIndex();
    combo->Items().Clear();
    for (const std::string& item : items)
      combo->Items().Add(item);
    combo->ItemsChanged();
    // With three items, index 2 is selected again, while index 3 becomes -1, no selection.
    combo->SetItemIndex(index < int(items.size()) ? index : -1);
  }
}

void SetColumnTitle(TComponent& c, int column, const std::string& text) {
  auto* grid = dynamic_cast<TStringGrid*>(&c);
  // Without a fixed row, row 0 holds data, which a title would overwrite.
  if (grid && column < grid->ColCount() && grid->RowCount() > 0 && grid->FixedRows() > 0)
    grid->SetCells(column, 0, text);
}

// The texts of every item entry of that component, in table order.
std::vector<std::string> ItemsOf(const TWindowTexts& texts, std::string_view component) {
  std::vector<std::string> items;
  for (const TWindowText& entry : texts.Texts)
    if (entry.Kind == TTextKind::Item && entry.Component == component)
      items.push_back(TextOf(entry));
  return items;
}

}  // namespace

TComponent* FindNamedComponent(const TComponent& root, std::string_view name) {
  // A component that root owns directly wins over one of the same name further down; after that
  // the search goes depth first.
  if (TComponent* found = root.FindComponent(name)) return found;
  for (int i = 0; i < root.ComponentCount(); ++i)
    if (TComponent* found = FindNamedComponent(*root.Components(i), name)) return found;
  return nullptr;
}

void WriteWindowTexts(TComponent& window, const TWindowTexts& texts) {
  std::vector<std::string_view> filled;
  for (const TWindowText& entry : texts.Texts) {
    TComponent* c = entry.Component.empty() ? &window : FindNamedComponent(window, entry.Component);
    if (!c) continue;
    switch (entry.Kind) {
      case TTextKind::Hint:
        if (auto* control = dynamic_cast<TControl*>(c)) control->SetHint(TextOf(entry));
        break;
      case TTextKind::Item:
        // The first entry of a component writes its whole list: of three entries for one combo
        // box, the other two stop here. Names are compared exactly, so these entries must spell
        // the component alike.
        if (std::find(filled.begin(), filled.end(), entry.Component) != filled.end()) break;
        filled.push_back(entry.Component);
        SetItems(*c, ItemsOf(texts, entry.Component));
        break;
      case TTextKind::Title:
        if (auto* dialog = dynamic_cast<TCommonDialog*>(c)) dialog->SetTitle(TextOf(entry));
        break;
      case TTextKind::Column:
        SetColumnTitle(*c, entry.Column, TextOf(entry));
        break;
      default:
        SetCaption(*c, TextOf(entry));
    }
  }
}

}  // namespace kavrino
