#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "view/force/force_run.h"

namespace kavrino {
namespace {

// Bodies over property records that the test owns.
class Bodies {
 public:
  Bodies(TForceLaw law, std::vector<std::pair<double, double>> places,
         std::vector<bool> interaction = {})
      : props_(places.size()) {
    bodies.Law = law;
    for (std::size_t k = 0; k < places.size(); ++k) {
      props_[k].X = places[k].first;
      props_[k].Y = places[k].second;
      bodies.Add(&props_[k], k < interaction.size() && interaction[k]);
    }
  }
  /// The first `moving` bodies move, with the given links (acting-body indices).
  Bodies& Moving(std::int32_t moving, std::vector<std::vector<std::int32_t>> links = {}) {
    bodies.Moving = moving;
    for (std::int32_t k = 0; k < moving; ++k) {
      if (std::size_t(k) < links.size()) {
        for (std::int32_t j : links[std::size_t(k)])
          bodies.Links.push_back(j);
      }
      bodies.EndLinks();
    }
    return *this;
  }
  std::vector<double> X() const {
    std::vector<double> x;
    for (const TVertexProperty& p : props_)
      x.push_back(p.X);
    return x;
  }
  std::vector<double> Y() const {
    std::vector<double> y;
    for (const TVertexProperty& p : props_)
      y.push_back(p.Y);
    return y;
  }

  TForceBodies bodies;

