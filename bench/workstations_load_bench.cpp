// Many workstations on one server: simulated workstations, each a thread with its own connection,
// run the receiving module's own statements (its .sql resources) in a receiving clerk's cycle:
//   list search  - the day's orders of a line (the list's main statement);
//   detail open  - every statement of the detail's show step for one order;
//   receipt save - the order locked and re-read, the next numbers, the weighing and the receipt;
//   close        - the order locked and re-read, then the closing routine.
// Saves and closes are rolled back, so every cycle finds the same database and the orders stay
// open, but each one takes and holds the order's row lock as the screen does. Several stations
// share each order, so they really queue on those locks.
//
// Phases: one workstation alone (the baseline), then N workstations at a plant's pace (a pause
// between actions) and N flat out. Prints p50/p95/p99 per action and phase; exits 1 when the p95
// of an action at a plant's pace exceeds the target.
//   bench_workstations_load [stations=50] [seconds per phase=10] [pause ms=1000] [target ms=100]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <QCoreApplication>
#include <QFile>

#include "bench_support.h"
#include "platform/db/sql_params.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Statement {
  QByteArray text;
  QStringList names;
};

Statement load(const char* file) {
  QFile f(QStringLiteral(":/receiving/") + QString::fromLatin1(file));
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bench: %s not found\n", file);
    std::exit(2);
  }
  const auto parsed = zelta::db::parseNamedParams(QString::fromUtf8(f.readAll()));
  return {parsed.text.toUtf8(), parsed.names};
}

// An order a workstation receives, with what its statements need.
struct Ordem {
  QByteArray id, linha, dataAbate, empresa, propriedade, proprietario;
};

enum Acao { Lista, Abertura, Gravacao, Fechamento, kAcoes };
const char* const kNomes[] = {"list search", "detail open", "receipt save", "close"};

const char* const kAbertura[] = {
    "recebimento_gado_detalhe_pesagem.sql",      "recebimento_gado_detalhe_parametro.sql",
    "recebimento_gado_detalhe_recebimento.sql",  "recebimento_gado_detalhe_nota_fiscal.sql",
    "recebimento_gado_detalhe_total_nota.sql",   "recebimento_gado_detalhe_total_recebimento.sql",
    "recebimento_gado_detalhe_consulta_acerto.sql", "recebimento_gado_detalhe_existe_escala_abate.sql",
};

struct Statements {
  Statement lista = load("recebimento_gado_main.sql");
  std::vector<Statement> abertura;
  Statement estado = load("recebimento_gado_detalhe_estado_ordem.sql");
  Statement pesagem = load("recebimento_gado_detalhe_pesagem_insert.sql");
  Statement recebimento = load("recebimento_gado_detalhe_recebimento_insert.sql");
  Statement trava = load("recebimento_gado_detalhe_fechamento_trava.sql");
  Statement fechar = load("recebimento_gado_detalhe_fechar_reabrir.sql");
  Statements() {
    for (const char* f : kAbertura) abertura.push_back(load(f));
  }
};

class Station {
public:
  Station(const Statements& s) : s_(s), c_(bench::connect()) { bench::exec(c_, "SET lock_timeout = '15s'"); }
  ~Station() { PQfinish(c_); }

