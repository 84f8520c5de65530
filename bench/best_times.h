// The best time of every benchmark over its repetitions, for the tables that the
// benchmarks of the symbols along lines and of the sheet maths print at their end: the
// machine is shared, so the least of several repetitions is the one least disturbed.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class BestTimes : public benchmark::ConsoleReporter {
 public:
  enum class Clock { Real, Cpu };
  explicit BestTimes(Clock clock = Clock::Real) : clock_(clock) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
      const double t = (clock_ == Clock::Cpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime()) /
                       benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
      const auto [at, fresh] = best_.emplace(r.run_name.str(), t);
      if (!fresh && t < at->second) at->second = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The best time per iteration in nanoseconds of the benchmark called Name ("Own/x/river",
  // "BM_Own/symbol:0/kind:1"), or a negative value when it did not run.
  double ns(const std::string& name) const {
    const auto it = best_.find(name);
    return it == best_.end() ? -1 : it->second;
  }
  // A over B, or a negative value when either did not run.
  double ratio(const std::string& a, const std::string& b) const {
    const double x = ns(a), y = ns(b);
    return x < 0 || y <= 0 ? -1 : x / y;
  }

 private:
  Clock clock_;
  std::map<std::string, double> best_;
};

}  // namespace bench
