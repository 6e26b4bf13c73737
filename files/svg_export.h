#pragma once

#include <cstdint>
#include <string>

namespace kavrino {

class TWorkSpace;
struct TDrawingLook;
class TWriteLineStream;

/// Registers "Vector image (.svg)" and "Compressed vector image (.svgz)" in that order; start-up
/// calls it after the picture and graph formats.
void RegisterSvgFormats();

/// Writes the workspace's network as an SVG 1.1 document that looks like the view: the box of
/// the last fit (scaled and zoomed, not panned) with a 30-pixel margin, object-type icons from
/// the picture folder's SVG files as symbols (a white square crossed out in red where a file
/// is missing), edges as dashed lines with shared arrow heads, and, with look.ShowNames, the
/// labels twice: a blurred halo in the background colour under the text in the label colour.
/// Without a graph only the XML declaration and the document type. Throws EImageError, before
/// writing anything, when the drawing's width or height in pixels is not finite or above the
/// largest 32-bit integer; EStreamError when an icon file can not be read or the stream fails.
void WriteSvg(const TWorkSpace& ws, TWriteLineStream& out, const TDrawingLook& look);

/// The SVG attributes that draw a line with the 16-bit stipple pattern (bit 0 is the first
/// pixel): "" for a solid pattern (0 or $FFFF), else " stroke-dasharray="<on,off,...>"" and,
/// when the pattern does not start with an "on" run, " stroke-dashoffset="<n>"".
std::string SvgDashAttributes(std::uint16_t pattern);

// The registered exports: the document written under a temporary name that replaces the file
// only once it is complete (gzip-compressed for SaveSvgz), with the look its step captured. A file
// that can not be created logs "ERROR: Can not create file <name>"; every failure throws, the old
// file left as it was.

void SaveSvg(TWorkSpace* WorkSpace, const char* FileName);
void SaveSvgz(TWorkSpace* WorkSpace, const char* FileName);

}  // namespace kavrino
