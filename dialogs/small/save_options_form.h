#pragma once

#include "files/save_options.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/form.h"

namespace kavrino {

/// "Save properties": whether a native or GML save also writes the database links and the
/// literature sentences. Every showing starts with both checked; closing it in any way keeps
/// the choices until the next showing.
class TSaveOptionsForm : public ui::TForm {
 public:
  explicit TSaveOptionsForm(ui::TComponent* owner);

  /// The choices of the last showing; both false before the first.
  const TSaveOptions& Choices() const { return choices_; }
  /// Widens the window for the texts just set.
  void TextsChanged() override;

  ui::TCheckBox* CheckBoxSaveLinks;
  ui::TCheckBox* CheckBoxSaveSentences;
  ui::TButton* ButtonOK;

 private:
  void FormShow(ui::TComponent& sender);
  void FormHide(ui::TComponent& sender);

  TSaveOptions choices_;
};

/// The one save options window; made at start, null before.
inline constexpr TSessionWindow<TSaveOptionsForm> SaveOptionsForm{"SaveOptionsForm"};

}  // namespace kavrino
