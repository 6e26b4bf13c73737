#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/picture.h"

namespace kavrino {

/// The tree views' icons of the object types, in the order of EntityNames, as LoadTypeIcons
/// read them (16 x 16 when they are the stand-in); the program copies them into its 16 x 16
/// image list.
extern std::vector<TPicture> TypeIcons;

/// The path of an object type's picture file: ImagePath + "/" + the type's name with ASCII
/// letters in lower case + suffix ("_icon.png", "_small.png", "_big.png", ".svg"). A '/' or a
/// zero byte of the name becomes '_', and so does a leading '.', so that the file stays in
/// the picture folder.
std::string IconFileName(std::string_view typeName, std::string_view suffix);
/// The same file name in the given picture folder.
std::string IconFileName(std::string_view folder, std::string_view typeName,
                         std::string_view suffix);

/// The picture in a file whose extension names a kind of picture the program reads (".png",
/// any letter case); nothing for other extensions. Throws EFOpenError or EImageError when the
/// file can not be read.
std::optional<TPicture> LoadPicture(const std::string& fileName);

/// Fills TypeIcons, TypeIconPixels and InteractionIconPixels from the picture folder
/// (Settings.ImagePath): per object type its "_icon.png", "_small.png" (32 x 32) and
/// "_big.png" (48 x 48), for interactions "interaction.png" (11 x 11). A missing file logs
/// "File not found: <path>" and an unreadable one its reason; either is replaced by a white
/// square crossed out in red. The texture images are 128 x 128 with the big icon at the top
/// left and the normal one at (96, 96), and 16 x 16 with the interaction icon at the top
/// left, each transparent elsewhere; larger pictures are cut to their place.
void LoadTypeIcons();

}  // namespace kavrino
