#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kavrino {

/// An RGB picture read from a screenshot.
struct TScreenshot {
  struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
  };
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Pixels;  ///< rows top down, three bytes a pixel
  /// The share of the rectangle's pixels whose colour differs from its most common one.
  double ShareUnlikeBackground(const TRect& r) const;
  /// The share of the rectangle's pixels in the light greys of window backgrounds.
  double ShareLightGrey(const TRect& r) const;
  /// The rectangle's pixels, rows top down, three bytes a pixel.
  std::vector<std::uint8_t> Part(const TRect& r) const;

 private:
  template <class F>
  void ForEachPixel(const TRect& r, F f) const;
};

/// Takes a screenshot of an X window (by id, decimal or hexadecimal) or of the whole screen
/// ("root") on a 24-bit TrueColor display; false when the window is gone or not viewable.
bool TakeScreenshot(const std::string& window, TScreenshot& shot);

/// Waits off the UI thread, a millisecond at a time, until condition holds; after 10 s it
/// gives up, fails the test with "<what> within 10 s" and answers false.
bool PollUntil(const std::function<bool()>& condition, const std::string& what);

/// An environment variable set (nullptr: unset) for the object's lifetime, and as it was
/// afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

/// The lines of a text file (the program log), without their line ends.
std::vector<std::string> ReadLines(const std::string& fileName);

/// Writes a native network file of objects proteins joined in a ring of interactions, with
/// as many shortcuts, on a spiral: big enough that laying it out takes a while.
void WriteRingNetwork(const std::string& fileName, int objects);

}  // namespace kavrino
