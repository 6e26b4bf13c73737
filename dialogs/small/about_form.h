#pragma once

#include "session/session.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/label.h"

namespace kavrino {

/// "About": the program's name and version, its makers, how to cite it, and the link
/// "Contact to developers" that starts the mail program of the settings. Shown beside the
/// main window; "Close" closes it.
class TFormAbout : public ui::TForm {
 public:
  explicit TFormAbout(ui::TComponent* owner);
  ~TFormAbout() override;
  /// Lays the window out again for the texts just set.
  void TextsChanged() override;

  ui::TLabel *LabelName, *Label2, *LabelVersion, *LabelMakers, *LabelCitation, *e_mail;
  ui::TButton* ButtonClose;

 private:
  void e_mailClick(ui::TComponent& sender);
  void ButtonCloseClick(ui::TComponent& sender);
};

/// The one about box; made at start, null before.
inline constexpr TSessionWindow<TFormAbout> FormAbout{"FormAbout"};

}  // namespace kavrino
