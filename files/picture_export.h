#pragma once

#include <string_view>

namespace kavrino {

class TWorkSpace;

/// Registers "Bitmap (.bmp)", "Portable Network Graphics (.png)" and "JPEG Image File (.jpg)"
/// in that order; start-up calls it first of the formats, before the graph formats.
void RegisterPictureFormats();

// The raster image exports: the whole network drawn off screen as in the view
// (PictureHooks.Render), written under a temporary name that replaces the file only once the
// picture is complete. Every failure throws after its log lines, so that the caller reports
// it, and leaves no file behind: the file can not be created (logged "Can not write to file
// "<name>""), the picture can not be drawn, or a write or codec error (BMP: logged "Exception
// on write to file", JPEG: "Exception on write to JPEG file", each with the error's class and
// message).

void SaveBmp(TWorkSpace* WorkSpace, const char* FileName);
void SavePng(TWorkSpace* WorkSpace, const char* FileName);
/// Quality 100.
void SaveJpg(TWorkSpace* WorkSpace, const char* FileName);
/// The export of kind "BMP", "PNG" or "JPG"; another kind writes BMP.
void RenderGraphToImage(TWorkSpace* WorkSpace, const char* FileName, std::string_view Kind);

}  // namespace kavrino
