/*
 * Supplies the connection, statement execution and pass/fail verdict for the benchmarks. Setup
 * problems end the process with status 2, while a missed target yields 1, so a caller can tell
 * them apart. A custom reporter gathers seconds per benchmark name during the run, and the ratios
 * and limits are then looked up in that map by exact name.
 */
#include "bench_support.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>

namespace bench {

PGconn* connect() {
  const char* db = std::getenv("PGDATABASE");
  // An empty PGDATABASE counts as unset. Host, user and the rest are left to libpq's own
  // environment defaults.
  const std::string info = std::string("dbname=") + (db && *db ? db : "zelta_bench");
  PGconn* c = PQconnectdb(info.c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    std::cerr << "bench: cannot connect: " << PQerrorMessage(c) << "(run it through scripts/bench)\n";
    std::exit(2);
  }
  return c;
}

void exec(PGconn* c, const std::string& sql) {
  PGresult* r = PQexec(c, sql.c_str());
  const auto st = PQresultStatus(r);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
    std::cerr << "bench: " << PQresultErrorMessage(r) << "in: " << sql.substr(0, 200) << "\n";
    std::exit(2);
  }
  PQclear(r);
}

namespace {

// Keeps the console output and remembers the real time per iteration of every run.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Aggregates such as mean or median are left out. The adjusted time is in the run's unit, so
    // 42 ms becomes 42 / 1000 = 0.042 s.
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Iteration)
        seconds[r.benchmark_name()] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
  }
};

}  // namespace

int runAndReport(int argc, char** argv, const std::vector<Ratio>& ratios, const std::vector<Limit>& limits) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  int missed = 0;
  std::printf("\n");
  for (const auto& r : ratios) {
    auto m = reporter.seconds.find(r.measured), b = reporter.seconds.find(r.baseline);
    // A pair filtered out of the run is skipped and does not count as missed.
    if (m == reporter.seconds.end() || b == reporter.seconds.end() || b->second <= 0) continue;
    const double ratio = m->second / b->second;
    const bool ok = ratio <= r.target;
    missed += ok ? 0 : 1;
    std::printf("ratio %s / %s = %.3f (target <= %.2f) %s\n", r.measured.c_str(), r.baseline.c_str(), ratio, r.target,
                ok ? "ok" : "MISSED");
  }
  for (const auto& l : limits) {
    auto m = reporter.seconds.find(l.measured);
    if (m == reporter.seconds.end()) continue;
    const bool ok = m->second <= l.seconds;
    missed += ok ? 0 : 1;
    std::printf("time %s = %.1f ms (target <= %.0f ms) %s\n", l.measured.c_str(), m->second * 1000, l.seconds * 1000,
                ok ? "ok" : "MISSED");
  }
  // One miss or several give the same status.
  return missed ? 1 : 0;
}

}  // namespace bench