  void run(Acao a, const Ordem& o) {
    switch (a) {
      case Lista:
        exec(s_.lista, {{"id_linha_producao", o.linha}, {"data_abate", o.dataAbate}});
        break;
      case Abertura:
        for (const Statement& st : s_.abertura)
          exec(st, {{"id_ordem_compra_gado", o.id}, {"id_ordem_compra", o.id}, {"id_pesagem_gado", "0"}, {"codigo_empresa", o.empresa}});
        break;
      case Gravacao: {
        bench::exec(c_, "BEGIN");
        exec(s_.estado, {{"id_ordem_compra_gado", o.id}});
        PGresult* r = PQexec(c_, "SELECT nextval('zelta_pec.sq_pesagem_gado'), nextval('zelta_pec.sq_recebimento_gado')");
        const QByteArray pesagem = PQgetvalue(r, 0, 0), recebimento = PQgetvalue(r, 0, 1);
        PQclear(r);
        exec(s_.pesagem, {{"id_pesagem_gado", pesagem}, {"id_ordem_compra_gado", o.id}, {"peso bruto", "31000"},
                          {"peso líquido", "18500"}, {"tara", "12500"}, {"balanceiro", "balanceiro"}, {"placa", "ABC1D23"},
                          {"uf placa", "MT"}, {"km rodado", "120"}, {"motorista", "Motorista"}});
        exec(s_.recebimento, {{"número recebimento", recebimento}, {"conferente", "conferente"}, {"número ordem", o.id},
                              {"código propriedade rural", o.propriedade}, {"id_entidade_proprietario", o.proprietario},
                              {"código pesagem gado", pesagem}, {"meio_transporte", "CA"}, {"pecuarista_principal", "0"},
                              {"motorista", "Motorista"}, {"km recebimento", "120"}, {"km negociado", "0"},
                              {"placa", "ABC1D23"}, {"uf placa", "MT"}});
        bench::exec(c_, "ROLLBACK");
        break;
      }
      case Fechamento:
        bench::exec(c_, "BEGIN");
        exec(s_.trava, {{"id_ordem_compra_gado", o.id}});
        exec(s_.fechar, {{"id_ordem_compra_gado", o.id}, {"operacao", "F"}});
        bench::exec(c_, "ROLLBACK");
        break;
      default:
        break;
    }
  }

private:
  // Binds the values by name (case-insensitive; unnamed ones null) and reads every value.
  void exec(const Statement& st, std::initializer_list<std::pair<const char*, QByteArray>> valores) {
    std::vector<QByteArray> guardados(st.names.size());
    std::vector<const char*> ptrs(st.names.size(), nullptr);
    for (int i = 0; i < st.names.size(); ++i)
      for (const auto& [n, v] : valores)
        if (st.names[i].compare(QString::fromUtf8(n), Qt::CaseInsensitive) == 0) {
          guardados[i] = v;
          ptrs[i] = guardados[i].constData();
        }
    PGresult* r = PQexecParams(c_, st.text.constData(), static_cast<int>(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0);
    const auto status = PQresultStatus(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      std::fprintf(stderr, "bench: %s\nin: %.200s\n", PQresultErrorMessage(r), st.text.constData());
      std::exit(2);
    }
    qint64 chars = 0;
    for (int row = 0; row < PQntuples(r); ++row)
      for (int c = 0; c < PQnfields(r); ++c) chars += PQgetlength(r, row, c);
    benchmark::DoNotOptimize(chars);
    PQclear(r);
  }

  const Statements& s_;
  PGconn* c_;
};

struct Figures {
  std::vector<double> ms[kAcoes];
};

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// Runs `stations` workstations for `seconds`, each pausing `pauseMs` (randomly 0.5x..1.5x) after
// every action; workstation i works on order i % orders.
Figures phase(const Statements& s, const std::vector<Ordem>& ordens, int stations, double seconds, int pauseMs) {
  Figures total;
  std::mutex m;
  std::atomic<bool> go{false};
  std::atomic<int> prontas{0};
  std::vector<std::thread> threads;
  std::vector<std::unique_ptr<Station>> conns;
  for (int i = 0; i < stations; ++i) conns.push_back(std::make_unique<Station>(s));
  for (int i = 0; i < stations; ++i)
    threads.emplace_back([&, i] {
      Figures mine;
      std::mt19937 rng(static_cast<unsigned>(i) + 1);
      std::uniform_int_distribution<int> pausa(pauseMs / 2, pauseMs + pauseMs / 2);
      const Ordem& o = ordens[static_cast<size_t>(i) % ordens.size()];
      // A new connection's first statements load the catalog and plan: not the steady state.
      for (Acao a : {Lista, Abertura, Gravacao, Fechamento}) conns[static_cast<size_t>(i)]->run(a, o);
      ++prontas;
      while (!go) std::this_thread::yield();
      const auto fim = Clock::now() + std::chrono::duration<double>(seconds);
      // Clerks do not press their buttons in step: each starts somewhere within one pause.
      if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, pauseMs)(rng)));
      // The clerk's day: search, open, several trucks saved, now and then a close.
      const Acao ciclo[] = {Lista, Abertura, Gravacao, Gravacao, Gravacao, Fechamento};
      for (int k = i % 6; Clock::now() < fim; k = (k + 1) % 6) {
        const auto t0 = Clock::now();
        conns[static_cast<size_t>(i)]->run(ciclo[k], o);
        mine.ms[ciclo[k]].push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pausa(rng)));
      }
      std::lock_guard<std::mutex> lock(m);
      for (int a = 0; a < kAcoes; ++a) total.ms[a].insert(total.ms[a].end(), mine.ms[a].begin(), mine.ms[a].end());
    });
  while (prontas < stations) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  go = true;
  for (auto& t : threads) t.join();
  return total;
}

