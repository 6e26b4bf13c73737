#pragma once

#include "dialogs/query_choices.h"
#include "model/resource_strings.h"
#include "ui/form.h"

namespace kavrino {

/// "Expand": the choices of an expand query for the current network's selected objects.
class TFormExpand : public ui::TForm {
 public:
  explicit TFormExpand(ui::TComponent* owner);
  ~TFormExpand() override;

  /// What the user chose, taken on the user-interface thread after OK.
  TQueryChoices Choices() const;
};

/// The one expand dialog; made at start, null before.
extern TFormExpand* FormExpand;

}  // namespace kavrino
