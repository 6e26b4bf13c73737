/*
 * Adds nothing to TCustomControl but the peer the backend makes for it.
 */
#include "ui/paint_box.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TPaintBox::TPaintBox(TComponent* owner) : TCustomControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

}  // namespace kavrino::ui
