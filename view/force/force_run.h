#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "view/force/bodies.h"
#include "view/force/jitter.h"
#include "view/force/layout_threads.h"
#include "view/force/pair_sums.h"
#include "view/force_params.h"

namespace kavrino {

/// One force layout run over a set of bodies: the iteration of "Spring" and "Slow". Each
/// iteration computes the forces on every moving body from the current positions, adapts the
/// step and then moves every moving body by step x force; a move that would end at or beyond
/// the field's radius Fr_R0 is cut short, so no body inside leaves it, and no finite start
/// gives a non-finite position. With two or more workers the pair sums and the per-body
/// totals run on the layout threads, the calling thread among them; the result is
/// bit-identical for every worker count, because every body's sums are combined in a fixed
/// order.
class TForceRun {
 public:
  /// Iterations a run makes at most.
  static constexpr std::int32_t kMaxIterations = 1000;
  /// Pair evaluations per iteration that each worker needs to be worth its wake-ups, also
  /// when a loaded machine schedules it late (bench/layout_bench.cpp measures where more
  /// workers stop paying, idle and under load).
  static constexpr std::int64_t kPairsPerWorker = 4000000;

  /// Prepares the run (and starts the workers when there are 2 or more). The bodies must
  /// outlive the run; their positions change with every Step.
  TForceRun(TForceBodies& bodies, const TForceParams& params, std::uint16_t workers,
            std::uint64_t seed);

  /// One iteration. False when the movement fell to 0.01 or below (converged). Cost: about
  /// Moving x Acting pair evaluations, halved among moving bodies, plus the links.
  bool Step();

  std::int32_t Count() const { return count_; }
  /// The step factor: 1 at the start, it only shrinks.
  double StepFactor() const { return step_; }
  /// The forces of the last iteration, per moving body.
  const std::vector<double>& ForceX() const { return forceX_; }
  const std::vector<double>& ForceY() const { return forceY_; }

 private:
  struct TTile {
    std::int32_t Rows, Cols;  ///< block numbers
    bool Mirror;
  };
  struct TScratch {
    std::vector<TPairSum> Rows;
    std::vector<double> X, Y, Near;
  };

  void PlanTiles();
  void RunPhase(void (TForceRun::*phase)(std::uint16_t));
  void PairPhase(std::uint16_t worker);
  void TotalPhase(std::uint16_t worker);
  void Move(std::int32_t k);
  void Confine(double x, double y, double& dx, double& dy) const;
  void SumTile(const TTile& tile, TScratch& scratch);
  TPairSum& Partial(std::int32_t body, std::int32_t block) {
    return partials_[std::size_t(block) * std::size_t(bodies_.Moving) + std::size_t(body)];
  }
  void AddJitter(std::int32_t k, double& fx, double& fy) const;
  void AddLinks(std::int32_t k, double& fx, double& fy) const;
  void AddField(std::int32_t k, double& fx, double& fy) const;

  TForceBodies& bodies_;
  const TForceParams params_;
  const TJitter jitter_;
  TPairArgs pairArgs_;
  std::vector<TBodySpan> blocks_;  ///< moving bodies first, then the fixed ones
  std::vector<TTile> tiles_;
  std::vector<TPairSum> partials_;  ///< per block and moving body, so that a tile writes runs
  std::vector<TScratch> scratch_;   ///< per worker
  std::atomic<std::int32_t> nextTile_{0};
  std::vector<double> forceX_, forceY_, forceSize_;
  std::uint16_t workers_;
  std::optional<TLayoutThreads> threads_;
  double step_ = 1.0;
  double movement_ = 0;
  std::int32_t count_ = 0;
};

/// The workers a run over the bodies keeps busy: one per TForceRun::kPairsPerWorker pair
/// evaluations an iteration makes, at least 1 and at most `requested` and `available` (the
/// CPUs the process may use: one more worker would only wait for a CPU).
std::uint16_t UsefulWorkers(const TForceBodies& bodies, std::uint16_t requested,
                            std::uint16_t available);

/// Iterates until the movement falls to 0.01, after TForceRun::kMaxIterations iterations, or
/// when cancelled is set (polled before each iteration; never cleared here). Then logs
/// "Iterations - " with the count and the time taken. Nothing, and no log, without a moving
/// body. Uses ForceParams, NewLayoutSeed() and UsefulWorkers(bodies, cpuCount,
/// AvailableCpus()) workers.
void IterateForces(TForceBodies& bodies, std::uint8_t cpuCount, const std::atomic<bool>& cancelled);

}  // namespace kavrino
