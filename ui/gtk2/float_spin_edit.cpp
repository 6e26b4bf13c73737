#include "ui/float_spin_edit.h"

#include <cstring>
#include <string>

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

// The box takes digits, a sign and the decimals it shows (numeric), refuses typing that the
// component refuses, and gives a text that is no value within the range back to the value
// before it when it takes the text (Enter, the focus leaving), as the Qt box does.
class SpinEditPeer : public Peer {
 public:
  explicit SpinEditPeer(TFloatSpinEdit& spin)
      : Peer(spin, gtk_spin_button_new_with_range(0, 100, 1), nullptr, nullptr), spin_(spin) {
    GtkSpinButton* s = GTK_SPIN_BUTTON(outer_);
    gtk_spin_button_set_numeric(s, TRUE);
    gtk_spin_button_set_update_policy(s, GTK_UPDATE_IF_VALID);
    changed_ = g_signal_connect(outer_, "value-changed", G_CALLBACK(OnChanged), this);
    typed_ = g_signal_connect(outer_, "insert-text", G_CALLBACK(OnInsert), this);
    g_signal_connect(outer_, "input", G_CALLBACK(OnInput), nullptr);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what != TChange::Range && what != TChange::State) return;
    Blocker block(outer_, changed_);
    Blocker own(outer_, typed_);
    GtkSpinButton* s = GTK_SPIN_BUTTON(outer_);
    gtk_spin_button_set_digits(s, guint(spin_.DecimalPlaces()));
    gtk_spin_button_set_range(s, spin_.MinValue(), spin_.MaxValue());
    gtk_spin_button_set_increments(s, spin_.Increment(), spin_.Increment() * 10);
    // The value the box holds already is written out again, over what was typed.
    gtk_spin_button_set_value(s, spin_.Value());
  }

 private:
  static void OnChanged(GtkSpinButton* s, gpointer self) {
    TFloatSpinEdit& spin = static_cast<SpinEditPeer*>(self)->spin_;
    double value = gtk_spin_button_get_value(s);
    NativeCall(&spin, [&] { spin.NativeValueChanged(value); });
  }

  // GTK reads an empty text as 0; it is no number, so the value before it stays.
  static gint OnInput(GtkSpinButton* s, gdouble* value, gpointer) {
    const gchar* text = gtk_entry_get_text(GTK_ENTRY(s));
    gchar* end = nullptr;
    *value = g_strtod(text, &end);
    return end == text || *end != '\0' ? GTK_INPUT_ERROR : TRUE;
  }

  static void OnInsert(GtkEditable* editable, gchar* text, gint length, gint* position,
                       gpointer self) {
    const TFloatSpinEdit& spin = static_cast<SpinEditPeer*>(self)->spin_;
    const gchar* before = gtk_entry_get_text(GTK_ENTRY(editable));
    std::string typed = before;
    const std::size_t at = std::size_t(g_utf8_offset_to_pointer(before, *position) - before);
    typed.insert(at, text, length < 0 ? std::strlen(text) : std::size_t(length));
    const bool negative = typed.find('-') != std::string::npos;
    gchar* end = nullptr;
    const double number = g_strtod(typed.c_str(), &end);
    const bool refused =
        (negative && spin.MinValue() >= 0) || (end != typed.c_str() && !spin.MayType(number));
    if (refused) g_signal_stop_emission_by_name(editable, "insert-text");
  }

  TFloatSpinEdit& spin_;
  gulong changed_;
  gulong typed_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeSpinEditPeer(TFloatSpinEdit& spin) {
  return std::make_unique<SpinEditPeer>(spin);
}

}  // namespace kavrino::ui::gtk2
