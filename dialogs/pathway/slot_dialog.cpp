/*
 * Builds the window the slot dialogs share and keeps the editor's page and the page control's page
 * equal. A click on a tab passes the page to the editor, while the back and forward buttons go
 * through GoToPage, which lets the editor decide first.
 */
#include "dialogs/pathway/slot_dialog.h"

#include "model/resource_strings.h"
#include "ui/application.h"

namespace kavrino {

using namespace ui;

TSlotDialog::TSlotDialog(TComponent* owner, std::string_view name) : TForm(owner) {
  SetName(name);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, 661, 486);
  PageControl = Put<TPageControl>(this, this, "PageControl", {0, 0, 661, 438});
  PageControl->OnChange = [this](TComponent&) { SetEditorPage(PageControl->ActivePageIndex()); };
  MainPanel = Put<TPanel>(this, this, "MainPanel", {0, 438, 661, 48});
  MainPanel->SetBevelOuter(TBevel::None);
  ButtonBack = Put<TButton>(this, MainPanel, "ButtonBack", {8, 9, 80, 30});
  ButtonClose = Put<TButton>(this, MainPanel, "ButtonClose", {243, 9, 80, 30});
  ButtonReset = Put<TButton>(this, MainPanel, "ButtonReset", {337, 9, 80, 30});
  ButtonForward = Put<TButton>(this, MainPanel, "ButtonForward", {573, 9, 80, 30});
  ButtonBack->OnClick = [this](TComponent&) { GoToPage(EditorPage() - 1); };
  ButtonForward->OnClick = [this](TComponent&) { GoToPage(EditorPage() + 1); };
  ButtonReset->OnClick = [this](TComponent&) { Reset(); };
  ButtonClose->OnClick = [this](TComponent& sender) { ButtonCloseClick(sender); };
  // The state of the button panel doubles as the permission to close, so disabling it also refuses
  // close requests that do not come from its buttons.
  OnCloseQuery = [this](TComponent&, bool& canClose) { canClose = MainPanel->Enabled(); };
}

// The constructor sets no captions, so a derived dialog has to call this for the buttons to get
// their texts.
void TSlotDialog::ApplyButtonTexts() {
  ButtonBack->SetCaption(ResourceText(rsback));
  ButtonForward->SetCaption(ResourceText(rsforward));
  ButtonClose->SetCaption(ResourceText(rsclose));
  ButtonReset->SetCaption(ResourceText(rsresetform));
}

void TSlotDialog::GoToPage(int page) {
  // The page may lie outside the range: back on page 0 asks for -1. The control is therefore given
  // the page read back from the editor, not the one asked for.
  SetEditorPage(page);
  PageControl->SetActivePageIndex(EditorPage());
}

void TSlotDialog::ButtonCloseClick(TComponent&) {
  GoToPage(0);
  // Handles the messages still waiting after the page change before the window closes.
  Application().ProcessMessages();
  Close();
}

}  // namespace kavrino
