// The receiving list's search on a plant-sized database: the screen's own three statements (the
// orders of a line and day, heads to receive, heads received) through the dataset layer, reading
// what the grid and the totals box show, against raw libpq running the same statements in the
// same run. Prints the plan of the main statement so a scan of the whole history shows up.
#include <cstdio>

#include <QApplication>
#include <QDate>
#include <QFile>

#include "bench_support.h"
#include "platform/db/query.h"
#include "platform/db/sql_params.h"

namespace {

PGconn* g_conn = nullptr;
// The day searched for, set by main before the plan and the benchmarks read it.
QDateTime g_dia;
const double kLinha = 2;

// Order matters: entry 0 is the main statement, which printPlan explains and the grid reads, and
// the other two are the totals.
const char* const kStatements[] = {
    ":/receiving/recebimento_gado_main.sql",
    ":/receiving/recebimento_gado_total_a_receber.sql",
    ":/receiving/recebimento_gado_total_recebidas.sql",
};

QString resource(const char* path) {
  QFile f(QString::fromLatin1(path));
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bench: %s not found\n", path);
    std::exit(2);
  }
  return QString::fromUtf8(f.readAll());
}

// The grid's columns and the totals the screen reads after a search.
const char* const kGridFields[] = {"Número Ordem Compra", "Data",       "Assessor",
                                   "Pecuarista",          "Observação", "Quantidade a Receber",
                                   "Quantidade Recebida", "Sequencia",  "Situação"};

// Parses the three statements once before the loop, so an iteration measures execution and
// decoding alone.
void BM_ListSearchRaw(benchmark::State& state) {
  std::vector<QByteArray> sql;
  for (const char* s : kStatements) sql.push_back(zelta::db::parseNamedParams(resource(s)).text.toUtf8());
  // The two buffers back the pointers in values and must outlive the loop.
  const QByteArray linha = QByteArray::number(kLinha);
  const QByteArray dia = g_dia.toString("yyyy-MM-dd HH:mm:ss").toLatin1();
  // All three statements get this same pair, so each has to use the line as $1 and the day as $2.
  const char* values[] = {linha.constData(), dia.constData()};
  // PostgreSQL's type OIDs for numeric and timestamp without time zone.
  const Oid types[] = {1700, 1114};
  for (auto _ : state) {
    qint64 chars = 0;
    for (const auto& s : sql) {
      PGresult* r = PQexecParams(g_conn, s.constData(), 2, types, values, nullptr, nullptr, 0);
      if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "bench: %s\n", PQresultErrorMessage(r));
        std::exit(2);
      }
      const int cols = PQnfields(r);
      // Decodes all columns, while the dataset variant reads just the nine grid fields of the main
      // statement.
      for (int i = 0; i < PQntuples(r); ++i)
        for (int c = 0; c < cols; ++c) chars += QString::fromUtf8(PQgetvalue(r, i, c), PQgetlength(r, i, c)).size();
      PQclear(r);
    }
    benchmark::DoNotOptimize(chars);
  }
}

// Keeps three queries loaded across iterations; each search closes them, sets line and day, and
// opens them again.
void BM_ListSearchDataset(benchmark::State& state) {
  zelta::db::Database db;
  db.attach(g_conn);
  zelta::db::Query main(&db), aReceber(&db), recebidas(&db);
  main.loadSql(kStatements[0]);
  aReceber.loadSql(kStatements[1]);
  recebidas.loadSql(kStatements[2]);
  for (auto _ : state) {
    qint64 chars = 0;
    main.close();
    main.paramByName("ID_LINHA_PRODUCAO").setAsFloat(kLinha);
    main.paramByName("DATA_ABATE").setAsDateTime(g_dia);
    main.open();
    // Looks each field up by name for each cell, so a list of 50 orders costs 450 lookups, and
    // that cost is part of the measurement.
    for (main.first(); !main.eof(); main.next())
      for (const char* f : kGridFields) chars += main.fieldByName(QString::fromUtf8(f)).displayText().size();
    // There is no row loop: the totals are read from the row the query stands on after opening.
    for (zelta::db::Query* q : {&aReceber, &recebidas}) {
      q->close();
      q->paramByName("id_linha_producao").setAsFloat(kLinha);
      q->paramByName("data_abate").setAsDateTime(g_dia);
      q->open();
      for (int c = 0; c < q->fieldCount(); ++c) chars += q->field(c).displayText().size();
    }
    benchmark::DoNotOptimize(chars);
  }
  // Order count of the last search, shown beside the time so that a run on an empty day is
  // noticeable.
  state.counters["orders"] = main.recordCount();
}

BENCHMARK(BM_ListSearchRaw)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ListSearchDataset)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Executes the statement for real, because EXPLAIN ANALYZE does, with the same line and day as the
// benchmarks.
void printPlan() {
  const QString sql = zelta::db::parseNamedParams(resource(kStatements[0])).text;
  const QByteArray explain = ("EXPLAIN (ANALYZE, COSTS OFF, SUMMARY ON) " + sql).toUtf8();
  const QByteArray linha = QByteArray::number(kLinha);
  const QByteArray dia = g_dia.toString("yyyy-MM-dd HH:mm:ss").toLatin1();
  const char* values[] = {linha.constData(), dia.constData()};
  const Oid types[] = {1700, 1114};
  PGresult* r = PQexecParams(g_conn, explain.constData(), 2, types, values, nullptr, nullptr, 0);
  std::printf("Plan of the list's main statement (line %.0f, %s):\n", kLinha, qPrintable(g_dia.toString("dd/MM/yyyy")));
  for (int i = 0; i < PQntuples(r); ++i) std::printf("  %s\n", PQgetvalue(r, i, 0));
  PQclear(r);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  g_conn = bench::connect();
  PGresult* r = PQexec(g_conn, "SELECT count(*) FROM zelta_pec.ordem_compra_gado");
  // Prints "?" when the count returned no row, for example because the query failed.
  std::printf("orders in the database: %s\n", PQntuples(r) ? PQgetvalue(r, 0, 0) : "?");
  PQclear(r);
  // Tomorrow at midnight by the client's clock, so the result depends on the database holding
  // orders for the day after the run.
  g_dia = QDateTime(QDate::currentDate().addDays(1), QTime(0, 0));
  printPlan();
  // The suffix comes from MinTime(3.0) above and must change with it, or the pair is skipped.
  const int rc =
      bench::runAndReport(argc, argv, {{"BM_ListSearchDataset/min_time:3.000", "BM_ListSearchRaw/min_time:3.000", 1.15}});
  PQfinish(g_conn);
  return rc;
}
