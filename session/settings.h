#pragma once

#include <string>

namespace kavrino {

struct TDbParams;

/// The settings file of a program folder (which ends with '/'): folder + "Kavrino.cfg".
std::string SettingsFileName(const std::string& folder);
/// A path as the program uses it: absolute paths stay, others lie inside the program folder.
/// One trailing '/' is dropped.
std::string PathInFolder(std::string path, const std::string& folder);
/// A path as the settings file and the options dialog show it: relative when it lies inside
/// the program folder.
std::string PathForFile(const std::string& path, const std::string& folder);

/// Reads the settings file of the program folder into Settings, GLFont, ForceParams and the
/// connection parameters db. Missing keys take their defaults, values that do not read take
/// their fall-backs; ImagePath and Lang_dir not starting with '/' are taken inside the folder.
/// The GPU option is read and cleared again: drawing and layouts run on the CPU. A failure
/// part way (an unreadable file) is logged as "Cannot read configuration" with the reason;
/// what was read before stays. Connecting is the caller's business. Numbers in the C locale.
void LoadSettings(const std::string& folder, TDbParams& db);

/// Writes every setting afresh (keys of other programs are dropped), paths inside the folder
/// relative to it, through a temporary file of mode 0600 renamed over the old file. Throws
/// (EStreamError) when the file cannot be written; the old file then stays as it was.
void SaveSettings(const std::string& folder, const TDbParams& db);

}  // namespace kavrino
