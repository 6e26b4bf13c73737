// The Property command and the main window's list of property windows.

#include <algorithm>

#include "app/idle_workspace.h"
#include "app/main_form.h"
#include "dialogs/properties/vertex_property_form.h"
#include "model/knowledge_base.h"
#include "model/workspace.h"

namespace kavrino {

using namespace ui;

// The form is passed as the window's owner, and PropertyWindows holds plain pointers only. The
// callback takes the pointer out of the list when the window reports its closing, so no stale one
// stays behind.
TVertexPropertyForm* TMainForm::OpenPropertyWindow() {
  auto* window = new TVertexPropertyForm(
      this, [this](TVertexPropertyForm& closed) { RemovePropertyWindow(closed); });
  PropertyWindows.push_back(window);
  return window;
}

void TMainForm::RemovePropertyWindow(TVertexPropertyForm& window) {
  std::erase(PropertyWindows, &window);
}

void TMainForm::MenuPropertyClick(TComponent&) {
  TWorkSpace* ws = IdleWorkSpace(*this);
  if (!ws) return;
  // The popup's tag carries the vertex index, set when the menu opened. The side tree writes it to
  // this same menu.
  const TVertex v = ws->Graph->GetVertex(std::int32_t(OGLPopupMenu->Tag()));
  if (!v) return;
  const bool connected = KnowledgeBase().CheckConnection();
  TVertexPropertyForm* window = OpenPropertyWindow();
  OGLPopupMenu->Close();
  TreePopupMenu->Close();
  window->Fill(v, connected);
  window->Show();
  window->BringToFront();
}

}  // namespace kavrino
