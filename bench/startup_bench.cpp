// The module's start-up as the host lives it, on a plant-sized database: from the host's call of
// the module (DBSync, then Ex_F_RecebimentoGado non-modal) to the receiving list drawn with its
// rows, against raw libpq running the list's own statements (its production lines, the orders of
// the chosen line for tomorrow and the two totals) in the same run. Target: under 500 ms.
#include <cstdio>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QPixmap>

#include "bench_support.h"
#include "host/entry_points.h"
#include "platform/db/sql_params.h"
#include "receiving/u_recebimento_gado.h"

namespace {

PGconn* g_host = nullptr;

QByteArray statement(const char* path) {
  QFile f(QString::fromLatin1(path));
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bench: %s not found\n", path);
    std::exit(2);
  }
  return zelta::db::parseNamedParams(QString::fromUtf8(f.readAll())).text.toUtf8();
}

// What the host writes before it calls the module (not part of the module's start-up).
void writeSessionRows() {
  bench::exec(g_host,
              "INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES "
              "('*BDE*LANGUAGE', '1', 1), ('*BDE*DEFAULT COMPANY', '1', 2), ('*BDE*MAX ROWS', '-1', 3)");
}

qint64 readAll(PGresult* r) {
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "bench: %s\n", PQresultErrorMessage(r));
    std::exit(2);
  }
  qint64 chars = 0;
  for (int i = 0; i < PQntuples(r); ++i)
    for (int c = 0; c < PQnfields(r); ++c) chars += QString::fromUtf8(PQgetvalue(r, i, c), PQgetlength(r, i, c)).size();
  return chars;
}

void BM_StartupRaw(benchmark::State& state) {
  const QByteArray linhas = statement(":/receiving/recebimento_gado_empresa.sql");
  const QByteArray lista[] = {statement(":/receiving/recebimento_gado_main.sql"),
                              statement(":/receiving/recebimento_gado_total_a_receber.sql"),
                              statement(":/receiving/recebimento_gado_total_recebidas.sql")};
  const QByteArray dia = QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)).toString("yyyy-MM-dd HH:mm:ss").toLatin1();
  const Oid types[] = {1700, 1114};
  for (auto _ : state) {
    PGresult* r = PQexec(g_host, linhas.constData());
    qint64 chars = readAll(r);
    const QByteArray linha = PQntuples(r) ? QByteArray(PQgetvalue(r, 0, PQfnumber(r, "id_linha_producao"))) : QByteArray("0");
    PQclear(r);
    const char* values[] = {linha.constData(), dia.constData()};
    for (const auto& s : lista) {
      r = PQexecParams(g_host, s.constData(), 2, types, values, nullptr, nullptr, 0);
      chars += readAll(r);
      PQclear(r);
    }
    benchmark::DoNotOptimize(chars);
  }
}

void BM_StartupModule(benchmark::State& state) {
  int orders = 0;
  for (auto _ : state) {
    state.PauseTiming();
    writeSessionRows();
    state.ResumeTiming();
    zelta::host::dbSync(nullptr, g_host, nullptr);
    zelta::host::openReceivingList(nullptr, false);
    auto* list = zelta::receiving::F_RecebimentoGado;
    if (!list) {
      std::fprintf(stderr, "bench: the receiving list did not open\n");
      std::exit(2);
    }
    QApplication::processEvents();
    const QPixmap drawn = list->grab();  // painted, grid rows and totals included
    benchmark::DoNotOptimize(drawn.cacheKey());
    orders = list->MainTable.recordCount();
    state.PauseTiming();
    zelta::host::libExit();
    state.ResumeTiming();
  }
  state.counters["orders"] = orders;
}

BENCHMARK(BM_StartupRaw)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupModule)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform says on every window that it cannot resize to hints: noise here.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
    if (!m.contains(QLatin1String("propagateSizeHints"))) std::fprintf(stderr, "%s\n", qPrintable(m));
  });
  QApplication app(argc, argv);
  g_host = bench::connect();
  // The host's own session set-up, as the suite's host does before the module is called.
  bench::exec(g_host, "SET ROLE zelta_user");
  bench::exec(g_host, "SELECT zelta.set_nls_parameters()");
  bench::exec(g_host, "SELECT zelta.pkg_zelta__set_empresa(1)");
  const int rc = bench::runAndReport(argc, argv, {{"BM_StartupModule/iterations:20", "BM_StartupRaw/iterations:20", 4.0}},
                                     {{"BM_StartupModule/iterations:20", 0.5}});
  PQfinish(g_host);
  return rc;
}
