/*
 * Connects the network formats to the format registry and to files on disk. The save procedures
 * built on Save hand it a callback that writes the content, and WriteReplacingFile supplies the
 * stream; the open procedures share Open, which picks a plain or a gzip stream and runs TZELReader
 * on it. Saving reports failure by throwing, while opening returns false and leaves a reason in
 * openError for TakeOpenError to collect.
 */
#include "files/graph_formats.h"

#include <memory>
#include <string>
#include <utility>

#include "files/file_stream.h"
#include "files/gml_export.h"
#include "files/gzip_stream.h"
#include "files/hexil_export.h"
#include "files/nnp_export.h"
#include "files/replacing_file.h"
#include "files/zel_reader.h"
#include "files/zel_writer.h"
#include "model/log.h"
#include "model/register.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

// The save options the step writing ws captured.
TSaveOptions OptionsOf(const TWorkSpace* ws) {
  // A null workspace gets the session's options.
  return (ws ? FileContextOf(*ws) : SessionFileContext()).SaveOptions;
}

// One per thread, so that opens running on different threads do not mix up their reasons. A
// successful open does not clear it; TakeOpenError does.
thread_local std::string openError;

// Adds a log line only when the file cannot be created and then passes the exception on; other
// failures go to the caller without one. A null name is treated as an empty one.
void Save(const char* fileName, TCompression compression,
          const std::function<void(TStream&)>& write) {
  const std::string name = fileName ? fileName : "";
  try {
    WriteReplacingFile(name, compression, write);
  } catch (const EFCreateError&) {
    Log("ERROR: Can not create file ", name);
    throw;
  }
}

// The file is opened before the workspace is looked at, so a file that cannot be opened is
// reported even when workSpace is null.
bool Open(TWorkSpace* workSpace, const char* fileName, TCompression compression) {
  const std::string name = fileName ? fileName : "";
  std::unique_ptr<TStream> stream;
  try {
    if (compression == TCompression::Gzip) {
      stream = std::make_unique<TGzipFileStream>(TGzipFileStream::OpenRead(name));
    } else {
      stream = std::make_unique<TFileStream>(TFileStream::OpenRead(name));
    }
  } catch (const EFOpenError& e) {
    Log("ERROR: Can not open file ", name);
    openError = e.Reason();
    return false;
  }
  if (!workSpace) return false;
  try {
    TZELReader reader(*workSpace);
    // A false result means the reader turned the content down and explains it through Error; an
    // exception that leaves the reader goes to the handler below.
    if (reader.Parse(*stream)) return true;
    Log("ERROR: Can not read file ", name, ": ", reader.Error());
    openError = reader.Error();
  } catch (const std::exception& e) {
    Log("Exception: ", e.what());
    openError = e.what();
  }
  return false;
}

}  // namespace

std::string TakeOpenError() {
  return std::exchange(openError, {});
}

void SaveZelXml(TWorkSpace* WorkSpace, const char* FileName) {
  Save(FileName, TCompression::None,
       [&](TStream& s) { WriteZelXml(WorkSpace, s, OptionsOf(WorkSpace)); });
}

void SaveZelXmlCompressed(TWorkSpace* WorkSpace, const char* FileName) {
  Save(FileName, TCompression::Gzip,
       [&](TStream& s) { WriteZelXml(WorkSpace, s, OptionsOf(WorkSpace)); });
}

void SaveNnp(TWorkSpace* WorkSpace, const char* FileName) {
  Save(FileName, TCompression::None, [&](TStream& s) { WriteNnp(WorkSpace, s); });
}

void SaveGml(TWorkSpace* WorkSpace, const char* FileName) {
  Save(FileName, TCompression::None,
       [&](TStream& s) { WriteGml(WorkSpace, s, OptionsOf(WorkSpace)); });
}

// The bool from Open becomes 1 or 0 in the return type.
std::uint8_t OpenZelXml(TWorkSpace* WorkSpace, const char* FileName) {
  return Open(WorkSpace, FileName, TCompression::None);
}

std::uint8_t OpenZelXmlCompressed(TWorkSpace* WorkSpace, const char* FileName) {
  return Open(WorkSpace, FileName, TCompression::Gzip);
}

void RegisterBuiltInGraphFormats() {
  RegisterGrFormat({"ZEL XML (.zel)", "zel", SaveZelXml});
  RegisterGrFormat({"ZEL XML Compressed (.zelz)", "zelz", SaveZelXmlCompressed});
  // Registered directly, without going through Save, because ExportHexil calls WriteReplacingFile
  // itself; the log line that Save adds is therefore absent for this format.
  RegisterGrFormat({"Hexil (.xml)", "xml", ExportHexil});
  RegisterGrFormat({"NNP format (.nnp)", "nnp", SaveNnp});
  RegisterGrFormat({"GML format (.gml)", "gml", SaveGml});
  RegisterGrOpenFormat({"ZEL XML (.zel)", "zel", OpenZelXml});
  RegisterGrOpenFormat({"ZEL XML Compressed (.zelz)", "zelz", OpenZelXmlCompressed});
}

}  // namespace kavrino
