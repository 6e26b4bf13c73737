/*
 * Sets brush, pen and font for one list item, then draws it through the handler or as plain text.
 */
#include "ui/owner_draw.h"

#include "ui/win_control.h"

namespace kavrino::ui {

void DrawListItem(TWinControl& control, TCanvas& canvas, const TDrawItemEvent& handler, int index,
                  std::string_view text, const TRect& rect, TOwnerDrawState state) {
  bool selected = state & odSelected;
  canvas.Brush = {
      selected ? clHighlight : (control.Color() == clDefault ? clWhite : control.Color()),
      TBrushStyle::Solid};
  canvas.Pen = {};
  canvas.Font = control.Font();
  canvas.Font.Color = selected ? clWhite : clBlack;
  // The handler replaces the default drawing, background included.
  if (handler) return handler(control, canvas, index, rect, state);
  canvas.FillRect(rect);
  // Centres the text: height 14 in a row of 20 starts 3 below the top.
  canvas.TextOut(rect.Left + 2, rect.Top + (rect.Height - canvas.TextHeight(text)) / 2, text);
}

}  // namespace kavrino::ui
