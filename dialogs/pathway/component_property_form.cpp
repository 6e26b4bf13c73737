/*
 * Shows one object slot of the pathway template and passes the user's changes to editor_, which
 * writes them into the slot. The handlers change the slot first and then redraw from it, so the
 * widgets follow the slot. The lists can be taken only while the knowledge base is connected: the
 * constructor tries once, and FormShow tries again until it has worked. The synonym search is the
 * delicate step, since the dialog can be destroyed before it returns.
 */
#include "dialogs/pathway/component_property_form.h"

#include <utility>
#include <vector>

#include "dialogs/query_wizard/synonym_search.h"
#include "model/knowledge_base.h"
#include "model/resource_strings.h"
#include "session/step_runner.h"
#include "ui/label.h"

namespace kavrino {

using namespace ui;

// The order matters: the object pages and the type page must exist before the handlers are
// connected and before ApplyLanguage, which sets captions on all of them. The lists are taken
// before ShowAll, so the first drawing already has them.
TComponentPropertyForm::TComponentPropertyForm(TComponent* owner, TSession& session,
                                               TPathTemplate& path, int slotIndex)
    : TSlotDialog(owner, "ComponentPropertyForm"), TObjectPages(session), editor_(path, slotIndex) {
  BuildObjectPages(this, PageControl, false);
  TabObjTypeFilter = PutPage(this, PageControl, "TabObjTypeFilter", ResourceText(rsobjectfilter));
  TypeFilter = new TFilterCheckPage(this, TabObjTypeFilter,
                                    FilterPageNames("ObjType", "CheckObjectType", "Type"),
                                    FilterPageLayout());
  CheckObjectType = TypeFilter->Group;
  TypeFilter->OnItemClick = [this](int item, bool checked) {
    editor_.SetTypeChecked(item, checked);
  };
  // A click on one item is already visible in the group, so its handler only updates the slot.
  // Checking or unchecking all changes the slot's whole list, and the group must then be told to
  // show it.
  TypeFilter->OnCheckAll = [this](bool checked) {
    editor_.SetAllTypesChecked(checked);
    TypeFilter->ShowChecks(editor_.Slot().Types.Items());
  };
  ConnectObjectPages();
  ConnectRows();
  // Only the two buttons that start a search are registered. The registration is held in a member
  // and so lasts as long as the dialog.
  commands_ = session.Guard().RegisterControls({ButtonSynAdd, ButtonOrganism});
  ApplyLanguage();
  OnShow = [this](TComponent& sender) { FormShow(sender); };
  TakeLists();
  ShowAll();
}

void TComponentPropertyForm::ApplyLanguage() {
  TabSynonym->SetCaption(ResourceText(rssynonyms));
  TabDBLinks->SetCaption(ResourceText(rsdatabaselinks));
  TabOrganism->SetCaption(ResourceText(rsorganism));
  TabObjTypeFilter->SetCaption(ResourceText(rsobjectfilter));
  CheckObjectType->SetCaption(ResourceText(rstypes));
  // The shown column titles; this dialog names the database column correctly.
  const std::pair<TStringGrid*, std::vector<TResourceString>> titles[] = {
      {SynGrid, {rsname, rstype, rsorganism}},
      {DBGrid, {rsdatabaseid, rsdatabasename}},
      {OrganismGrid, {rsorganism}}};
  // Row 0 of each grid holds the titles. SynGrid gets columns 0 to 2, DBGrid 0 and 1, OrganismGrid
  // only 0; further columns are left alone.
  for (const auto& [grid, columns] : titles)
    for (std::size_t c = 0; c < columns.size(); ++c)
      grid->SetCells(int(c), 0, ResourceText(columns[c]));
  // The query wizard's texts where this dialog's designed ones ("Database IDs", "Delete All")
  // differ.
  Find<TLabel>("Label5")->SetCaption(ResourceText(rsdatabaseid));
  Button2->SetCaption(ResourceText(rsdeleteall));
  TypeFilter->CheckAll->SetCaption(ResourceText(rscheckall));
  TypeFilter->UncheckAll->SetCaption(ResourceText(rsuncheckall));
  ApplyButtonTexts();
  // Fits what the window keeps whole to the texts just set.
  TextsChanged();
  OpenDialog->SetTitle(ResourceText(rstitleopendialog));
  OpenFileBitBtn->SetHint(ResourceText(rsopenfile));
}

bool TComponentPropertyForm::TakeLists() {
  // Without a connection the slot and the drop-downs keep what they had, and ListsFilled() stays
  // as it was, so a first fill is tried again at the next show.
  if (!KnowledgeBase().CheckConnection()) return false;
  editor_.FillLists();
  return true;
}

void TComponentPropertyForm::FillLists() {
  if (TakeLists()) ShowAll();
}

void TComponentPropertyForm::Reset() {
  editor_.Reset();
  ShowAll();
}

// The texts are set again at each show, which picks up a language changed while the dialog was
// hidden. editor_.Show() goes back to the first page and empties the inputs, so it must come
// before ShowAll copies both into the widgets.
void TComponentPropertyForm::FormShow(TComponent&) {
  TypeFilter->ScrollToTop();
  if (!editor_.ListsFilled()) TakeLists();
  ApplyLanguage();
  editor_.Show();
  ButtonBack->SetEnabled(true);
  ShowAll();
}

// Needed when the page, the type list or the inputs may have changed; after a change of rows alone
// ShowRows is enough and leaves the user's page and inputs as they are.
void TComponentPropertyForm::ShowAll() {
  PageControl->SetActivePageIndex(editor_.Page());
  TypeFilter->ShowItems(editor_.Slot().Types.Items());
  ShowInputs();
  ShowRows();
}

void TComponentPropertyForm::ShowRows() {
  ShowEntries(editor_.Slot().Objects);
  ShowDatabaseIdRows();
  ShowOrganisms();
}

// These handlers edit the slot's rows directly, so each must end with ShowRows or the grids would
// go on showing deleted rows.
void TComponentPropertyForm::ConnectRows() {
  ButtonSynAdd->OnClick = [this](TComponent& sender) { ButtonSynAddClick(sender); };
  ButtonSynDelete->OnClick = [this](TComponent&) {
    EraseRow(editor_.Slot().Objects, SelectedEntry(*SynGrid));
    ShowRows();
  };
  ButtonSynDeleteAll->OnClick = [this](TComponent&) {
    editor_.Slot().Objects.clear();
    ShowRows();
  };
  ButtonDBDelete->OnClick = [this](TComponent&) {
    EraseRow(editor_.Slot().Identifiers, SelectedEntry(*DBGrid));
    ShowRows();
  };
  ButtonDBDeleteAll->OnClick = [this](TComponent&) {
    editor_.Slot().Identifiers.clear();
    ShowRows();
  };
  // Button4 deletes the selected organism and Button2, below, all of them.
  Button4->OnClick = [this](TComponent&) {
    EraseRow(editor_.Slot().Organisms, SelectedEntry(*OrganismGrid));
    ShowRows();
  };
  Button2->OnClick = [this](TComponent&) {
    editor_.Slot().Organisms.clear();
    ShowRows();
  };
}

// The search tells the user itself why it found nothing.
void TComponentPropertyForm::ButtonSynAddClick(TComponent&) {
  bool offered = false;
  // The handle is taken while the dialog surely exists. After the search it is the only thing that
  // may be asked, because reading a member of a destroyed dialog would be undefined. It and
  // offered are locals, so they outlast the dialog.
  const auto self = Handle();
  const std::vector<TComponentMatch> hits =
      SearchSynonyms(session_, *this, EditSynonym->Text(), editor_.Inputs.SearchType(), &offered);
  // The search's loop handled the user's input: the dialog may have gone with its slot.
  if (!*self) return;
  // The answer of AddHits is not needed: an empty result or a repeated object leaves the rows as
  // they were, and they are redrawn in either case.
  editor_.AddHits(hits);
  // After a choice in the picker the inputs start afresh; a single hit keeps them.
  if (offered) {
    editor_.Inputs.Synonym.clear();
    editor_.Inputs.SetTypeIndex(0);
  }
  ShowRows();
  ShowInputs();
}

}  // namespace kavrino
