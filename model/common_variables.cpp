#include "model/common_variables.h"

#include <cassert>

namespace kavrino {

namespace {
std::unique_ptr<TDictionaries> dictionaries;
}  // namespace

TWorkSpace* CurrentWorkSpace = nullptr;
TSettingsValues Settings;
TLabelFont GLFont;
TFontWidth FontWidths{};
std::vector<TByteArray> TypeIconPixels;
TByteArray InteractionIconPixels;
std::string SessionId;

std::atomic<bool> LayoutCancelled{false};
std::atomic<bool> GraphLoadCancelled{false};
std::atomic<bool> NetworkQueryCancelled{false};
std::atomic<bool> SearchCancelled{false};

TDictionaries& Dictionaries() {
  assert(dictionaries && "InitCommonVariables has not run");
  return *dictionaries;
}

void InitCommonVariables() {
  dictionaries = std::make_unique<TDictionaries>();
  GLFont = TLabelFont{};
}

void FinalizeCommonVariables() {
  TypeIconPixels.clear();
  InteractionIconPixels.clear();
  dictionaries.reset();
  GLFont = TLabelFont{};
  SessionId.clear();
}

std::int32_t GLTextWidth(std::string_view text) {
  std::int32_t width = 0;
  for (unsigned char c : text) {
    if (c >= 32 && c <= 126) width += FontWidths[c - 32];
  }
  return width;
}

}  // namespace kavrino
