#pragma once

// The GTK 2 peer factories, one per component kind; defined in the file named after it.

#include <gtk/gtk.h>

#include <memory>

#include "ui/backend.h"

namespace kavrino::ui::gtk2 {

std::unique_ptr<TControlPeer> MakeFormPeer(TForm&);
std::unique_ptr<TControlPeer> MakePanelPeer(TPanel&);
std::unique_ptr<TControlPeer> MakeTabSheetPeer(TTabSheet&);
std::unique_ptr<TControlPeer> MakeButtonPeer(TButton&);
std::unique_ptr<TControlPeer> MakeLabelPeer(TLabel&);
std::unique_ptr<TControlPeer> MakeEditPeer(TEdit&);
std::unique_ptr<TControlPeer> MakeMemoPeer(TMemo&);
std::unique_ptr<TControlPeer> MakeComboBoxPeer(TComboBox&);
std::unique_ptr<TControlPeer> MakeCheckBoxPeer(TCheckBox&);
std::unique_ptr<TControlPeer> MakeCheckGroupPeer(TCheckGroup&);
std::unique_ptr<TControlPeer> MakeSpinEditPeer(TFloatSpinEdit&);
std::unique_ptr<TControlPeer> MakeTrackBarPeer(TTrackBar&);
std::unique_ptr<TControlPeer> MakeTabControlPeer(TCustomTabControl&);
std::unique_ptr<TControlPeer> MakeSplitterPeer(TSplitter&);
std::unique_ptr<TControlPeer> MakeStatusBarPeer(TStatusBar&);
std::unique_ptr<TControlPeer> MakeScrollBarPeer(TScrollBar&);
std::unique_ptr<TControlPeer> MakeStringGridPeer(TStringGrid&);
std::unique_ptr<TControlPeer> MakeTreeViewPeer(TTreeView&);
std::unique_ptr<TControlPeer> MakeHtmlViewPeer(THtmlView&);
std::unique_ptr<TControlPeer> MakeGLSurfacePeer(TGLSurface&);
std::unique_ptr<TControlPeer> MakePaintBoxPeer(TPaintBox&);
std::unique_ptr<TControlPeer> MakeSpeedButtonPeer(TSpeedButton&);
std::unique_ptr<TControlPeer> MakeListBoxPeer(TListBox&);
std::unique_ptr<TControlPeer> MakeScrollBoxPeer(TScrollBox&);
std::unique_ptr<TPeer> MakeMenuPeer(TMenu&);
std::unique_ptr<TPeer> MakeMenuItemPeer(TMenuItem&);

TModalResult ShowMessageBox(const TMessageRequest&);
bool InputQuery(TInputRequest&);
bool ExecuteFileDialog(TOpenDialog&);
bool ExecuteColorDialog(TColorDialog&);
bool ExecuteFontDialog(TFontDialog&);
bool ExecuteFolderDialog(TSelectDirectoryDialog&);
void CloseDialogs();

/// The menu bar or pop-up menu widget of a menu's peer, or nullptr.
GtkWidget* MenuShell(TMenu& menu);

/// The window that dialogs are made transient for: the active form's, or the main form's.
GtkWindow* DialogParent();

}  // namespace kavrino::ui::gtk2
