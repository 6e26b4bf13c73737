/*
 * Keeps the panels in order of addition, announcing a new panel as a change of items and new text
 * as a change of state.
 */
#include "ui/status_bar.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 200, 23);
  SetAlign(TAlign::Bottom);
  AttachPeer(Application().Backend().MakePeer(*this));
}

int TStatusBar::AddPanel(int width) {
  panels_.push_back({"", width});
  Changed(TChange::Items);
  return PanelCount() - 1;
}

void TStatusBar::SetPanelText(int i, std::string_view text) {
  // A bad index, negative ones included, throws here before anything is announced.
  panels_.at(std::size_t(i)).Text = text;
  Changed(TChange::State);
}

}  // namespace kavrino::ui
