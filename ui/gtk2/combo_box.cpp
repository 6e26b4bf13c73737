#include "ui/combo_box.h"

#include <algorithm>
#include <utility>

#include "ui/application.h"
#include "ui/gtk2/canvas.h"
#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/native_call.h"

namespace kavrino::ui::gtk2 {

namespace {

// A text combo box; an editable one has an entry, which is made anew when Editable changes.
// Owner-drawn, its cells show pictures that the component paints.
class ComboBoxPeer : public Peer {
 public:
  explicit ComboBoxPeer(TComboBox& combo)
      : Peer(combo, gtk_combo_box_new_text(), nullptr, nullptr), combo_(combo) {
    Connect();
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    switch (what) {
      case TChange::Style:
        if (editable_ != combo_.Editable()) {
          editable_ = combo_.Editable();
          GtkWidget* w = editable_ ? gtk_combo_box_entry_new_text() : gtk_combo_box_new_text();
          ReplaceOuter(w, editable_ ? gtk_bin_get_child(GTK_BIN(w)) : nullptr);
          ownerDrawn_ = false;
          Connect();
          SyncAll();
        }
        ApplyDrawing();
        break;
      case TChange::Items:
        FillItems();
        break;
      case TChange::State:
      case TChange::Text:
        ShowSelection();
        break;
      default:
        break;
    }
  }

 private:
  void Connect() {
    changed_ = g_signal_connect(outer_, "changed", G_CALLBACK(OnChanged), this);
    g_signal_connect(outer_, "notify::popup-shown", G_CALLBACK(OnPopup), this);
    entryChanged_ = 0;
    if (editable_)
      entryChanged_ = g_signal_connect(focus_, "changed", G_CALLBACK(OnEntryChanged), this);
    // An empty list's arrow would take no clicks: OnDropDown may fill the list.
    gtk_combo_box_set_button_sensitivity(GTK_COMBO_BOX(outer_), GTK_SENSITIVITY_ON);
    // GTK makes the arrow, its own button, when it sets the box's style up.
    g_signal_connect(outer_, "map", G_CALLBACK(ConnectArrow), this);
  }

  // "event" comes before the button's own press handler.
  static void ConnectArrow(GtkWidget* box, gpointer self) {
    gtk_container_forall(
        GTK_CONTAINER(box),
        [](GtkWidget* child, gpointer peer) {
          if (!GTK_IS_TOGGLE_BUTTON(child) || g_object_get_data(G_OBJECT(child), "kavrino-arrow"))
            return;
          g_object_set_data(G_OBJECT(child), "kavrino-arrow", peer);
          g_signal_connect(child, "event", G_CALLBACK(OnArrow), peer);
        },
        self);
  }

  int ShownCount() const {
    return gtk_tree_model_iter_n_children(gtk_combo_box_get_model(GTK_COMBO_BOX(outer_)), nullptr);
  }

  void ApplyDrawing() {
    bool owner = combo_.Style() == TComboBoxStyle::OwnerDrawFixed && !editable_;
    if (owner == ownerDrawn_) return;
    ownerDrawn_ = owner;
    GtkCellLayout* layout = GTK_CELL_LAYOUT(outer_);
    gtk_cell_layout_clear(layout);
    GtkCellRenderer* cell = owner ? gtk_cell_renderer_pixbuf_new() : gtk_cell_renderer_text_new();
    gtk_cell_layout_pack_start(layout, cell, TRUE);
    if (owner) g_object_set(cell, "xalign", 0.0, nullptr);
    if (owner)
      gtk_cell_layout_set_cell_data_func(layout, cell, DrawCell, this, nullptr);
    else
      gtk_cell_layout_set_attributes(layout, cell, "text", 0, nullptr);
  }

