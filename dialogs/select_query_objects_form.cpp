/*
 * Names and captions the object picker window, and nulls the shared global on destruction if it
 * still points at this instance, so the pointer does not outlive the window.
 */
#include "dialogs/select_query_objects_form.h"

namespace kavrino {

TSelectQueryObjectsForm* SelectQueryObjectsForm = nullptr;

TSelectQueryObjectsForm::TSelectQueryObjectsForm(ui::TComponent* owner) : ui::TForm(owner) {
  SetName("SelectQueryObjectsForm");
  SetCaption(ResourceText(rsselectobjects));
}

TSelectQueryObjectsForm::~TSelectQueryObjectsForm() {
  if (SelectQueryObjectsForm == this) SelectQueryObjectsForm = nullptr;
}

std::optional<std::vector<std::int32_t>> TSelectQueryObjectsForm::PickObjects(
    std::vector<TPickerHit> hits) {
  (void)hits;
  return std::nullopt;
}

}  // namespace kavrino
