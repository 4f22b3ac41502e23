// Many workstations on one server: simulated workstations, each a thread with a connection of its
// own through the module's dataset layer (statements prepared once per connection, a statement in
// a transaction under its savepoint), run the receiving module's own statements (its .sql
// resources) in a receiving clerk's cycle:
//   list search  - the day's orders of a line (the list's main statement);
//   detail open  - every statement of the detail's show step for one order;
//   receipt save - the order locked and re-read, the next numbers, the weighing and the receipt;
//   close        - the order locked and re-read, then the closing routine.
// Saves and closes are rolled back, so every cycle finds the same database and the orders stay
// open, but each one takes and holds the order's row lock as the screen does. Several stations
// share each order, so they really queue on those locks.
//
// Phases: one workstation alone (for reference); N workstations flat out, with the layer preparing
// its statements and with preparing switched off (the actions per second of the two compared);
// N at a plant's pace (a pause between actions), then more and more at that pace until the p95 of
// some action first passes the target (or, when N is already over it, fewer and fewer until it is
// met again). Prints p50/p95/p99 per action and phase, then its figures;
// exits 1 when a target is missed.
//   bench_workstations_load [stations=50] [seconds per phase=10] [pause ms=1000] [target ms=100]
//                           [stations at a plant's pace=200]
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
#include "platform/db/database.h"
#include "platform/db/sql_params.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Statement {
  QString text;
  QStringList names;
};

Statement load(const char* file) {
  QFile f(QStringLiteral(":/receiving/") + QString::fromLatin1(file));
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bench: %s not found\n", file);
    std::exit(2);
  }
  const auto parsed = zelta::db::parseNamedParams(QString::fromUtf8(f.readAll()));
  return {parsed.text, parsed.names};
}

// An order a workstation receives, with what its statements need.
struct Ordem {
  QByteArray id, linha, dataAbate, empresa, propriedade, proprietario;
};

enum Acao { Lista, Abertura, Gravacao, Fechamento, kAcoes };
const char* const kNomes[] = {"list search", "detail open", "receipt save", "close"};

const char* const kAbertura[] = {
    "recebimento_gado_detalhe_pesagem.sql",         "recebimento_gado_detalhe_parametro.sql",
    "recebimento_gado_detalhe_recebimento.sql",     "recebimento_gado_detalhe_nota_fiscal.sql",
    "recebimento_gado_detalhe_total_nota.sql",      "recebimento_gado_detalhe_total_recebimento.sql",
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
  Station(const Statements& s, bool preparing) : s_(s) {
    db_.attach(c_);
    db_.setPreparing(preparing);
    db_.exec(QStringLiteral("SET lock_timeout = '15s'"));
  }
  ~Station() {
    db_.close();
    PQfinish(c_);
  }

  void run(Acao a, const Ordem& o) {
    switch (a) {
      case Lista: exec(s_.lista, {{"id_linha_producao", o.linha}, {"data_abate", o.dataAbate}}); break;
      case Abertura:
        for (const Statement& st : s_.abertura)
          exec(st,
               {{"id_ordem_compra_gado", o.id},
                {"id_ordem_compra", o.id},
                {"id_pesagem_gado", "0"},
                {"codigo_empresa", o.empresa}});
        break;
      case Gravacao: {
        db_.startTransaction();
        exec(s_.estado, {{"id_ordem_compra_gado", o.id}});
        const zelta::db::ResultPtr r = db_.execute(QStringLiteral(
            "SELECT nextval('zelta_pec.sq_pesagem_gado') AS pesagem, nextval('zelta_pec.sq_recebimento_gado') AS recebimento"));
        const QByteArray pesagem = PQgetvalue(r.get(), 0, PQfnumber(r.get(), "pesagem"));
        const QByteArray recebimento = PQgetvalue(r.get(), 0, PQfnumber(r.get(), "recebimento"));
        exec(s_.pesagem,
             {{"id_pesagem_gado", pesagem},
              {"id_ordem_compra_gado", o.id},
              {"peso bruto", "31000"},
              {"peso líquido", "18500"},
              {"tara", "12500"},
              {"balanceiro", "balanceiro"},
              {"placa", "ABC1D23"},
              {"uf placa", "MT"},
              {"km rodado", "120"},
              {"motorista", "Motorista"}});
        exec(s_.recebimento,
             {{"número recebimento", recebimento},
              {"conferente", "conferente"},
              {"número ordem", o.id},
              {"código propriedade rural", o.propriedade},
              {"id_entidade_proprietario", o.proprietario},
              {"código pesagem gado", pesagem},
              {"meio_transporte", "CA"},
              {"pecuarista_principal", "0"},
              {"motorista", "Motorista"},
              {"km recebimento", "120"},
              {"km negociado", "0"},
              {"placa", "ABC1D23"},
              {"uf placa", "MT"}});
        db_.rollback();
        break;
      }
      case Fechamento:
        db_.startTransaction();
        exec(s_.trava, {{"id_ordem_compra_gado", o.id}});
        exec(s_.fechar, {{"id_ordem_compra_gado", o.id}, {"operacao", "F"}});
        db_.rollback();
        break;
      default: break;
    }
  }

private:
  // Binds the values by name (case-insensitive; unnamed ones null) and reads every value.
  void exec(const Statement& st, std::initializer_list<std::pair<const char*, QByteArray>> valores) {
    std::vector<zelta::db::BoundValue> bound(static_cast<size_t>(st.names.size()));
    for (int i = 0; i < st.names.size(); ++i)
      for (const auto& [n, v] : valores)
        if (st.names[i].compare(QString::fromUtf8(n), Qt::CaseInsensitive) == 0) bound[static_cast<size_t>(i)] = {v, false, 0};
    zelta::db::ResultPtr r;
    try {
      r = db_.execute(st.text, bound);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench: %s\nin: %.200s\n", e.what(), qPrintable(st.text));
      std::exit(2);
    }
    qint64 chars = 0;
    for (int row = 0; row < PQntuples(r.get()); ++row)
      for (int c = 0; c < PQnfields(r.get()); ++c) chars += PQgetlength(r.get(), row, c);
    benchmark::DoNotOptimize(chars);
  }

  const Statements& s_;
  PGconn* c_ = bench::connect();
  zelta::db::Database db_;
};

