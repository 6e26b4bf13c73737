#include "files/type_icons.h"

#include <filesystem>
#include <functional>

#include "files/png_reader.h"
#include "model/common_variables.h"
#include "model/log.h"

namespace kavrino {

std::vector<TPicture> TypeIcons;

namespace {

constexpr std::int32_t kTreeSide = 16;
constexpr std::int32_t kNormalSide = 32;
constexpr std::int32_t kBigSide = 48;
constexpr std::int32_t kInteractionSide = 11;

std::string AsciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return lower;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // The error_code overload returns false on a file system error instead of throwing, so such a
  // path counts as missing.
  return std::filesystem::is_regular_file(path, error);
}

// The picture of the file, or the crossed-out stand-in of the given side with the reason
// logged.
TPicture PictureOr(const std::string& path, std::int32_t side,
                   const std::function<TPicture(const std::string&)>& read) {
  if (!FileExists(path)) {
    Log("File not found: ", path);
    return CrossedOutPicture(side);
  }
  try {
    return read(path);
  } catch (const std::exception& e) {
    Log("Exception: ", e.what());
    return CrossedOutPicture(side);
  }
}

TPicture ReadPicture(const std::string& path) {
  std::optional<TPicture> picture = LoadPicture(path);
  // Turns the empty result for an unknown extension into an exception, the form of failure
  // PictureOr catches and logs.
  if (!picture) throw EImageError("Not a picture the program reads: " + path);
  return *picture;
}

// The picture cut to a square of the given side at its top left.
TPicture Fit(const TPicture& picture, std::int32_t side) {
  TPicture fitted = TransparentPicture(side, side);
  CopyInto(fitted, picture, 0, 0);
  return fitted;
}

}  // namespace

std::string IconFileName(std::string_view typeName, std::string_view suffix) {
  return IconFileName(Settings().ImagePath, typeName, suffix);
}

std::string IconFileName(std::string_view folder, std::string_view typeName,
                         std::string_view suffix) {
  std::string name = AsciiLowerCase(typeName);
  for (char& c : name)
    if (c == '/' || c == '\0') c = '_';
  // Comes after the slashes are replaced: "../A" is first "../a", then ".._a" and finally "_._a".
  if (!name.empty() && name.front() == '.') name.front() = '_';
  return std::string(folder) + "/" + name + std::string(suffix);
}

std::optional<TPicture> LoadPicture(const std::string& fileName) {
  if (AsciiLowerCase(std::filesystem::path(fileName).extension().string()) != ".png")
    return std::nullopt;
  return ReadPng(fileName);
}

void LoadTypeIcons() {
  const TStringList& names = Dictionaries().EntityNames;
  TypeIcons.clear();
  TypeIconPixels().assign(std::size_t(names.Count()), {});
  for (int i = 0; i < names.Count(); ++i) {
    const std::string& name = names.Strings(i);
    // Keeps the size the file has; only the texture icons below go through Fit.
    TypeIcons.push_back(PictureOr(IconFileName(name, "_icon.png"), kTreeSide, ReadPicture));
    const TPicture normal = PictureOr(IconFileName(name, "_small.png"), kNormalSide, ReadPng);
    const TPicture big = PictureOr(IconFileName(name, "_big.png"), kBigSide, ReadPng);
    // The big icon covers pixels 0 to 47 and the normal one 96 to 127 in both directions, so they
    // can not overlap. Fit keeps it so: uncut, a big icon wider and higher than 96 pixels would
    // reach into the normal one's corner.
    TPicture image = TransparentPicture(128, 128);
    CopyInto(image, Fit(big, kBigSide), 0, 0);
    CopyInto(image, Fit(normal, kNormalSide), 96, 96);
    TypeIconPixels()[std::size_t(i)] = BottomUpBgra(image);
  }
  const TPicture interaction =
      PictureOr(Settings().ImagePath + "/interaction.png", kInteractionSide, ReadPng);
  TPicture image = TransparentPicture(16, 16);
  CopyInto(image, Fit(interaction, kInteractionSide), 0, 0);
  InteractionIconPixels() = BottomUpBgra(image);
}

}  // namespace kavrino
