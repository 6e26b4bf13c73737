/*
 * Walks the control tree of a window and reports captions that cannot be read whole. Collect goes
 * down from the window, and each shown control with a caption passes three checks: its own size
 * against the size it prefers, its place in the parents above it, and its siblings. The checks
 * append to one shared list, so a control can add several lines, and the list follows the order of
 * the walk. Nothing is changed in the window.
 */
#include "tests/app/caption_faults.h"

#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/page_control.h"
#include "ui/scroll_box.h"
#include "ui/speed_button.h"

namespace kavrino {

using namespace ui;

namespace {

bool ShowsCaption(const TControl& c) {
  const bool kind = dynamic_cast<const TLabel*>(&c) || dynamic_cast<const TButton*>(&c) ||
                    dynamic_cast<const TSpeedButton*>(&c) || dynamic_cast<const TCheckBox*>(&c);
  return kind && !c.Caption().empty();
}

// Visible with its parents, taking a page as shown.
bool Shown(const TControl& c, const TWinControl& window) {
  // The walk ends below the window, whose own visibility therefore does not count.
  for (const TControl* at = &c; at && at != &window; at = at->Parent())
    if (!at->Visible() && !dynamic_cast<const TTabSheet*>(at)) return false;
  return true;
}

bool Overlap(const TRect& a, const TRect& b) {
  // Edges that touch do not overlap: a control from 0 to 50 and one starting at 50 pass.
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

bool Inside(const TRect& r, int width, int height) {
  return r.Left >= 0 && r.Top >= 0 && r.Right() <= width && r.Bottom() <= height;
}

std::string Describe(const TControl& c) {
  return c.Name() + " \"" + c.Caption() + "\"";
}

std::string Size(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// A label's lines need its height too; a wrapping one takes its width as given.
void CheckRoom(const TControl& c, std::vector<std::string>& faults) {
  const TSize needed = c.PreferredSize();
  const auto* label = dynamic_cast<const TLabel*>(&c);
  const bool width = !(label && label->WordWrap()) && needed.Width > c.Width();
  // Height is measured for labels alone. A label that needs 120x17 and has 100x17 is a fault of
  // width, unless it wraps.
  const bool height = label && needed.Height > c.Height();
  if (width || height)
    faults.push_back(Describe(c) + " needs " + Size(needed.Width, needed.Height) + ", has " +
                     Size(c.Width(), c.Height()));
}

// Where a parent's client area lies in its own parent's: a page that is not selected, and so
// not laid out, lies where the selected one does.
TRect ClientArea(const TWinControl& c) {
  if (const auto* page = dynamic_cast<const TTabSheet*>(&c); page && page->PageControl()) {
    const TRect pages = page->PageControl()->ClientRect();
    // The offset is zero because the page control's own offset is added one step further up.
    return {0, 0, pages.Width, pages.Height};
  }
  const TRect client = c.ClientRect();
  return {c.Left() + client.Left, c.Top() + client.Top, client.Width, client.Height};
}

// Each parent up to the window shows the whole control; a scroll box shows it by scrolling.
void CheckInParents(const TControl& c, const TWinControl& window,
                    std::vector<std::string>& faults) {
  TRect r = c.BoundsRect();
  for (const TWinControl* parent = c.Parent(); parent; parent = parent->Parent()) {
    // Scrolling moves the control, so its place in the parents above the scroll box says nothing.
    if (dynamic_cast<const TScrollBox*>(parent)) return;
    const TRect area = ClientArea(*parent);
    if (!Inside(r, area.Width, area.Height)) {
      faults.push_back(Describe(c) + " at " + std::to_string(r.Left) + "," + std::to_string(r.Top) +
                       " " + Size(r.Width, r.Height) + " reaches out of " + parent->Name() + ", " +
                       Size(area.Width, area.Height));
      // The innermost parent it reaches out of is reported, and the outer ones are not tried.
      return;
    }
    if (parent == &window) return;
    // Moves r into the coordinates of the next parent: 10,5 in a panel at 100,50 whose client area
    // starts at 2,2 becomes 112,57.
    r.Left += area.Left;
    r.Top += area.Top;
  }
}

void CheckSiblings(const TControl& c, const TWinControl& window, std::vector<std::string>& faults) {
  const TWinControl& parent = *c.Parent();
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl& other = *parent.Controls(i);
    // Siblings share the parent's coordinates, so their bounds compare directly. Two captioned
    // controls that overlap are reported twice, once from each side.
    if (&other != &c && Shown(other, window) && Overlap(c.BoundsRect(), other.BoundsRect()))
      faults.push_back(Describe(c) + " overlaps " + other.Name());
  }
}

void Collect(const TWinControl& at, const TWinControl& window, std::vector<std::string>& faults) {
  for (int i = 0; i < at.ControlCount(); ++i) {
    const TControl& c = *at.Controls(i);
    // A hidden control takes everything inside it out of the walk.
    if (!Shown(c, window)) continue;
    if (ShowsCaption(c)) {
      CheckRoom(c, faults);
      CheckInParents(c, window, faults);
      CheckSiblings(c, window, faults);
    }
    // Containers are entered whether or not they show a caption themselves.
    if (const auto* inner = dynamic_cast<const TWinControl*>(&c)) Collect(*inner, window, faults);
  }
}

}  // namespace

std::vector<std::string> CaptionFaults(const TWinControl& window) {
  std::vector<std::string> faults;
  Collect(window, window, faults);
  return faults;
}

}  // namespace kavrino
