/*
 * Turns a drag of the bar into a new size for a neighbouring control, which is looked up again at
 * each drag from the parent's order of children.
 */
#include "ui/splitter.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TSplitter::TSplitter(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

TControl* TSplitter::ResizedControl() const {
  TWinControl* parent = Parent();
  if (!parent) return nullptr;
  TControl* found = nullptr;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    // The search ends at the splitter itself, so the nearest visible match before it wins.
    if (c == this) return found;
    if (c->Align() == Align() && c->Visible()) found = c;
  }
  return nullptr;
}

void TSplitter::NativeMoveBy(int pixels) {
  TControl* target = ResizedControl();
  if (!target || pixels == 0 || !IsEnabled()) return;
  bool grows = Align() == TAlign::Left || Align() == TAlign::Top;
  int delta = grows ? pixels : -pixels;
  int size = Horizontal() ? target->Height() : target->Width();
  int room = Horizontal() ? Parent()->ClientHeight() : Parent()->ClientWidth();
  // With size 100, minimum 30 and room 200, growing by 90 stops at 170. The inner max keeps the
  // upper bound from falling below the lower one in a small parent, as clamp requires.
  int newSize = std::clamp(size + delta, minSize_, std::max(minSize_, room - minSize_));
  if (newSize == size) return;
  if (Horizontal())
    target->SetHeight(newSize);
  else
    target->SetWidth(newSize);
  if (OnMoved) OnMoved(*this);
}

}  // namespace kavrino::ui
