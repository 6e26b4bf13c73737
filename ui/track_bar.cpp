/*
 * Sets up a slider: the range 0 to 10 comes first, then its native peer is attached.
 */
#include "ui/track_bar.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TTrackBar::TTrackBar(TComponent* owner) : TRangeControl(owner) {
  SetRange(0, 10);
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TTrackBar::SetVertical(bool on) {
  vertical_ = on;
  Changed(TChange::Style);
}

}  // namespace kavrino::ui
