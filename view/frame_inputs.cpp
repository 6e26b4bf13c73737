#include "view/frame_inputs.h"

#include <algorithm>
#include <string_view>

#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/draw_context.h"
#include "view/draw_graph.h"
#include "view/font_atlas.h"

namespace kavrino {

namespace {

// The inputs read as bytes, compared in place with those of the last call: from the first
// difference on they are written over them.
class TKey {
 public:
  explicit TKey(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  void Add(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    if (same_ && size <= bytes_.size() - at_ && std::equal(p, p + size, bytes_.begin() + at_)) {
      at_ += size;
      return;
    }
    if (same_) bytes_.resize(at_), same_ = false;
    bytes_.insert(bytes_.end(), p, p + size);
  }
  template <class T>
  TKey& operator<<(const T& value) {
    Add(&value, sizeof value);
    return *this;
  }
  TKey& operator<<(std::string_view text) {
    *this << text.size();
    Add(text.data(), text.size());
    return *this;
  }
  /// Whether anything differed, the old key being longer included.
  bool Changed() {
    if (same_ && at_ != bytes_.size()) bytes_.resize(at_), same_ = false;
    return !same_;
  }

 private:
  std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
  bool same_ = true;
};

}  // namespace

bool TFrameInputs::Changed(const TWorkSpace& ws, const TDrawContext& dc) {
  TKey k(key_);
  k << ws.Graph->Revision() << ShowNames() << ShowScore() << dc.IconAtlasCells << FontAtlas.Width
    << FontAtlas.Height << FontAtlas.Rects << dc.IconTextures.size()
    << Dictionaries().InteractionEntityId;
  // As many as there are object types, whatever the size of the graph.
  for (const auto& item : Dictionaries().EntityIds.Items())
    k << std::string_view(item.String);
  return k.Changed();
}

}  // namespace kavrino