 private:
  std::vector<TVertexProperty> props_;
};

TForceParams WithoutField() {
  TForceParams p;
  p.Fr_R0 = 0;
  return p;
}

double FieldStrength(double r) {
  const TForceParams p;
  return p.Fr_L * std::tan(std::numbers::pi * r / (2 * p.Fr_R0));
}

TEST(ForceRun, TheSpringBetweenTwoObjectsPushesBelowItsRestLength) {
  Bodies b(TForceLaw::Spring, {{-0.5, 0}, {0.5, 0}});
  b.Moving(2);
  TForceRun run(b.bodies, WithoutField(), 1, 1);
  run.Step();
  EXPECT_DOUBLE_EQ(run.ForceX()[0], -1.125);  // (p - q) (10 - 1) 0.125 / 1
  EXPECT_DOUBLE_EQ(run.ForceX()[1], 1.125);
  EXPECT_EQ(run.ForceY()[0], 0);
  EXPECT_DOUBLE_EQ(b.X()[0], -0.5 - 1.125);  // the first step moves by the whole force
}

TEST(ForceRun, LinkedObjectsFeelBothSpringsAndTheFieldPullsInwards) {
  Bodies b(TForceLaw::Spring, {{0, 6}, {0, -6}});
  b.Moving(2, {{1}, {0}});
  TForceRun run(b.bodies, TForceParams{}, 1, 1);
  run.Step();
  // d = 12: (10 - 12) 0.125 + (3 - 12) 1 pull together; the field at r = 6 pulls too.
  EXPECT_NEAR(run.ForceY()[0], -0.25 - 9 + FieldStrength(6), 1e-12);
  EXPECT_NEAR(run.ForceY()[1], 0.25 + 9 - FieldStrength(6), 1e-12);
}

TEST(ForceRun, SlowRepulsionDependsOnTheKindsOfBothBodies) {
  struct Case {
    bool first, second;
    double size;
  };
  for (const Case& c : {Case{false, false, 1.0}, Case{false, true, 0.5}, Case{true, false, 0.5},
                        Case{true, true, 0.5}}) {
    Bodies b(TForceLaw::Slow, {{0, 0}, {2, 0}}, {c.first, c.second});
    b.Moving(1);
    TForceRun run(b.bodies, WithoutField(), 1, 1);
    run.Step();
    EXPECT_DOUBLE_EQ(run.ForceX()[0], -c.size) << c.first << c.second;
  }
}

TEST(ForceRun, SlowEdgesPullWithDistancePlusItsInverseLessOne) {
  for (const auto& [d, size] : {std::pair{1.0, 1.0}, std::pair{4.0, 3.25}}) {
    Bodies b(TForceLaw::Slow, {{0, 0}, {d, 0}});
    b.Moving(1, {{1}});
    TForceRun run(b.bodies, WithoutField(), 1, 1);
    run.Step();
    EXPECT_DOUBLE_EQ(run.ForceX()[0], size - 4.0 / (d * d)) << d;  // pull less the push
  }
}

// One body alone in the field: the step rule of the iteration, followed by hand.
TEST(ForceRun, TheStepShrinksWhenTheMovementWouldGrowAndTheRunConvergesBelowOneHundredth) {
  Bodies b(TForceLaw::Spring, {{300, 0}});
  b.Moving(1);
  TForceRun run(b.bodies, TForceParams{}, 1, 1);
  double x = 300, step = 1, movement = 0;
  for (int count = 0; count < 50; ++count) {
    const double f = FieldStrength(x);
    const double average = std::abs(f) / 2;
    if (count > 0 && movement / average < step) step = 0.99 * movement / average;
    movement = step * average;
    x += step * f;
    const bool moving = run.Step();
    ASSERT_NEAR(b.X()[0], x, 1e-9 * std::abs(x) + 1e-12) << count;
    ASSERT_NEAR(run.StepFactor(), step, 1e-12) << count;
    ASSERT_EQ(moving, movement > 0.01) << count;
    if (!moving) break;
  }
}

TEST(ForceRun, ABodyWithoutForceConvergesAtOnce) {
  Bodies b(TForceLaw::Spring, {{0, 0}});
  b.Moving(1);
  TForceRun run(b.bodies, TForceParams{}, 1, 1);
  EXPECT_FALSE(run.Step());
  EXPECT_EQ(run.Count(), 1);
}

TEST(ForceRun, ARadiusOfZeroOrLessSwitchesTheFieldOff) {
  for (double radius : {0.0, -1000.0}) {
    Bodies b(TForceLaw::Slow, {{50, 0}});
    b.Moving(1);
    TForceParams params;
    params.Fr_R0 = radius;
    TForceRun run(b.bodies, params, 1, 1);
    EXPECT_FALSE(run.Step()) << radius;
    EXPECT_EQ(b.X()[0], 50) << radius;
  }
}

// Beyond the radius the tangent would push outwards; there the field pulls in by a tenth of
// the radius, and a move that would end beyond it is cut short.
TEST(ForceRun, BeyondTheRadiusTheFieldPullsInAndMovesThatWouldLeaveItAreCutShort) {
  struct Case {
    double start;
    bool pushedOut;  ///< by a fixed object just inside it
    double end;
  };
  const Case cases[] = {
      {1000, false, 900},      {1500, false, 1400}, {2000, false, 1900},
      {1e6, false, 1e6 - 100}, {950, true, 975},  // half the way left to the radius
  };
  for (const Case& c : cases) {
    std::vector<std::pair<double, double>> places{{c.start, 0}};
    if (c.pushedOut) places.emplace_back(c.start - 0.1, 0);
    Bodies b(TForceLaw::Slow, places);
    b.Moving(1);
    TForceRun run(b.bodies, TForceParams{}, 1, 1);
    run.Step();
    EXPECT_NEAR(b.X()[0], c.end, 1e-9 * c.end) << c.start;
    EXPECT_EQ(b.Y()[0], 0) << c.start;
  }
}

TEST(ForceRun, CoincidingBodiesAreSeparatedByTheirOwnRandomPushes) {
  for (TForceLaw law : {TForceLaw::Spring, TForceLaw::Slow}) {
    Bodies b(law, {{3, 3}, {3, 3}, {3, 3}, {50, 50}});
    b.Moving(3, {{1}, {0}});
    TForceRun run(b.bodies, WithoutField(), 2, 99);
    run.Step();
    const std::vector<double> x = b.X(), y = b.Y();
    EXPECT_NE(std::make_pair(x[0], y[0]), std::make_pair(x[1], y[1]));
    EXPECT_NE(std::make_pair(x[1], y[1]), std::make_pair(x[2], y[2]));
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(std::isfinite(x[std::size_t(k)]) && std::isfinite(y[std::size_t(k)]));
    }
  }
}

// Random bodies in clusters, some coinciding, with random links.
Bodies RandomBodies(TForceLaw law, int acting, int moving, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> place(-60, 60);
  std::uniform_int_distribution<int> pick(0, acting - 1);
  std::vector<std::pair<double, double>> places;
  std::vector<bool> kinds;
  for (int k = 0; k < acting; ++k) {
    places.emplace_back(place(random), place(random));
    kinds.push_back(k % 3 == 0);
  }
  places[5] = places[17] = places[40] = {1, 2};
  Bodies b(law, places, kinds);
  std::vector<std::vector<std::int32_t>> links(static_cast<std::size_t>(moving));
  for (int k = 0; k < moving; ++k) {
    for (int e = 0; e < 3; ++e) {
      const int j = pick(random);
      if (j != k) links[std::size_t(k)].push_back(j);
    }
  }
  b.Moving(moving, links);
  return b;
}

// A straightforward sum over all pairs in body order: what the tiles must reproduce.
std::pair<double, double> NaivePairForce(const TForceBodies& b, const TForceParams& p, int k) {
  double fx = 0, fy = 0;
  for (int j = 0; j < b.Acting; ++j) {
    const double dx = b.X[std::size_t(k)] - b.X[std::size_t(j)];
    const double dy = b.Y[std::size_t(k)] - b.Y[std::size_t(j)];
    const double d = std::hypot(dx, dy);
    if (j == k || d <= 1e-30) continue;
    double c;
    if (b.Law == TForceLaw::Spring) {
      c = (p.F_l - d) * p.F_k / d;
    } else if (b.Interaction[std::size_t(k)] > 0 || b.Interaction[std::size_t(j)] > 0) {
      c = p.Fi_L / d / d;
    } else {
      c = p.Fq_K / (d * d) / d;
    }
    fx += dx * c;
    fy += dy * c;
  }
  return {fx, fy};
}

TEST(ForceRun, TiledPairSumsAgreeWithTheNaiveSum) {
  TForceParams params;
  params.F_m = params.F_p = params.Fp_P = 0;  // pair forces and the field only
  params.Fr_R0 = 0;
  for (TForceLaw law : {TForceLaw::Spring, TForceLaw::Slow}) {
    for (int moving : {300, 170}) {  // several blocks; moving and fixed ones
      Bodies b = RandomBodies(law, 300, moving, 5);
      const TForceBodies before = b.bodies;
      TForceRun run(b.bodies, params, 1, 1);
      run.Step();
      for (int k = 0; k < moving; ++k) {
        if (k == 5 || k == 17 || k == 40) continue;  // the coinciding ones get pushes
        const auto [fx, fy] = NaivePairForce(before, params, k);
        ASSERT_NEAR(run.ForceX()[std::size_t(k)], fx, 1e-11 * (1 + std::abs(fx))) << k;
        ASSERT_NEAR(run.ForceY()[std::size_t(k)], fy, 1e-11 * (1 + std::abs(fy))) << k;
      }
    }
  }
}

TEST(ForceRun, PositionsAreBitIdenticalForEveryWorkerCount) {
  for (TForceLaw law : {TForceLaw::Spring, TForceLaw::Slow}) {
    for (int moving : {200, 77}) {
      std::vector<double> referenceX, referenceY;
      for (std::uint16_t workers : {1, 2, 3, 8}) {
        Bodies b = RandomBodies(law, 200, moving, 11);
        TForceRun run(b.bodies, TForceParams{}, workers, 42);
        for (int i = 0; i < 25; ++i)
          run.Step();
        if (workers == 1) {
          referenceX = b.X();
          referenceY = b.Y();
          continue;
        }
        EXPECT_EQ(b.X(), referenceX) << workers << " workers, " << moving << " moving";
        EXPECT_EQ(b.Y(), referenceY) << workers << " workers, " << moving << " moving";
      }
    }
  }
}

// Only the numbers of bodies count here: one moving body among m x kPairsPerWorker + 1
// makes m pair evaluations' worth of work for m workers.
TEST(ForceRun, ARunGetsOnlyTheWorkersItsPairsKeepBusy) {
  constexpr std::int64_t k = TForceRun::kPairsPerWorker;
  struct Case {
    std::int64_t moving, acting;
    std::uint16_t requested, available, workers;
  };
  const Case cases[] = {
      {34, 34, 8, 8, 1},           // a small network: one worker on any number of CPUs
      {1000, 1000, 8, 8, 1},       // too few pairs to outweigh a late wake-up under load
      {10000, 10000, 8, 8, 8},     // enough for every CPU
      {10000, 10000, 8, 3, 3},     // no more than the process may run on at once
      {1, 3 * k + 1, 8, 8, 3},     // as many as the pairs keep busy
      {1, 3 * k, 8, 8, 2},         // a worker needs a whole share
      {1, 100 * k + 1, 8, 16, 8},  // never more than asked for
      {1, 100 * k + 1, 16, 1, 1},  // one CPU available
      {1, 100 * k + 1, 1, 8, 1},   // one CPU asked for
      {1, 100 * k + 1, 0, 8, 1},   // none: still the calling thread
      {0, 100 * k, 8, 8, 1},       // nothing moves
  };
  for (const Case& c : cases) {
    TForceBodies bodies;
    bodies.Moving = std::int32_t(c.moving);
    bodies.Acting = std::int32_t(c.acting);
    EXPECT_EQ(UsefulWorkers(bodies, c.requested, c.available), c.workers)
        << c.moving << " of " << c.acting << ", " << c.requested << " asked for, " << c.available
        << " available";
  }
}

TEST(ForceRun, FixedBodiesStayWhereTheyAre) {
  Bodies b = RandomBodies(TForceLaw::Slow, 100, 30, 3);
  const std::vector<double> before = b.X();
  TForceRun run(b.bodies, TForceParams{}, 3, 1);
  run.Step();
  const std::vector<double> after = b.X();
  EXPECT_TRUE(std::equal(before.begin() + 30, before.end(), after.begin() + 30));
  EXPECT_NE(before[0], after[0]);
}

}  // namespace
}  // namespace kavrino
