#pragma once
// What the benchmarks share: a connection from the PG* environment and the ratio report.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace bench {

// A connection to the benchmark database (PGDATABASE, default "zelta_bench"); exits on failure.
PGconn* connect();
void exec(PGconn* c, const std::string& sql);

// Runs the registered benchmarks, then prints each "measured / baseline" ratio of the pairs given
// (benchmark names) with the target, and returns non-zero when a target is missed.
struct Ratio {
  std::string measured, baseline;
  double target;
};
// A time per iteration not to exceed, in seconds (a target people see, like a start-up).
struct Limit {
  std::string measured;
  double seconds;
};
int runAndReport(int argc, char** argv, const std::vector<Ratio>& ratios, const std::vector<Limit>& limits = {});

}  // namespace bench
