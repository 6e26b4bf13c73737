#pragma once

#include <string>
#include <string_view>

namespace kavrino {

/// A file name as a tab caption: the text after the last '/' up to, not including, its last
/// '.'; the whole name when it has no dot.
std::string TabCaptionOf(std::string_view fileName);

/// The open dialog's filter: "All supported formats" with every registered open format's
/// pattern, then one entry per format ("name|*.ext"), in registration order.
std::string OpenDialogFilter();
/// The save dialog's filter over GraphSaveFormats (graphs true) or ImageFormats: one entry
/// per format, in registration order.
std::string SaveDialogFilter(bool graphs);
/// The extension of entry index (counted from 1, as the dialog's filter index) of the list
/// the save dialog shows; empty when there is no such entry.
std::string SaveFormatExt(bool graphs, int filterIndex);

/// The folder a file dialog starts in: that of the current network's file, else the last
/// folder used, else the working folder.
std::string DialogStartFolder(std::string_view networkFile, std::string_view lastFolder);

/// The name of output i of a series: net.zel, 0 gives net0.zel; a name without extension
/// gets the number at its end.
std::string NumberedFileName(std::string_view fileName, int i);

}  // namespace kavrino
