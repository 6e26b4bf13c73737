#include "view/force/force_run.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

#include "model/common_variables.h"
#include "model/log.h"
#include "view/layout_random.h"

namespace kavrino {

namespace {

// Blocks of at least 64 bodies and at most about 32 per range, so that the pair loops run
// long and the per-block partial sums stay small.
std::int32_t BlockSize(std::int32_t acting) {
  return std::max<std::int32_t>(64, (acting + 31) / 32);
}

void AppendBlocks(std::vector<TBodySpan>& blocks, std::int32_t begin, std::int32_t end,
                  std::int32_t size) {
  for (std::int32_t b = begin; b < end; b += size)
    blocks.push_back({b, std::min(end, b + size)});
}

}  // namespace

TForceRun::TForceRun(TForceBodies& bodies, const TForceParams& params, std::uint16_t workers,
                     std::uint64_t seed)
    : bodies_(bodies),
      params_(params),
      jitter_(seed),
      workers_(std::max<std::uint16_t>(1, workers)) {
  pairArgs_.X = bodies_.X.data();
  pairArgs_.Y = bodies_.Y.data();
  pairArgs_.Interaction = bodies_.Interaction.data();
  pairArgs_.Law = bodies_.Law;
  pairArgs_.A = bodies_.Law == TForceLaw::Spring ? params_.F_l : params_.Fq_K;
  pairArgs_.B = bodies_.Law == TForceLaw::Spring ? params_.F_k : params_.Fi_L;
  PlanTiles();
  const auto moving = std::size_t(bodies_.Moving);
  partials_.resize(moving * blocks_.size());
  forceX_.resize(moving);
  forceY_.resize(moving);
  forceSize_.resize(moving);
  const auto blockSize = std::size_t(BlockSize(bodies_.Acting));
  scratch_.resize(workers_);
  for (TScratch& s : scratch_) {
    s.Rows.resize(blockSize);
    s.X.resize(blockSize);
    s.Y.resize(blockSize);
    s.Near.resize(blockSize);
  }
  if (workers_ >= 2) threads_.emplace(workers_);
}

// Pairs of two moving bodies are evaluated once, in mirrored tiles; pairs of a moving and a
// fixed body once from the moving side. The tiles without a diagonal come first, so that the
// cheaper diagonal ones fill the end of the phase.
void TForceRun::PlanTiles() {
  const std::int32_t size = BlockSize(bodies_.Acting);
  AppendBlocks(blocks_, 0, bodies_.Moving, size);
  const auto movingBlocks = std::int32_t(blocks_.size());
  AppendBlocks(blocks_, bodies_.Moving, bodies_.Acting, size);
  const auto allBlocks = std::int32_t(blocks_.size());
  for (std::int32_t r = 0; r < movingBlocks; ++r) {
    for (std::int32_t c = r + 1; c < allBlocks; ++c)
      tiles_.push_back({r, c, c < movingBlocks});
  }
  for (std::int32_t r = 0; r < movingBlocks; ++r)
    tiles_.push_back({r, r, true});
}

void TForceRun::RunPhase(void (TForceRun::*phase)(std::uint16_t)) {
  if (threads_) {
    threads_->Run([this, phase](std::uint16_t w) { (this->*phase)(w); });
  } else {
    (this->*phase)(0);
  }
}

bool TForceRun::Step() {
  nextTile_ = 0;
  RunPhase(&TForceRun::PairPhase);
  RunPhase(&TForceRun::TotalPhase);
  double sum = 0;
  for (double size : forceSize_)
    sum += size;
  const double average = sum / (2.0 * bodies_.Moving);
  // An average of 0 means converged; it is then never a divisor.
  if (count_ > 0 && average > 0) {
    const double ratio = movement_ / average;
    if (ratio < step_) step_ = 0.99 * ratio;
  }
  movement_ = step_ * average;
  // Cheaper here than a third round trip through the workers.
  for (std::int32_t k = 0; k < bodies_.Moving; ++k)
    Move(k);
  ++count_;
  return movement_ > 0.01;
}

void TForceRun::PairPhase(std::uint16_t worker) {
  TScratch& scratch = scratch_[worker];
  const auto tiles = std::int32_t(tiles_.size());
  for (std::int32_t t = nextTile_++; t < tiles; t = nextTile_++)
    SumTile(tiles_[std::size_t(t)], scratch);
}

void TForceRun::SumTile(const TTile& tile, TScratch& scratch) {
  const TBodySpan rows = blocks_[std::size_t(tile.Rows)];
  const TBodySpan cols = blocks_[std::size_t(tile.Cols)];
  const auto width = std::size_t(cols.End - cols.Begin);
  TColumnSums mirror{scratch.X.data(), scratch.Y.data(), scratch.Near.data()};
  if (tile.Mirror) {
    std::fill_n(mirror.X, width, 0.0);
    std::fill_n(mirror.Y, width, 0.0);
    std::fill_n(mirror.Near, width, 0.0);
  }
  SumPairTile(pairArgs_, rows, cols, scratch.Rows.data(), tile.Mirror ? &mirror : nullptr);
  const bool diagonal = tile.Rows == tile.Cols;
  for (std::int32_t i = rows.Begin; i < rows.End; ++i) {
    TPairSum s = scratch.Rows[std::size_t(i - rows.Begin)];
    if (diagonal) {
      // The pairs j < i of a diagonal tile arrive as mirrored sums.
      const auto c = std::size_t(i - cols.Begin);
      s = {s.X + mirror.X[c], s.Y + mirror.Y[c], s.Near + mirror.Near[c]};
    }
    Partial(i, tile.Cols) = s;
  }
  if (!tile.Mirror || diagonal) return;
  for (std::int32_t j = cols.Begin; j < cols.End; ++j) {
    const auto c = std::size_t(j - cols.Begin);
    Partial(j, tile.Rows) = {mirror.X[c], mirror.Y[c], mirror.Near[c]};
  }
}

void TForceRun::TotalPhase(std::uint16_t worker) {
  const auto blocks = std::int32_t(blocks_.size());
  ForEachOwnBody(worker, workers_, bodies_.Moving, [&](std::int32_t k) {
    double fx = 0, fy = 0, near = 0;
    for (std::int32_t b = 0; b < blocks; ++b) {
      const TPairSum& s = Partial(k, b);
      fx += s.X;
      fy += s.Y;
      near += s.Near;
    }
    if (near > 0) AddJitter(k, fx, fy);
    AddLinks(k, fx, fy);
    AddField(k, fx, fy);
    forceX_[std::size_t(k)] = fx;
    forceY_[std::size_t(k)] = fy;
    forceSize_[std::size_t(k)] = std::abs(fx) + std::abs(fy);
  });
}

void TForceRun::Move(std::int32_t k) {
  const auto i = std::size_t(k);
  double dx = step_ * forceX_[i], dy = step_ * forceY_[i];
  Confine(bodies_.X[i], bodies_.Y[i], dx, dy);
  TVertexProperty& p = *bodies_.Props[i];
  p.X += dx;
  p.Y += dy;
  bodies_.X[i] = WithinReach(p.X);
  bodies_.Y[i] = WithinReach(p.Y);
}

// A move that would end on or beyond the radius Fr_R0, where the field no longer holds a
// body, is cut short: to Fr_R0/10, and from inside to half the way left to the radius, so a
// body inside stays inside. Moves that end inside, however long, are left as they are.
void TForceRun::Confine(double x, double y, double& dx, double& dy) const {
  const double radius = params_.Fr_R0;
  const double ex = x + dx, ey = y + dy;
  if (radius <= 0 || ex * ex + ey * ey < radius * radius) return;
  const double r = std::hypot(x, y);
  const double most = r < radius ? std::min(radius / 10, (radius - r) / 2) : radius / 10;
  const double length = std::hypot(dx, dy);
  if (length <= most) return;
  dx *= most / length;
  dy *= most / length;
}

void TForceRun::AddJitter(std::int32_t k, double& fx, double& fy) const {
  const double px = bodies_.X[std::size_t(k)], py = bodies_.Y[std::size_t(k)];
  for (std::int32_t j = 0; j < bodies_.Acting; ++j) {
    const double dx = px - bodies_.X[std::size_t(j)], dy = py - bodies_.Y[std::size_t(j)];
    if (j == k || !PairCoincides(bodies_.Law, dx * dx + dy * dy)) continue;
    const auto [jx, jy] = jitter_.Push(count_, k, j, 0);
    fx += jx;
    fy += jy;
  }
}

void TForceRun::AddLinks(std::int32_t k, double& fx, double& fy) const {
  const double px = bodies_.X[std::size_t(k)], py = bodies_.Y[std::size_t(k)];
  const std::int32_t first = bodies_.LinkStart[std::size_t(k)];
  const std::int32_t last = bodies_.LinkStart[std::size_t(k) + 1];
  for (std::int32_t l = first; l < last; ++l) {
    const auto j = std::size_t(bodies_.Links[std::size_t(l)]);
    const double dx = px - bodies_.X[j], dy = py - bodies_.Y[j];
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d <= kCoincide) {
      const auto [jx, jy] = jitter_.Push(count_, k, std::int32_t(j), 1 + l - first);
      fx += jx;
      fy += jy;
      continue;
    }
    const double c = bodies_.Law == TForceLaw::Spring ? (params_.F_m - d) * params_.F_p / d
                                                      : (1 / d + d - 1) * params_.Fp_P / d;
    fx += dx * c;
    fy += dy * c;
  }
}

