#pragma once

#include <string>

#include "files/picture.h"

namespace kavrino {

/// Reads a PNG file of any colour type into a picture (8-bit sRGB, straight alpha). Throws
/// EFOpenError when the file can not be opened and EImageError when it is not a readable
/// PNG or is larger than 4096 pixels a side.
TPicture ReadPng(const std::string& fileName);

}  // namespace kavrino
