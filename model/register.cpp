/*
 * Keeps four global vectors to which the Register functions append without checking for
 * duplicates, so an entry's index is the number registered before it; FreeRegistries drops the
 * entries but leaves the texts they point to alone.
 */
#include "model/register.h"

namespace kavrino {

std::vector<TImFormat> ImageFormats;
std::vector<TGrFormat> GraphSaveFormats;
std::vector<TGrOpenFormat> GraphOpenFormats;
std::vector<TGrLayout> GraphLayouts;

void RegisterImFormat(TImFormat format) {
  ImageFormats.push_back(format);
}
void RegisterGrFormat(TGrFormat format) {
  GraphSaveFormats.push_back(format);
}
void RegisterGrOpenFormat(TGrOpenFormat format) {
  GraphOpenFormats.push_back(format);
}
void RegisterGrLayout(TGrLayout layout) {
  GraphLayouts.push_back(layout);
}

void FreeRegistries() {
  ImageFormats = {};
  GraphSaveFormats = {};
  GraphOpenFormats = {};
  GraphLayouts = {};
}

}  // namespace kavrino