void print(const char* titulo, const Figures& f, double seconds) {
  std::printf("%s\n  %-13s %8s %9s %9s %9s %9s\n", titulo, "action", "count", "p50 ms", "p95 ms", "p99 ms", "per s");
  for (int a = 0; a < kAcoes; ++a)
    std::printf("  %-13s %8zu %9.2f %9.2f %9.2f %9.1f\n", kNomes[a], f.ms[a].size(), percentile(f.ms[a], 0.50),
                percentile(f.ms[a], 0.95), percentile(f.ms[a], 0.99), static_cast<double>(f.ms[a].size()) / seconds);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int stations = argc > 1 ? std::atoi(argv[1]) : 50;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
  const int pauseMs = argc > 3 ? std::atoi(argv[3]) : 1000;
  const double targetMs = argc > 4 ? std::atof(argv[4]) : 100;

  PGconn* c = bench::connect();
  // The generator and the demo write their ids themselves: new numbers start above them.
  bench::exec(c, "SELECT setval('zelta_pec.sq_pesagem_gado', greatest((SELECT max(id_pesagem_gado) FROM zelta_pec.pesagem_gado), 1)::bigint),"
                 "       setval('zelta_pec.sq_recebimento_gado', greatest((SELECT max(id_recebimento_gado) FROM zelta_pec.recebimento_gado), 1)::bigint)");
  // Open orders with trucks received (a close needs one), those with the most receipts first;
  // about five workstations share each order (more when the database has fewer such orders).
  const int wanted = std::max(1, stations / 5);
  const std::string sql =
      "SELECT o.id_ordem_compra_gado, o.id_linha_producao, o.data_abate, o.codigo_empresa,"
      "       o.id_propriedade_rural, o.id_entidade_proprietario"
      "  FROM zelta_pec.ordem_compra_gado o"
      " WHERE o.situacao IN ('AP', 'FE') AND o.id_propriedade_rural IS NOT NULL AND o.data_abate IS NOT NULL"
      "   AND EXISTS (SELECT 1 FROM zelta_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado)"
      "   AND NOT EXISTS (SELECT 1 FROM zelta_pec.recebimento_gado r"
      "                    WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado AND r.data_fechamento IS NOT NULL)"
      " ORDER BY (SELECT count(*) FROM zelta_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado) DESC,"
      "          o.id_ordem_compra_gado"
      " LIMIT " + std::to_string(wanted);
  PGresult* r = PQexec(c, sql.c_str());
  std::vector<Ordem> ordens;
  for (int i = 0; i < PQntuples(r); ++i)
    ordens.push_back({PQgetvalue(r, i, 0), PQgetvalue(r, i, 1), PQgetvalue(r, i, 2), PQgetvalue(r, i, 3), PQgetvalue(r, i, 4),
                      PQgetvalue(r, i, 5)});
  PQclear(r);
  PQfinish(c);
  if (ordens.empty()) {
    std::fprintf(stderr, "bench: no open order to receive\n");
    return 2;
  }
  std::printf("%d workstations over %zu orders, %.0f s per phase, pause %d ms\n", stations, ordens.size(), seconds, pauseMs);

  const Statements s;
  const Figures solo = phase(s, ordens, 1, seconds, 0);
  print("one workstation alone", solo, seconds);
  const Figures paced = phase(s, ordens, stations, seconds, pauseMs);
  print("workstations at a plant's pace", paced, seconds);
  const Figures flat = phase(s, ordens, stations, seconds, 0);
  print("workstations flat out", flat, seconds);

  int rc = 0;
  for (int a = 0; a < kAcoes; ++a) {
    const double p95 = percentile(paced.ms[a], 0.95), base = percentile(solo.ms[a], 0.95);
    const bool ok = p95 <= targetMs;
    std::printf("%-13s p95 %.2f ms at a plant's pace (%.1fx alone), target < %.0f ms%s\n", kNomes[a], p95,
                base > 0 ? p95 / base : 0.0, targetMs, ok ? "" : "  MISSED");
    if (!ok) rc = 1;
  }
  return rc;
}
