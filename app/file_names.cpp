/*
 * Turns file names and the format lists into the texts the file dialogs and tabs need: captions,
 * filters, default extensions, start folders and numbered names. The format lists are shared with
 * other code and are only read here. The save dialog's filter index counts the entries in list
 * order, so SaveDialogFilter and SaveFormatExt have to go by the same list.
 */
#include "app/file_names.h"

#include <filesystem>
#include <system_error>

#include "model/register.h"
#include "model/resource_strings.h"

namespace kavrino {

namespace {

// The position of the extension's dot in the name's last part, or npos.
std::size_t ExtensionDot(std::string_view fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::size_t dot = fileName.rfind('.');
  // A dot before the last slash belongs to a folder: /a.b/net has no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return std::string_view::npos;
  return dot;
}

template <class TFormat>
void AppendEntries(std::string& filter, const std::vector<TFormat>& formats) {
  for (const TFormat& f : formats) {
    if (!filter.empty()) filter += '|';
    filter += std::string(f.Name) + "|*." + f.Ext;
  }
}

}  // namespace

std::string TabCaptionOf(std::string_view fileName) {
  const std::size_t slash = fileName.rfind('/');
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  // net.v2.txt becomes net.v2; without a dot rfind gives npos and the whole name stays.
  return std::string(fileName.substr(0, fileName.rfind('.')));
}

std::string OpenDialogFilter() {
  std::string filter = ResourceText(rsallsupportedformats) + "|";
  // Gathers the extensions into one first entry, such as *.a;*.b, ahead of the single formats.
  for (std::size_t i = 0; i < GraphOpenFormats.size(); ++i)
    filter += (i ? ";*." : "*.") + std::string(GraphOpenFormats[i].Ext);
  std::string entries;
  AppendEntries(entries, GraphOpenFormats);
  return entries.empty() ? filter : filter + '|' + entries;
}

std::string SaveDialogFilter(bool graphs) {
  std::string filter;
  if (graphs)
    AppendEntries(filter, GraphSaveFormats);
  else
    AppendEntries(filter, ImageFormats);
  return filter;
}

std::string SaveFormatExt(bool graphs, int filterIndex) {
  const std::size_t i = std::size_t(filterIndex - 1);
  if (filterIndex < 1) return {};
  if (graphs) return i < GraphSaveFormats.size() ? GraphSaveFormats[i].Ext : "";
  return i < ImageFormats.size() ? ImageFormats[i].Ext : "";
}

std::string DialogStartFolder(std::string_view networkFile, std::string_view lastFolder) {
  std::error_code error;
  const std::filesystem::path working = std::filesystem::current_path(error);
  // Joining with the working folder resolves a relative name; an absolute one replaces that
  // folder.
  if (!networkFile.empty()) return (working / networkFile).parent_path().string();
  if (!lastFolder.empty()) return std::string(lastFolder);
  return working.string();
}

std::string NumberedFileName(std::string_view fileName, int i) {
  const std::size_t dot = ExtensionDot(fileName);
  // With 2, net.txt becomes net2.txt; without an extension npos keeps the whole name and the
  // number ends it.
  const std::string_view base = fileName.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? "" : fileName.substr(dot);
  return std::string(base) + std::to_string(i) + std::string(ext);
}

}  // namespace kavrino
