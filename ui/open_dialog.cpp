/*
 * Parses the filter text, matches file names to filters, and stores what the user chose. Execute
 * hands the dialog to the backend, and NativeTypeChange and NativeAccept bring the filter and name
 * back. Filter indexes count from 1, the parsed vector from 0.
 */
#include "ui/open_dialog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "model/resource_strings.h"
#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

namespace {
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    // Empty parts are kept. For the last part end is npos, and substr cuts the oversized length to
    // what remains.
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}
bool SameText(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is undefined for negative char values other than EOF, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// ext includes its dot: "*.TXT" loses the star and matches ".txt". "*.*" becomes ".*", so it does
// not match ordinary extensions.
bool Matches(const TFileFilter& filter, std::string_view ext) {
  return std::ranges::any_of(filter.Patterns, [&](const std::string& p) {
    return p.starts_with("*.") && SameText(std::string_view(p).substr(1), ext);
  });
}
}  // namespace

std::string TOpenDialog::StandardTitle() const {
  return ResourceText(IsSave() ? rsstdsavefiletitle : rsstdopenfiletitle);
}

std::vector<TFileFilter> TOpenDialog::Filters() const {
  std::vector<TFileFilter> filters;
  if (filter_.empty()) return filters;
  std::vector<std::string> parts = Split(filter_, '|');
  // Stops before an unpaired name: "Text|*.txt|All" has three parts and gives one filter.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
    filters.push_back({parts[i], Split(parts[i + 1], ';')});
  return filters;
}

void TOpenDialog::SetDefaultExt(std::string_view ext) {
  defaultExt_ = ext.starts_with('.') ? ext.substr(1) : ext;
}

bool TOpenDialog::Execute() {
  return Application().Backend().Execute(*this);
}

void TOpenDialog::NativeTypeChange(int index) {
  if (index == filterIndex_) return;
  filterIndex_ = index;
  if (OnTypeChange) OnTypeChange(*this);
}

int TOpenDialog::FilterIndexOf(std::string_view fileName, int filterIndex) const {
  const std::string ext = std::filesystem::path(fileName).extension().string();
  if (ext.empty()) return filterIndex;
  const std::vector<TFileFilter> filters = Filters();
  // The current filter is tried first, so an extension listed twice keeps the user's choice. With
  // *.txt and *.csv and index 1, "a.csv" gives 2 and "a.xyz" stays at 1.
  if (filterIndex >= 1 && filterIndex <= int(filters.size()) &&
      Matches(filters[std::size_t(filterIndex - 1)], ext))
    return filterIndex;
  for (std::size_t i = 0; i < filters.size(); ++i)
    if (Matches(filters[i], ext)) return int(i) + 1;
  return filterIndex;
}

void TOpenDialog::NativeAccept(std::string_view fileName, int filterIndex) {
  // A name that ends in another offered format's extension is saved in that format.
  filterIndex_ = IsSave() ? FilterIndexOf(fileName, filterIndex) : filterIndex;
  fileName_ = fileName;
  // "notes" with default "txt" becomes "notes.txt"; "notes.md" stays. The filter was already
  // chosen from the name as entered.
  if (!defaultExt_.empty() && !fileName_.empty() &&
      std::filesystem::path(fileName_).extension().empty())
    fileName_ += "." + defaultExt_;
}

}  // namespace kavrino::ui
