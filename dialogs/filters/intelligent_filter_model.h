#pragma once

#include <cstdint>

namespace kavrino {

class TGraph;

/// What the intelligent filter's OK hands to its step, taken on the UI thread.
struct TIntelligentFilterChoices {
  double Centrality = 0.1, Specificity = 0.1;
  bool AndMode = true;
  bool operator==(const TIntelligentFilterChoices&) const = default;
};

/// One threshold as its track bar (0 .. kTrackMax) and its spin edit (0 .. 1, six decimals)
/// show it; each side follows the other.
class TThreshold {
 public:
  static constexpr int kTrackMax = 1000000;

  double Value() const { return value_; }
  int Position() const { return position_; }
  /// The track bar moved: the value becomes position / kTrackMax.
  void SetPosition(int position);
  /// The spin edit changed: the position becomes value * kTrackMax, rounded.
  void SetValue(double value);

 private:
  double value_ = 0.1;
  int position_ = 100000;
};

/// The intelligent filter dialog without its widgets: the two thresholds, the operator
/// ("AND" or "OR") and the number of marked vertices counted at the showing.
class TIntelligentFilterModel {
 public:
  enum TOperator { opAnd, opOr };

  TThreshold Centrality, Specificity;

  /// Counts the visible vertices with their marked flag set (0 without a graph).
  void Show(const TGraph* graph);
  std::int32_t MarkedCount() const { return marked_; }
  /// The number of marked vertices the centrality threshold stands for: marked count times
  /// centrality, rounded up, exact for the six decimals the threshold has.
  std::int64_t AbsoluteValue() const;

  int Operator() const { return operator_; }
  /// An index outside the two operators leaves the operator as it is.
  void SetOperator(int index);

  TIntelligentFilterChoices Choices() const;

 private:
  std::int32_t marked_ = 0;
  int operator_ = opAnd;
};

}  // namespace kavrino