  static void DrawCell(GtkCellLayout*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* it,
                       gpointer self) {
    auto* peer = static_cast<ComboBoxPeer*>(self);
    TComboBox& combo = peer->combo_;
    GtkTreePath* path = gtk_tree_model_get_path(model, it);
    int index = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
    // The width of the box less its arrow.
    TRect rect{0, 0, std::max(combo.Width() - 32, 16), combo.ItemHeight()};
    TOwnerDrawState state = index == combo.ItemIndex() ? odSelected : 0;
    GdkPixbuf* picture = PaintPixbuf(rect.Width, rect.Height, peer->outer_, [&](TCanvas& c) {
      NativeCall(&combo, [&] { combo.NativeDrawItem(c, index, rect, state); });
    });
    g_object_set(cell, "pixbuf", picture, nullptr);
    g_object_unref(picture);
  }

  void FillItems() {
    Blocker block(outer_, changed_);
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(outer_));
    gtk_list_store_clear(GTK_LIST_STORE(model));
    for (const auto& item : combo_.Items().Items())
      gtk_combo_box_append_text(GTK_COMBO_BOX(outer_), item.String.c_str());
    ShowSelection();
  }

  void ShowSelection() {
    Blocker block(outer_, changed_);
    Blocker blockEntry(focus_, entryChanged_);
    gtk_combo_box_set_active(GTK_COMBO_BOX(outer_), combo_.ItemIndex());
    if (editable_) gtk_entry_set_text(GTK_ENTRY(focus_), combo_.Text().c_str());
  }

  static void OnChanged(GtkComboBox* box, gpointer self) {
    int index = gtk_combo_box_get_active(box);
    TComboBox& combo = static_cast<ComboBoxPeer*>(self)->combo_;
    if (index >= 0) NativeCall(&combo, [&] { combo.NativeSelect(index); });
  }
  static void OnEntryChanged(GtkEntry* entry, gpointer self) {
    auto* peer = static_cast<ComboBoxPeer*>(self);
    // An item chosen from the list writes its text first; the selection reports it.
    if (gtk_combo_box_get_active(GTK_COMBO_BOX(peer->outer_)) >= 0) return;
    TComboBox& combo = peer->combo_;
    std::string text = gtk_entry_get_text(entry);
    NativeCall(&combo, [&] { combo.NativeTextChanged(text); });
  }
  // A list that OnDropDown fills would open empty, or not at all: a press on the arrow tells
  // the component first, and when the items change the list opens once they have arrived.
  static gboolean OnArrow(GtkWidget*, GdkEvent* event, gpointer self) {
    if (event->type != GDK_BUTTON_PRESS || event->button.button != 1) return FALSE;
    auto* peer = static_cast<ComboBoxPeer*>(self);
    TComboBox& combo = peer->combo_;
    peer->announced_ = true;
    NativeCall(&combo, [&] { combo.NativeDropDown(); });
    if (combo.Items().Count() == peer->ShownCount()) return FALSE;
    Application().Post([handle = combo.Handle()] {
      if (TControl* c = *handle)
        if (auto* p = dynamic_cast<ComboBoxPeer*>(c->Peer()))
          gtk_combo_box_popup(GTK_COMBO_BOX(p->outer_));
    });
    return TRUE;
  }
  static void OnPopup(GObject* box, GParamSpec*, gpointer self) {
    gboolean shown = FALSE;
    g_object_get(box, "popup-shown", &shown, nullptr);
    auto* peer = static_cast<ComboBoxPeer*>(self);
    const bool announced = std::exchange(peer->announced_, false);
    TComboBox& combo = peer->combo_;
    if (shown && !announced) NativeCall(&combo, [&] { combo.NativeDropDown(); });
  }

  TComboBox& combo_;
  bool editable_ = false;
  bool ownerDrawn_ = false;
  bool announced_ = false;  // the press on the arrow told the component already
  gulong changed_ = 0;
  gulong entryChanged_ = 0;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeComboBoxPeer(TComboBox& combo) {
  return std::make_unique<ComboBoxPeer>(combo);
}

}  // namespace kavrino::ui::gtk2
