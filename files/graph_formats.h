#pragma once

#include <cstdint>
#include <string>

namespace kavrino {

class TWorkSpace;

/// Registers the built-in network formats, in the order the dialogs list them: the save
/// formats "ZEL XML (.zel)", "ZEL XML Compressed (.zelz)", "Hexil (.xml)", "NNP format (.nnp)"
/// and "GML format (.gml)", then the open formats "ZEL XML (.zel)" and "ZEL XML Compressed
/// (.zelz)". Start-up calls it once, after the image formats and before the SVG formats.
void RegisterBuiltInGraphFormats();

// Save procedures: write the workspace's visible network into the file, replacing it only once
// the whole file was written, so that a failed save leaves an old file intact. The native XML
// and GML writers follow the save options their step captured. A file that cannot be created logs
// "ERROR: Can not create file <name>"; every failure throws (EStreamError, or std::runtime_error
// for a network the format cannot express) so that the caller can report it.

void SaveZelXml(TWorkSpace* WorkSpace, const char* FileName);
/// The same text as SaveZelXml, as a gzip stream.
void SaveZelXmlCompressed(TWorkSpace* WorkSpace, const char* FileName);
void SaveNnp(TWorkSpace* WorkSpace, const char* FileName);
void SaveGml(TWorkSpace* WorkSpace, const char* FileName);

// Open procedures: read a native network file into the workspace, replacing its graph only
// when the whole file was read (see TZELReader). Non-zero on success. On failure the workspace
// is unchanged and the log says why: "ERROR: Can not open file <name>" when the file cannot be
// opened, "ERROR: Can not read file <name>: <reason>" for a file that is not a readable
// network, "Exception: <message>" when reading fails.

std::uint8_t OpenZelXml(TWorkSpace* WorkSpace, const char* FileName);
/// Reads gzip files and, unchanged, files that are not compressed.
std::uint8_t OpenZelXmlCompressed(TWorkSpace* WorkSpace, const char* FileName);

/// Why the last open procedure that failed on this thread failed, for the user: the system's
/// reason a file cannot be opened ("No such file or directory"), the reader's error or the
/// exception's message; empty when none failed since the last call. Clears it.
std::string TakeOpenError();

}  // namespace kavrino
