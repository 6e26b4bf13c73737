#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "dialogs/object_picker_model.h"
#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// "Select objects ...": the user moves the hits they want from the left tree (found) to the
/// right one (for the query).
class TSelectQueryObjectsForm : public ui::TForm {
 public:
  explicit TSelectQueryObjectsForm(ui::TComponent* owner);
  ~TSelectQueryObjectsForm() override;

  /// Offers hits in the left tree and shows the picker modally. On OK, the data of the right
  /// tree's top-level nodes in tree order; nullopt on Cancel. Both trees are empty again
  /// afterwards.
  std::optional<std::vector<std::int32_t>> PickObjects(std::vector<TPickerHit> hits);
};

/// The one object picker, shared by every search; made at start, null before.
extern TSelectQueryObjectsForm* SelectQueryObjectsForm;

}  // namespace kavrino
