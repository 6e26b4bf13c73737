// The side tree: the current network as a tree, its side tabs, search and context menu.

#include "app/main_form.h"

namespace kavrino {

using namespace ui;

void TMainForm::FillTreeAll() {}

void TMainForm::FillTreePaths() {}

void TMainForm::FillTreeRings() {}

void TMainForm::FillTreeSearch() {}

void TMainForm::ShowSideTab(int) {}

void TMainForm::SyncTreeSelection() {}

void TMainForm::ClearTreeSelection() {}

void TMainForm::SelectTreeNode(TVertex) {}

void TMainForm::UnselectTreeNode(TVertex) {}

void TMainForm::SelectOnlyTreeNode(TVertex) {}

void TMainForm::MenuOpenTabPathClick(TComponent&) {}

}  // namespace kavrino
