#pragma once

#include "dialogs/query_choices.h"
#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// What a query wizard instance is for: a new network, or objects added to the current one
/// (that instance shows "Dont connect with existed objects").
enum class TWizardUse { NewNetwork, AddObjects };

/// "Query wizard": start objects by synonym and by database identifier, organisms, and the
/// database, object-type and interaction-type filters of a network query.
class TQueryWizardForm : public ui::TForm {
 public:
  TQueryWizardForm(ui::TComponent* owner, TWizardUse use);
  ~TQueryWizardForm() override;

  TWizardUse Use() const { return use_; }
  /// Empties the grids and the inputs and checks every filter item.
  void Reset();
  /// What the user put together, taken on the user-interface thread after OK.
  TQueryChoices Choices() const;

 private:
  TWizardUse use_;
};

/// The instance for a new network ("QueryWizardForm") and the one for "Add objects"; made at
/// start, null before.
extern TQueryWizardForm* QueryWizardForm;
extern TQueryWizardForm* AddObjectsWizardForm;

}  // namespace kavrino
