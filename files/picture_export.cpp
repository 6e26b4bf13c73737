/*
 * Connects the installed renderer to an encoder and the encoder to a replacing file. The renderer
 * drives the export: it reports the size, which starts the encoder, and then delivers rows that go
 * straight through. The target is replaced by Commit at the very end, so an exception at any
 * earlier step leaves it as it was.
 */
#include "files/picture_export.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "files/file_stream.h"
#include "files/picture_encoder.h"
#include "files/picture_hooks.h"
#include "files/replacing_file.h"
#include "model/exception_class.h"
#include "model/log.h"
#include "model/register.h"

namespace kavrino {

TPictureHooks PictureHooks;

namespace {

std::unique_ptr<TPictureEncoder> NewEncoder(std::string_view kind, TStream& stream) {
  if (kind == "PNG") return NewPngEncoder(stream);
  if (kind == "JPG") return NewJpegEncoder(stream);
  return NewBmpEncoder(stream);
}

void LogWriteFailure(std::string_view kind, const std::exception& e) {
  // A PNG failure reaches the caller without a line of its own.
  if (kind == "PNG") return;
  Log(kind == "JPG" ? "Exception on write to JPEG file" : "Exception on write to file");
  Log(ExceptionClassName(e));
  Log(e.what());
}

}  // namespace

void RenderGraphToImage(TWorkSpace* WorkSpace, const char* FileName, std::string_view Kind) {
  const std::string name = FileName ? FileName : "";
  if (!WorkSpace) throw std::invalid_argument("No network to export");
  // Checked before the file is opened, so a missing renderer touches nothing on disk.
  if (!PictureHooks.Render) throw std::logic_error("No picture renderer installed");
  // Optional so that only the opening sits in this try block while the file outlives it. The
  // stream and encoder declared later are destroyed before it.
  std::optional<TReplacingFile> file;
  try {
    file.emplace(name);
  } catch (const EFCreateError&) {
    Log("Can not write to file \"", name, "\"");
    throw;
  }
  TFileStream stream(file->Descriptor(), name);
  const std::unique_ptr<TPictureEncoder> encoder = NewEncoder(Kind, stream);
  try {
    PictureHooks.Render(
        *WorkSpace, [&](std::int32_t width, std::int32_t height) { encoder->Begin(width, height); },
        [&](const std::uint8_t* bgra, std::int32_t count) { encoder->Rows(bgra, count); });
    // The order matters: Finish still writes through the stream, and Close must succeed before
    // Commit puts the file in place.
    encoder->Finish();
    stream.Close();
    // EImageError derives from EStreamError, so codec errors are logged below too. Other
    // exceptions from the renderer pass through without a log line.
    file->Commit();
  } catch (const EStreamError& e) {
    LogWriteFailure(Kind, e);
    throw;
  }
}

void SaveBmp(TWorkSpace* WorkSpace, const char* FileName) {
  RenderGraphToImage(WorkSpace, FileName, "BMP");
}

void SavePng(TWorkSpace* WorkSpace, const char* FileName) {
  RenderGraphToImage(WorkSpace, FileName, "PNG");
}

void SaveJpg(TWorkSpace* WorkSpace, const char* FileName) {
  RenderGraphToImage(WorkSpace, FileName, "JPG");
}

void RegisterPictureFormats() {
  RegisterImFormat({"Bitmap (.bmp)", "bmp", SaveBmp});
  RegisterImFormat({"Portable Network Graphics (.png)", "png", SavePng});
  RegisterImFormat({"JPEG Image File (.jpg)", "jpg", SaveJpg});
}

}  // namespace kavrino