struct Figures {
  std::vector<double> ms[kAcoes];
  double seconds = 0;
  size_t actions() const {
    size_t n = 0;
    for (const auto& v : ms) n += v.size();
    return n;
  }
};

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

double worstP95(const Figures& f) {
  double worst = 0;
  for (const auto& v : f.ms) worst = std::max(worst, percentile(v, 0.95));
  return worst;
}

// Runs `stations` workstations for `seconds`, each pausing `pauseMs` (randomly 0.5x..1.5x) after
// every action; about five workstations share each order (more when there are fewer orders).
Figures phase(const Statements& s, const std::vector<Ordem>& ordens, int stations, double seconds, int pauseMs,
              bool preparing = true) {
  Figures total;
  total.seconds = seconds;
  std::mutex m;
  std::atomic<bool> go{false};
  std::atomic<int> prontas{0};
  std::vector<std::thread> threads;
  std::vector<std::unique_ptr<Station>> conns;
  for (int i = 0; i < stations; ++i) conns.push_back(std::make_unique<Station>(s, preparing));
  for (int i = 0; i < stations; ++i)
    threads.emplace_back([&, i] {
      Figures mine;
      std::mt19937 rng(static_cast<unsigned>(i) + 1);
      std::uniform_int_distribution<int> pausa(pauseMs / 2, pauseMs + pauseMs / 2);
      const size_t usadas = std::clamp<size_t>(static_cast<size_t>(stations) / 5, 1, ordens.size());
      const Ordem& o = ordens[static_cast<size_t>(i) % usadas];
      // A new connection's first statements load the catalog (and prepare): not the steady state.
      for (Acao a : {Lista, Abertura, Gravacao, Fechamento}) conns[static_cast<size_t>(i)]->run(a, o);
      ++prontas;
      while (!go) std::this_thread::yield();
      const auto fim = Clock::now() + std::chrono::duration<double>(seconds);
      // Clerks do not press their buttons in step: each starts somewhere within one pause.
      if (pauseMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, pauseMs)(rng)));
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

void print(const std::string& titulo, const Figures& f) {
  std::printf("%s\n  %-13s %8s %9s %9s %9s %9s\n", titulo.c_str(), "action", "count", "p50 ms", "p95 ms", "p99 ms", "per s");
  for (int a = 0; a < kAcoes; ++a)
    std::printf("  %-13s %8zu %9.2f %9.2f %9.2f %9.1f\n", kNomes[a], f.ms[a].size(), percentile(f.ms[a], 0.50),
                percentile(f.ms[a], 0.95), percentile(f.ms[a], 0.99), static_cast<double>(f.ms[a].size()) / f.seconds);
  std::fflush(stdout);
}

// Open orders with trucks received (a close needs one) and no receipt closed yet, those with the
// most receipts first, whatever their day: the generator makes them around the day it ran.
std::vector<Ordem> ordensAbertas(int wanted) {
  PGconn* c = bench::connect();
  // The generator and the demo write their ids themselves: new numbers start above them.
  bench::exec(
      c,
      "SELECT setval('zelta_pec.sq_pesagem_gado', greatest((SELECT max(id_pesagem_gado) FROM zelta_pec.pesagem_gado), 1)::bigint),"
      "       setval('zelta_pec.sq_recebimento_gado', greatest((SELECT max(id_recebimento_gado) FROM zelta_pec.recebimento_gado), 1)::bigint)");
  const std::string sql =
      "SELECT o.id_ordem_compra_gado AS id, o.id_linha_producao AS linha, o.data_abate, o.codigo_empresa,"
      "       o.id_propriedade_rural, o.id_entidade_proprietario"
      "  FROM zelta_pec.ordem_compra_gado o"
      " WHERE o.situacao IN ('AP', 'FE') AND o.id_propriedade_rural IS NOT NULL AND o.data_abate IS NOT NULL"
      "   AND EXISTS (SELECT 1 FROM zelta_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado)"
      "   AND NOT EXISTS (SELECT 1 FROM zelta_pec.recebimento_gado r"
      "                    WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado AND r.data_fechamento IS NOT NULL)"
      " ORDER BY (SELECT count(*) FROM zelta_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado) DESC,"
      "          o.id_ordem_compra_gado"
      " LIMIT " +
      std::to_string(wanted);
  PGresult* r = PQexec(c, sql.c_str());
  const auto col = [r](int row, const char* name) { return QByteArray(PQgetvalue(r, row, PQfnumber(r, name))); };
  std::vector<Ordem> ordens;
  for (int i = 0; i < PQntuples(r); ++i)
    ordens.push_back({col(i, "id"), col(i, "linha"), col(i, "data_abate"), col(i, "codigo_empresa"),
                      col(i, "id_propriedade_rural"), col(i, "id_entidade_proprietario")});
  PQclear(r);
  PQfinish(c);
  return ordens;
}

bool figure(const std::string& nome, double valor, const char* unidade, const std::string& alvo, bool ok) {
  std::printf("figure %s = %.2f%s (target %s) %s\n", nome.c_str(), valor, unidade, alvo.c_str(), ok ? "ok" : "MISSED");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int stations = argc > 1 ? std::atoi(argv[1]) : 50;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
  const int pauseMs = argc > 3 ? std::atoi(argv[3]) : 1000;
  const double targetMs = argc > 4 ? std::atof(argv[4]) : 100;
  const int plantStations = argc > 5 ? std::atoi(argv[5]) : 200;

  const std::vector<Ordem> ordens = ordensAbertas(800 / 5);
  if (ordens.empty()) {
    std::fprintf(stderr, "bench: no open order with trucks received; regenerate the plant (drop zelta_bench)\n");
    return 2;
  }
  std::printf("%d workstations (%d at a plant's pace), %zu open orders found, %.0f s per phase, pause %d ms\n", stations,
              plantStations, ordens.size(), seconds, pauseMs);

  const Statements s;
  print("one workstation alone", phase(s, ordens, 1, seconds, 0));
  const Figures flat = phase(s, ordens, stations, seconds, 0);
  print(std::to_string(stations) + " workstations flat out", flat);
  const Figures flatUnprepared = phase(s, ordens, stations, seconds, 0, false);
  print(std::to_string(stations) + " workstations flat out, preparing switched off", flatUnprepared);
  const Figures paced = phase(s, ordens, plantStations, seconds, pauseMs);
  print(std::to_string(plantStations) + " workstations at a plant's pace", paced);

  // More workstations at the plant's pace until the p95 of some action passes the target.
  int firstOver = 0;
  int step = plantStations;
  for (double worst = worstP95(paced); worst <= targetMs && step < 800;) {
    step += step < 400 ? 100 : 200;
    const Figures more = phase(s, ordens, step, seconds, pauseMs);
    print(std::to_string(step) + " workstations at a plant's pace", more);
    worst = worstP95(more);
    if (worst > targetMs) firstOver = step;
  }
  // Already over at the plant's number: fewer and fewer, in steps of 25, until the p95s are met
  // again; the figure is the smallest number found over.
  if (worstP95(paced) > targetMs) {
    firstOver = plantStations;
    for (int fewer = plantStations - 25; fewer > 0; fewer -= 25) {
      const Figures less = phase(s, ordens, fewer, seconds, pauseMs);
      print(std::to_string(fewer) + " workstations at a plant's pace", less);
      if (worstP95(less) <= targetMs) break;
      firstOver = fewer;
    }
  }

  bool ok = true;
  const std::string under = "< " + std::to_string(static_cast<int>(targetMs)) + " ms";
  for (int a = 0; a < kAcoes; ++a)
    ok &= figure(std::to_string(stations) + " flat out p95 " + kNomes[a], percentile(flat.ms[a], 0.95), " ms", under,
                 percentile(flat.ms[a], 0.95) < targetMs);
  const double gain = static_cast<double>(flat.actions()) / std::max<size_t>(1, flatUnprepared.actions());
  ok &= figure(std::to_string(stations) + " flat out actions/s prepared vs not", gain, "x", ">= 1.50x", gain >= 1.5);
  for (int a = 0; a < kAcoes; ++a)
    ok &= figure(std::to_string(plantStations) + " at plant pace p95 " + kNomes[a], percentile(paced.ms[a], 0.95), " ms", under,
                 percentile(paced.ms[a], 0.95) < targetMs);
  if (firstOver)
    std::printf("figure workstations at plant pace when some p95 first passes %.0f ms = %d (target > %d) %s\n", targetMs,
                firstOver, plantStations, firstOver > plantStations ? "ok" : "MISSED");
  else
    std::printf("figure workstations at plant pace when some p95 first passes %.0f ms = beyond %d (target > %d) ok\n", targetMs,
                step, plantStations);
  return ok ? 0 : 1;
}
