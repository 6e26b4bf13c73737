#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/bitmap.h"
#include "ui/canvas.h"
#include "ui/html_document.h"
#include "ui/html_layout.h"
#include "ui/mouse_control.h"

namespace kavrino::ui {

class TPopupMenu;

/// Shows a simple HTML page (see ParseHtml), scrolled vertically when it is taller than the
/// view. A click on a link calls OnHotClick with the link's target. Dragging with the left
/// button selects the text runs from the one under the press to the one under the release;
/// the right button opens the pop-up menu. The native side gives the text measures; without
/// one a fixed-width face of 7 by 16 pixels is assumed.
class THtmlView : public TMouseControl {
 public:
  explicit THtmlView(TComponent* owner);
  /// Replaces the page.
  void SetHtml(std::string_view html);
  const THtmlNode& Document() const { return document_; }
  /// The page laid out in the view's width.
  const THtmlLayout& Layout() const { return layout_; }
  /// Height of the laid-out content in pixels, margins included.
  int ContentHeight() const { return layout_.Height; }
  /// The selected text: runs of one line joined as shown, a line the text wrapped onto
  /// after a blank, other lines after a line feed. Empty without a selection.
  std::string SelectedText() const;
  bool HasSelection() const { return selFirst_ >= 0; }
  void ClearSelection();
  /// The menu the right button opens, or nullptr.
  void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
  static constexpr int Margin = 3;

  std::function<void(TComponent& sender, const std::string& target)> OnHotClick;

  /// The picture in a file, or nullptr when it cannot be read.
  using TPictureSource = std::function<const TBitmap*(const std::string& file)>;

  /// Entries of native events: mouse events in page pixels; the right button's release at a
  /// point of the screen; the measures changed.
  void NativeMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void NativeMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void NativeContextPopup(TPoint screen);
  void NativeMetricsChanged() { Relayout(); }
  /// Entry of the native paint event: the page on its background, links blue and
  /// underlined, in the view's font; the canvas's origin is the page's top-left corner.
  void NativePaint(TCanvas& canvas, const TPictureSource& pictures);

 protected:
  void Resized() override;
  /// The pointer is a hand over a link.
  void MouseMoved(int x, int y) override;

 private:
  void Relayout();
  /// A click at a point of the page: a link's target goes to OnHotClick.
  void Click(TPoint p);
  /// The last text run that starts before p in reading order, or -1.
  int RunAt(TPoint p) const;
  THtmlNode document_;
  THtmlLayout layout_;
  TPoint pressPoint_;
  bool pressed_ = false;
  int selFirst_ = -1;
  int selLast_ = -1;
  TPopupMenu* popupMenu_ = nullptr;
};

/// The bytes of a picture file for the backends to decode; nothing when the file is not a
/// regular file (a FIFO would hold the window) or cannot be read.
std::optional<std::string> PictureFileBytes(const std::string& file);

}  // namespace kavrino::ui
