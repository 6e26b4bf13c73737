#include "ui/open_dialog.h"

#include <filesystem>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

namespace {
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}
}  // namespace

std::vector<TFileFilter> TOpenDialog::Filters() const {
  std::vector<TFileFilter> filters;
  if (filter_.empty()) return filters;
  std::vector<std::string> parts = Split(filter_, '|');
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

void TOpenDialog::NativeAccept(std::string_view fileName, int filterIndex) {
  filterIndex_ = filterIndex;
  fileName_ = fileName;
  if (!defaultExt_.empty() && !fileName_.empty() &&
      std::filesystem::path(fileName_).extension().empty())
    fileName_ += "." + defaultExt_;
}

}  // namespace kavrino::ui
