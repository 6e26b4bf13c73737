#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/log.h"
#include "model/network_builder.h"
#include "view/force_params.h"
#include "view/layout_random.h"

namespace kavrino {

/// Positions of every vertex slot, visible and hidden.
struct Snapshot {
  std::vector<double> X, Y;

  static Snapshot Of(const TGraph& g) {
    Snapshot s;
    for (std::int32_t i = 0; i < g.TotalVertexCount(); ++i) {
      s.X.push_back(g.GetVertex(i)->Prop->X);
      s.Y.push_back(g.GetVertex(i)->Prop->Y);
    }
    return s;
  }
  void RestoreTo(TGraph& g) const {
    for (std::int32_t i = 0; i < g.TotalVertexCount(); ++i) {
      g.GetVertex(i)->Prop->X = X[std::size_t(i)];
      g.GetVertex(i)->Prop->Y = Y[std::size_t(i)];
    }
  }
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

inline double Distance(TVertex a, TVertex b) {
  return std::hypot(a->Prop->X - b->Prop->X, a->Prop->Y - b->Prop->Y);
}

/// A workspace test with a fixed layout seed, the default force parameters, the cancel flag
/// cleared, and the log written to a file of its own.
class LayoutTest : public WorkSpaceTest {
 protected:
  void SetUp() override {
    WorkSpaceTest::SetUp();
    LayoutSeed = 7;
    ForceParams = {};
    logFile_ = (std::filesystem::temp_directory_path() /
                ("kavrino-layout-" + std::to_string(::getpid()) + ".log"))
                   .string();
    std::filesystem::remove(logFile_);
    OpenLog(false, logFile_);
  }
  void TearDown() override {
    CloseLog();
    std::filesystem::remove(logFile_);
    LayoutSeed.reset();
    ForceParams = {};
    WorkSpaceTest::TearDown();
  }

  std::vector<std::string> LogLines() const {
    std::ifstream in(logFile_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }
  /// The iteration counts the layouts logged, in order.
  std::vector<int> LoggedIterations() const {
    std::vector<int> counts;
    for (const std::string& line : LogLines()) {
      if (line.rfind("Iterations - ", 0) == 0) counts.push_back(std::stoi(line.substr(13)));
    }
    return counts;
  }

 private:
  std::string logFile_;
};

}  // namespace kavrino
