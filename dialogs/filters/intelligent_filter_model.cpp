/*
 * Does the arithmetic behind the two thresholds and the count of marked vertices. Each setter of a
 * threshold clamps its input and derives the other form from it, so value and position stay in
 * step.
 */
#include "dialogs/filters/intelligent_filter_model.h"

#include <algorithm>
#include <cmath>

#include "model/graph.h"

namespace kavrino {

void TThreshold::SetPosition(int position) {
  position_ = std::clamp(position, 0, kTrackMax);
  value_ = double(position_) / kTrackMax;
}

void TThreshold::SetValue(double value) {
  value_ = std::clamp(value, 0.0, 1.0);
  // Rounding keeps a product that falls just below a whole number from losing a position.
  position_ = int(std::lround(value_ * kTrackMax));
}

void TIntelligentFilterModel::Show(const TGraph* graph) {
  marked_ = 0;
  if (!graph) return;
  for (std::int32_t i = 0; i < graph->VertexCount(); ++i)
    if (graph->GetVertex(i)->Prop->Marked) ++marked_;
}

// In millionths the product is whole, so 0.3 * 10 stays 3 where doubles would give 3.0000001.
std::int64_t TIntelligentFilterModel::AbsoluteValue() const {
  const std::int64_t micros = std::llround(Centrality.Value() * TThreshold::kTrackMax);
  const std::int64_t product = std::int64_t(marked_) * micros;
  // Adding kTrackMax - 1 makes the whole division round up: 25 marked at 0.1 give 2500000, then
  // 3499999, then 3. With none marked the result is 0.
  return (product + TThreshold::kTrackMax - 1) / TThreshold::kTrackMax;
}

void TIntelligentFilterModel::SetOperator(int index) {
  if (index == opAnd || index == opOr) operator_ = index;
}

TIntelligentFilterChoices TIntelligentFilterModel::Choices() const {
  return {Centrality.Value(), Specificity.Value(), operator_ == opAnd};
}

}  // namespace kavrino
