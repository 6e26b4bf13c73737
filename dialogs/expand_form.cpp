/*
 * Names and captions the expand window, and on destruction resets the global pointer if it still
 * points to this window.
 */
#include "dialogs/expand_form.h"

namespace kavrino {

TFormExpand* FormExpand = nullptr;

TFormExpand::TFormExpand(ui::TComponent* owner) : ui::TForm(owner) {
  SetName("FormExpand");
  SetCaption(ResourceText(rsexpand));
}

TFormExpand::~TFormExpand() {
  if (FormExpand == this) FormExpand = nullptr;
}

TQueryChoices TFormExpand::Choices() const {
  return {};
}

}  // namespace kavrino
