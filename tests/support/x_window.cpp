/*
 * Finds a window's id by title through the xdotool command, then asks the X server itself for the
 * window's size and position over a short-lived connection.
 */
#include "tests/support/x_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

// Xlib last: its macros clash with the headers above.
#include <X11/Xlib.h>

namespace kavrino {

namespace {

std::vector<unsigned long> WindowsTitled(const std::string& title) {
  // The anchors demand the whole title, not a part of it. The timeout ends a hanging search after
  // 20 s and kills it 2 s later if needed.
  const std::string command =
      "timeout -k 2 20 xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null";
  std::vector<unsigned long> ids;
  if (FILE* out = ::popen(command.c_str(), "r")) {
    unsigned long id = 0;
    while (std::fscanf(out, "%lu", &id) == 1)
      ids.push_back(id);
    ::pclose(out);
  }
  return ids;
}

}  // namespace

TScreenRect ScreenRectOf(const std::string& title) {
  const std::vector<unsigned long> ids = WindowsTitled(title);
  // An ASSERT would need a function returning void, so the check is followed by an explicit
  // return.
  EXPECT_EQ(ids.size(), 1u) << "visible windows titled \"" << title << "\"";
  if (ids.size() != 1) return {};
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    ADD_FAILURE() << "no display";
    return {};
  }
  TScreenRect r;
  XWindowAttributes attributes{};
  Window child = 0;
  // The attributes give a position relative to the parent, which may be a window manager's frame;
  // translating the window's own origin to the root gives screen coordinates.
  if (XGetWindowAttributes(display, Window(ids[0]), &attributes))
    XTranslateCoordinates(display, Window(ids[0]), attributes.root, 0, 0, &r.Left, &r.Top, &child);
  r.Width = attributes.width;
  r.Height = attributes.height;
  XCloseDisplay(display);
  return r;
}

}  // namespace kavrino
