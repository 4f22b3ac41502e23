// Opening and walking a 100 000-row query through the dataset layer, against raw libpq running
// the same statement and converting every value to what a screen uses (number, text, date-time).
#include <charconv>
#include <cstring>

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include "bench_support.h"
#include "platform/db/query.h"

namespace {

constexpr int kRows = 100000;
// Must stay the same statement as the one in BM_DatasetLayer apart from the parameter's spelling,
// or the ratio compares different work.
const char* const kSelect = "SELECT id, nome AS \"Nome\", peso, chegada, ativo FROM bench_rows WHERE id > $1 ORDER BY id";

PGconn* g_conn = nullptr;

void prepareTable() {
  bench::exec(g_conn, "DROP TABLE IF EXISTS bench_rows");
  bench::exec(g_conn,
              "CREATE TABLE bench_rows (id numeric PRIMARY KEY, nome varchar(60), peso numeric(12,2),"
              " chegada timestamp(0), ativo numeric(1))");
  // Values follow from g: row 901 gets peso 1.25 (901 % 900 + 0.25) and ativo 1, and chegada moves
  // on one minute per row.
  bench::exec(g_conn,
              "INSERT INTO bench_rows SELECT g, 'Pecuarista ' || g, (g % 900) + 0.25,"
              " timestamp '2026-12-16 06:00' + g * interval '1 minute', g % 2"
              " FROM generate_series(1, " +
                  std::to_string(kRows) + ") g");
  // Fresh statistics let the planner choose its plan before timing starts.
  bench::exec(g_conn, "ANALYZE bench_rows");
}

// Expects n ASCII digits at p and checks nothing: "2026" with n = 4 builds 2, 20, 202, 2026.
int digits(const char* p, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
  return v;
}

// from_chars ignores the locale, and text it cannot parse leaves 0.
double toDouble(const char* s, int len) {
  double d = 0;
  std::from_chars(s, s + len, d);
  return d;
}

void BM_RawLibpq(benchmark::State& state) {
  for (auto _ : state) {
    // Ids start at 1, so "id > 0" selects the whole table.
    const char* values[] = {"0"};
    PGresult* r = PQexecParams(g_conn, kSelect, 1, nullptr, values, nullptr, nullptr, 0);
    double sum = 0;
    qint64 chars = 0;
    const int n = PQntuples(r);
    for (int i = 0; i < n; ++i) {
      sum += toDouble(PQgetvalue(r, i, 0), PQgetlength(r, i, 0));
      const QString nome = QString::fromUtf8(PQgetvalue(r, i, 1), PQgetlength(r, i, 1));
      chars += nome.size();
      sum += PQgetisnull(r, i, 2) ? 0 : toDouble(PQgetvalue(r, i, 2), PQgetlength(r, i, 2));
      const char* t = PQgetvalue(r, i, 3);
      // Reads fixed positions of the ISO form YYYY-MM-DD HH:MM:SS (month at 5, day at 8, hour at
      // 11), so the session's DateStyle must be ISO.
      const QDateTime chegada(QDate(digits(t, 4), digits(t + 5, 2), digits(t + 8, 2)),
                              QTime(digits(t + 11, 2), digits(t + 14, 2), digits(t + 17, 2)));
      chars += chegada.time().minute();
      sum += toDouble(PQgetvalue(r, i, 4), PQgetlength(r, i, 4));
    }
    PQclear(r);
    // Using the totals keeps the compiler from dropping the conversions being measured.
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_DatasetLayer(benchmark::State& state) {
  zelta::db::Database db;
  db.attach(g_conn);
  zelta::db::Query q(&db);
  q.setSql("SELECT id, nome AS \"Nome\", peso, chegada, ativo FROM bench_rows WHERE id > :ID ORDER BY id");
  for (auto _ : state) {
    q.close();
    q.paramByName("ID").setAsFloat(0);
    q.open();
    // Fields are looked up once per opening, after open, and reused for all rows, so the loop
    // measures value access and not name lookup.
    zelta::db::Field& id = q.fieldByName("ID");
    zelta::db::Field& nome = q.fieldByName("Nome");
    zelta::db::Field& peso = q.fieldByName("PESO");
    zelta::db::Field& chegada = q.fieldByName("CHEGADA");
    zelta::db::Field& ativo = q.fieldByName("ATIVO");
    double sum = 0;
    qint64 chars = 0;
    for (q.first(); !q.eof(); q.next()) {
      sum += id.asFloat();
      chars += nome.asString().size();
      sum += peso.asFloat();
      chars += chegada.asDateTime().time().minute();
      sum += ativo.asFloat();
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(chars);
  }
  q.close();
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_RawLibpq)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DatasetLayer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  g_conn = bench::connect();
  prepareTable();
  // The names carry the suffix that MinTime(2.0) adds; change both together or the pair is not
  // found and no ratio is checked. At 1.15, a raw time of 100 ms allows 115 ms.
  const int rc = bench::runAndReport(argc, argv, {{"BM_DatasetLayer/min_time:2.000", "BM_RawLibpq/min_time:2.000", 1.15}});
  PQfinish(g_conn);
  return rc;
}
