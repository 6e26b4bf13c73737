/*
 * Gives tests that watch a running program what they need around it: waiting for a condition,
 * changing the environment for a while, reading the screen and files, and making a large network.
 * TakeScreenshot fills a TScreenshot with plain RGB bytes, and the measures on it then work
 * without the X server. They share one pixel walk, which cuts the rectangle to the picture, so a
 * rectangle may reach over the edges.
 */
#include "tests/app/app_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "files/graph_formats.h"
#include "model/workspace.h"
#include "tests/model/network_builder.h"
#include "view/placement.h"

// Xlib last: its macros clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kavrino {

bool PollUntil(const std::function<bool()>& condition, const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    // The condition is tested before the deadline, so one that holds at once costs no wait, and
    // one that comes true during the last sleep still counts.
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << what << " within 10 s";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The name is kept as a pointer and must outlive the object. The old value is copied, since setenv
// may invalidate what getenv returned; an empty old_ means the variable was unset, which differs
// from set to "".
ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
  if (const char* old = std::getenv(name)) old_ = old;
  value ? setenv(name, value, 1) : unsetenv(name);
}

ScopedVariable::~ScopedVariable() {
  old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_);
}

template <class F>
void TScreenshot::ForEachPixel(const TRect& r, F f) const {
  // Left -5 with Width 10 visits columns 0 to 4; a rectangle wholly outside visits nothing.
  for (int y = std::max(r.Top, 0); y < r.Top + r.Height && y < Height; ++y)
    for (int x = std::max(r.Left, 0); x < r.Left + r.Width && x < Width; ++x)
      f(&Pixels[std::size_t(y * Width + x) * 3]);
}

double TScreenshot::ShareUnlikeBackground(const TRect& r) const {
  std::map<std::uint32_t, int> counts;
  ForEachPixel(
      r, [&](const std::uint8_t* p) { ++counts[std::uint32_t(p[0]) << 16 | p[1] << 8 | p[2]]; });
  int total = 0, most = 0;
  for (const auto& [colour, n] : counts) {
    total += n;
    most = std::max(most, n);
  }
  // Of 100 pixels with 70 in the most common colour, the share is 0.3; a rectangle without pixels
  // gives 0 instead of dividing by zero.
  return total ? double(total - most) / total : 0;
}

double TScreenshot::ShareLightGrey(const TRect& r) const {
  int total = 0, grey = 0;
  ForEachPixel(r, [&](const std::uint8_t* p) {
    ++total;
    const auto [low, high] = std::minmax({p[0], p[1], p[2]});
    // The darkest channel must reach 150 and the channels lie within 30 of each other: (200, 210,
    // 220) counts, (150, 150, 181) does not, and white does.
    grey += low >= 150 && high - low <= 30;
  });
  return total ? double(grey) / total : 0;
}

std::vector<std::uint8_t> TScreenshot::Part(const TRect& r) const {
  std::vector<std::uint8_t> part;
  ForEachPixel(r, [&](const std::uint8_t* p) { part.insert(part.end(), p, p + 3); });
  return part;
}

namespace {

// X errors of a screenshot (a window gone or not viewable) fail it instead of ending the test.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

bool TakeScreenshot(const std::string& window, TScreenshot& shot) {
  // Read straight from the server: ImageMagick's import grabs the server and may then wait
  // for an event that the program, blocked by the grab, never sends.
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  // The handler holds for the whole process, so the previous one is put back below.
  const auto previous = XSetErrorHandler(IgnoreXError);
  const Window id =
      window == "root" ? DefaultRootWindow(display) : Window(std::stoul(window, nullptr, 0));
  if (window != "root") {
    // Other tests' windows may lie on top; the program repaints what the raise uncovers.
    XRaiseWindow(display, id);
    // Sends the raise to the server now; otherwise it could sit in Xlib's buffer during the sleep.
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  XWindowAttributes attributes{};
  XImage* image = nullptr;
  if (XGetWindowAttributes(display, id, &attributes))
    image = XGetImage(display, id, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                      AllPlanes, ZPixmap);
  // Errors arrive asynchronously: this waits for those of the requests above while they are still
  // ignored.
  XSync(display, False);
  XSetErrorHandler(previous);
  if (image) {
    shot.Width = image->width;
    shot.Height = image->height;
    shot.Pixels.resize(std::size_t(shot.Width) * std::size_t(shot.Height) * 3);
    std::uint8_t* out = shot.Pixels.data();
    for (int y = 0; y < shot.Height; ++y)
      for (int x = 0; x < shot.Width; ++x, out += 3) {
        const unsigned long pixel = XGetPixel(image, x, y);
        // The shifts fit 8-bit channels with red on top: pixel 0x336699 becomes 51, 102, 153. The
        // masks drop any bits above red.
        out[0] = std::uint8_t((pixel & image->red_mask) >> 16);
        out[1] = std::uint8_t((pixel & image->green_mask) >> 8);
        out[2] = std::uint8_t(pixel & image->blue_mask);
      }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return image != nullptr;
}

// A file that cannot be opened gives an empty list, the same as an empty file.
std::vector<std::string> ReadLines(const std::string& fileName) {
  std::vector<std::string> lines;
  std::ifstream in(fileName);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

void WriteRingNetwork(const std::string& fileName, int objects) {
  TWorkSpace ws;
  NetworkBuilder net(ws);
  std::vector<TVertex> proteins;
  for (int i = 0; i < objects; ++i)
    proteins.push_back(net.Object(("P" + std::to_string(i)).c_str()));
  for (int i = 0; i < objects; ++i) {
    net.Interaction({proteins[std::size_t(i)], proteins[std::size_t((i + 1) % objects)]});
    // The shortcut of object i goes to i * 7 + 3, wrapped round: of 10 objects, 0 is joined to 3
    // and 4 to 1.
    net.Interaction({proteins[std::size_t(i)], proteins[std::size_t((i * 7 + 3) % objects)]});
  }
  net.Install();
  PlaceOnSpiral(0, ws.Graph->TotalVertexCount() - 1, ws.Graph.get(), LayoutCancelled());
  SaveZelXml(&ws, fileName.c_str());
}

}  // namespace kavrino