// Pulls towards the origin (with a negative Fr_L), weakly near it and without bound towards
// the radius Fr_R0; beyond it, where the tangent would turn and push outwards, it pulls
// inwards by Fr_R0/10, the most a move may take there. A radius of 0 or less switches it off.
void TForceRun::AddField(std::int32_t k, double& fx, double& fy) const {
  if (params_.Fr_R0 <= 0) return;
  const double x = bodies_.X[std::size_t(k)], y = bodies_.Y[std::size_t(k)];
  const double r = std::sqrt(x * x + y * y);
  if (r <= 0) return;
  const double strength = r < params_.Fr_R0
                              ? params_.Fr_L * std::tan(std::numbers::pi * r / (2 * params_.Fr_R0))
                              : -params_.Fr_R0 / 10;
  fx += x / r * strength;
  fy += y / r * strength;
}

// Each worker beyond the first costs two wake-ups per iteration and stalls the iteration
// whenever it is not scheduled at once, which on a loaded machine takes milliseconds; it pays
// only with enough pairs of its own.
std::uint16_t UsefulWorkers(const TForceBodies& bodies, std::uint16_t requested,
                            std::uint16_t available) {
  const std::int64_t moving = bodies.Moving, fixed = bodies.Acting - bodies.Moving;
  const std::int64_t pairs = moving * (moving - 1) / 2 + moving * fixed;
  const std::int64_t most = std::max<std::int64_t>(1, std::min(requested, available));
  return std::uint16_t(std::clamp<std::int64_t>(pairs / TForceRun::kPairsPerWorker, 1, most));
}

void IterateForces(TForceBodies& bodies, std::uint8_t cpuCount,
                   const std::atomic<bool>& cancelled) {
  if (bodies.Moving == 0) return;
  TForceRun run(bodies, ForceParams, UsefulWorkers(bodies, cpuCount, AvailableCpus()),
                NewLayoutSeed());
  const auto start = std::chrono::steady_clock::now();
  while (!cancelled && run.Count() < TForceRun::kMaxIterations && run.Step()) {
  }
  std::string count = std::to_string(run.Count());
  count.insert(0, count.size() < 5 ? 5 - count.size() : 0, ' ');
  Log("Iterations - ", count);
  LogElapsedTime(std::chrono::steady_clock::now() - start);
}

}  // namespace kavrino
