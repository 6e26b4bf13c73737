#pragma once

#include <string>

namespace kavrino {

/// The frame every on-screen GL view draws into, the same as the picture exports'
/// framebuffers: double-buffered RGBA with 8 bits a colour and a 24-bit depth buffer, so
/// that both widget sets and the exports show the same pixels. The stencil buffer goes
/// unused; asking for it keeps drivers on the packed 24-bit depth format rather than a deeper
/// one.
struct TGlFrameFormat {
  static constexpr int ColourBits = 8;
  static constexpr int DepthBits = 24;
  static constexpr int StencilBits = 8;
};

/// The id of an X visual of the display's default screen with that frame, chosen through
/// GLX (a TrueColor visual of depth 24, so no compositor blends it); 0 with the reason in
/// error when the server offers none. The display is an Xlib Display* passed as void*.
unsigned long ChooseGlxVisual(void* display, std::string& error);

}  // namespace kavrino
