#pragma once

#include <utility>
#include <vector>

#include "ui/control.h"

namespace kavrino::ui {

/// Bounds of controls laid out left to right: each keeps its designed top, height and gap to
/// the one before, and is as wide as the larger of its designed width and the width it needs
/// (needed[i] for designed[i]; a missing need counts as 0).
std::vector<TRect> RowBounds(const std::vector<TRect>& designed, const std::vector<int>& needed);

/// A row of controls whose captions stay whole in every language: Add remembers a control's
/// bounds as designed, Arrange lays the row out again for the captions it has now.
class TCaptionRow {
 public:
  /// Adds the control at the end of the row; without fitCaption it keeps its designed width.
  void Add(TControl* control, bool fitCaption = true);
  void Arrange();
  /// The right edge of the last control; 0 for an empty row.
  int Right() const;

 private:
  struct TItem {
    TControl* Control;
    TRect Designed;
    bool FitCaption;
  };
  std::vector<TItem> items_;
};

/// How much a column of controls widens: the most any needs beyond its designed width
/// (needed[i] for designed[i]; a missing need counts as 0), and 0 when all fit.
int ColumnExtra(const std::vector<TRect>& designed, const std::vector<int>& needed);

/// A column of controls at the right of others whose captions stay whole in every language:
/// all take the width of the widest need, never below their designed width, keeping their
/// right edge, and the controls beside them on the left give up that room.
class TCaptionColumn {
 public:
  void Add(TControl* control);
  /// A control left of the column that narrows as the column widens.
  void AddBeside(TControl* control);
  void Arrange();

 private:
  std::vector<std::pair<TControl*, TRect>> column_, beside_;
};

/// Widens the control to the width its caption needs, never below width; the left edge stays.
void FitCaptionWidth(TControl& control, int width);

}  // namespace kavrino::ui
