#pragma once

#include <functional>

#include "dialogs/properties/vertex_property_model.h"
#include "model/graph.h"
#include "ui/caption_fit.h"
#include "ui/form.h"
#include "ui/html_view.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/memo.h"
#include "ui/menu.h"
#include "ui/panel.h"
#include "ui/speed_button.h"
#include "ui/splitter.h"
#include "ui/string_grid.h"

namespace kavrino {

/// "Properties" of one vertex: an object's organism, synonyms and database links, or an
/// interaction's type, participants, sentences and links. A sizeable tool window that stays
/// on top; links open in the browser of the settings; two buttons copy a report. Filled once.
class TVertexPropertyForm : public ui::TForm {
 public:
  /// removed runs when the user closes the window, which then frees itself after the event;
  /// it must take the window out of its list.
  TVertexPropertyForm(ui::TComponent* owner, std::function<void(TVertexPropertyForm&)> removed);

  /// Loads what the vertex lacks (when connected), shows it, and remembers the vertex's index
  /// in Tag.
  void Fill(TVertex v, bool connected);
  /// The captions from the current resource texts.
  void TextsChanged() override;
  /// What the window shows.
  const TVertexPropertyModel& Model() const { return model_; }

  ui::TPanel* PanelSynonyms;
  ui::TPanel* PanelSynUp;
  ui::TLabel *Label6, *LabelOrganism, *Label1;
  ui::TSpeedButton* SBCopySyn;
  ui::TMemo* MemoSynonyms;

  ui::TPanel* InteractionProperty;
  ui::TPanel *PanelInteraction, *PanelIntUp;
  ui::TLabel *Label3, *LabelInteractionType, *Label4;
  ui::TSpeedButton* SBCopyInt;
  ui::TStringGrid* ParticipantList;
  ui::TSplitter* SplitterInteraction;
  ui::TPanel *PanelSentence, *PanelSentUp;
  ui::TLabel* Label5;
  ui::THtmlView* SentenceHtml;
  ui::TPopupMenu* HTMLPopupMenu;
  ui::TMenuItem* MenuCopy;

  ui::TSplitter* SplitterLinks;
  ui::TPanel *PanelLinks, *PanelLinksUp;
  ui::TLabel* Label2;
  ui::TListBox* ListBoxDBLinks;

 private:
  void BuildSynonymsSide();
  void BuildInteractionSide();
  void BuildLinksSide();
  void ShowModel();
  /// Lays out the captions above the synonyms and the participants for the texts they show.
  void LayOutHeaders();

  void FormClose(ui::TComponent& sender, ui::TCloseAction& action);
  void ListBoxDBLinksDrawItem(ui::TWinControl& control, ui::TCanvas& canvas, int index,
                              const ui::TRect& rect, ui::TOwnerDrawState state);
  void ListBoxDBLinksMouseMove(ui::TComponent& sender, ui::TShiftState shift, int x, int y);
  void ListBoxDBLinksMouseUp(ui::TComponent& sender, ui::TMouseButton button, ui::TShiftState shift,
                             int x, int y);
  void SentenceHtmlHotClick(ui::TComponent& sender, const std::string& target);
  void MenuCopyClick(ui::TComponent& sender);
  void SBCopyIntClick(ui::TComponent& sender);
  void SBCopySynClick(ui::TComponent& sender);
  /// Starts the browser on the address; a refusal or failure is logged and shown.
  void OpenLink(const std::string& address);
  /// The address of the link list's item under a point, or empty.
  std::string AddressAt(int x, int y) const;

  std::function<void(TVertexPropertyForm&)> removed_;
  TVertexPropertyModel model_;
  bool filled_ = false;
  /// A caption label and the value right of it.
  ui::TCaptionRow organismRow_, interactionTypeRow_;
};

}  // namespace kavrino
