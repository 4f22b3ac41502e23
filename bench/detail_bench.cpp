// The receiving detail on a plant-sized database: opening an order (every statement of the
// screen's show step) and saving one truck's receipt (the order re-read under its lock, the
// checks, the next numbers, the truck weighing and the receipt), through the dataset layer as the
// screen runs them, against raw libpq running the same statements in the same run. The save runs
// in a transaction that is rolled back, so every iteration saves the same receipt. Prints the
// plan of each statement of the show step that reads the receipts, weighings or invoices.
#include <cstdio>

#include <QApplication>
#include <QDate>
#include <QFile>

#include "bench_support.h"
#include "platform/db/query.h"
#include "platform/db/sql_params.h"
#include "platform/db/update_sql.h"

namespace {

PGconn* g_conn = nullptr;
// Stays 0 until main picks an order. The step lists copy it when they are built, so nothing may
// build them before that.
double g_ordem = 0;
const double kPecuarista = 19720, kPropriedade = 2817;  // a farm and its owner of the plant

// Returns the whole text of a file compiled into the program's Qt resources. A missing one ends
// the run with status 2, since a benchmark without its statement would measure nothing.
QString resource(const QString& name) {
  QFile f(QStringLiteral(":/receiving/") + name);
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bench: %s not found\n", qPrintable(name));
    std::exit(2);
  }
  return QString::fromUtf8(f.readAll());
}

// One statement of the show step with its parameters (by name) and how many times it runs.
struct Passo {
  // File name without the ":/receiving/" prefix, which both runners add themselves.
  const char* arquivo;
  // Has to cover each parameter name the statement uses. raw() matches names without regard to
  // case; values are whole numbers, as raw() formats them with no decimals.
  std::vector<std::pair<const char*, double>> params;
  // Both runners repeat the execution this many times within one iteration, so a statement with 5
  // here weighs five times in the total. printPlans ignores it and explains the statement once.
  int vezes;
};

// Builds a new list on each call so that it picks up the current g_ordem. The raw and the dataset
// benchmark both take their steps from here, which keeps the two sides comparable.
std::vector<Passo> passosAbertura() {
  const double o = g_ordem;
  return {
      {"recebimento_gado_detalhe_pesagem.sql", {{"ID_ORDEM_COMPRA_GADO", o}, {"ID_PESAGEM_GADO", 0}}, 1},
      {"recebimento_gado_detalhe_parametro.sql", {{"codigo_empresa", 1}}, 1},
      {"recebimento_gado_detalhe_recebimento.sql", {{"ID_ORDEM_COMPRA", o}}, 1},
      {"recebimento_gado_detalhe_nota_fiscal.sql", {{"ID_ORDEM_COMPRA_GADO", o}}, 1},
      {"recebimento_gado_detalhe_total_nota.sql", {{"ID_ORDEM_COMPRA_GADO", o}}, 1},
      {"recebimento_gado_detalhe_total_recebimento.sql", {{"ID_ORDEM_COMPRA_GADO", o}}, 1},
      {"recebimento_gado_detalhe_consulta_acerto.sql", {{"id_ordem_compra_gado", o}}, 1},
      // The closed-lot question is asked by the closing state and by the show step, per button.
      {"recebimento_gado_detalhe_existe_escala_abate.sql", {{"id_ordem_compra_gado", o}}, 5},
  };
}

// The checks a save makes before it writes, run inside the save's transaction by both variants.
// The weighing id is taken as twice the order number, so order 1500 asks for weighing 3000.
std::vector<Passo> passosGravacao() {
  const double o = g_ordem;
  return {
      {"recebimento_gado_detalhe_estado_ordem.sql", {{"id_ordem_compra_gado", o}}, 1},
      {"recebimento_gado_detalhe_propriedade_pecuarista.sql",
       {{"codigo_pecuarista", kPecuarista}, {"id_propriedade_rural", kPropriedade}},
       1},
      {"recebimento_gado_detalhe_cidade_propriedade.sql", {{"id_propriedade_rural", kPropriedade}}, 1},
      {"recebimento_gado_detalhe_tempo_viagem.sql", {{"id_pesagem_gado", o * 2}}, 1},
      {"recebimento_gado_detalhe_motorista.sql", {{"codigo_funcionario", 1}}, 1},
      {"recebimento_gado_detalhe_ultima_conferencia.sql", {{"id_ordem_compra_gado", o}}, 1},
  };
}

// Raw: the same text with $n parameters, values as numeric text, every value read as a QString.
qint64 raw(const Passo& p) {
  // Loading and parsing happen on each call and so count in the measured time, just as dataset()
  // loads its query on each call.
  const zelta::db::ParsedSql parsed = zelta::db::parseNamedParams(resource(QString::fromLatin1(p.arquivo)));
  const QByteArray sql = parsed.text.toUtf8();
  // Filled in the order of parsed.names, which is the order of $1, $2 and so on. A name with no
  // entry in params adds nothing here and would shift the later values, so the lists must be
  // complete.
  std::vector<QByteArray> texts;
  for (const QString& n : parsed.names)
    for (const auto& [name, v] : p.params)
      if (n.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) texts.push_back(QByteArray::number(v, 'f', 0));
  std::vector<const char*> values;
  // 1700 is PostgreSQL's type OID for numeric. Naming it spares the server from inferring a type
  // for each parameter.
  std::vector<Oid> types(texts.size(), 1700);
  // These pointers refer to the buffers owned by texts, so they are taken after texts has its
  // final size and texts must live until the last execution.
  for (const auto& t : texts) values.push_back(t.constData());
  qint64 chars = 0;
  for (int i = 0; i < p.vezes; ++i) {
    PGresult* r =
        PQexecParams(g_conn, sql.constData(), static_cast<int>(values.size()), types.data(), values.data(), nullptr, nullptr, 0);
    // A failed statement returns at once and would look fast, so the run stops instead of timing
    // it.
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
      std::fprintf(stderr, "bench: %s: %s\n", p.arquivo, PQresultErrorMessage(r));
      std::exit(2);
    }
    // Each value is decoded to a QString and its length summed, to match the displayText() calls
    // in dataset(). A NULL has length 0 and adds nothing.
    for (int row = 0; row < PQntuples(r); ++row)
      for (int c = 0; c < PQnfields(r); ++c) chars += QString::fromUtf8(PQgetvalue(r, row, c), PQgetlength(r, row, c)).size();
    PQclear(r);
  }
  return chars;
}

// Does the work of raw() through Query: the SQL is loaded once per call, then the query is closed,
// given its parameters and opened again for each repetition. The database object must already be
// attached to g_conn.
qint64 dataset(zelta::db::Database& db, const Passo& p) {
  zelta::db::Query q(&db);
  q.loadSql(QStringLiteral(":/receiving/") + QString::fromLatin1(p.arquivo));
  qint64 chars = 0;
  for (int i = 0; i < p.vezes; ++i) {
    q.close();
    for (const auto& [name, v] : p.params) q.paramByName(QString::fromLatin1(name)).setAsFloat(v);
    q.open();
    for (q.first(); !q.eof(); q.next())
      for (int c = 0; c < q.fieldCount(); ++c) chars += q.field(c).displayText().size();
  }
  return chars;
}

// Ends the program on an SQL error, so BEGIN and ROLLBACK cannot fail unnoticed.
void exec(const char* sql) { bench::exec(g_conn, sql); }

// The two inserts of a save, with the values the screen gives a new receipt.
const char* const kInsertPesagem =
    "INSERT INTO ZELTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO, PESO_BRUTO, PESO_LIQUIDO, TARA, BALANCEIRO,"
    " QUANTIDADE_BOVINO, DATA_PESO_BRUTO, DATA_TARA, PLACA_CAMINHAO, UF_PLACA, KM_RODADO, MOTORISTA, DATA_EMBARQUE,"
    " DATA_CHEGADA, OBSERVACAO) VALUES ($1, $2, 31000, 18500, 12500, 'balanceiro', NULL, NULL, NULL, 'ABC1D23', 'MT', 120,"
    " 'Motorista', NULL, LOCALTIMESTAMP(0), NULL)";

// One iteration is one complete opening of the detail: the eight steps with their repetitions, 12
// executions in all (seven single ones plus five).
void BM_DetailOpenRaw(benchmark::State& state) {
  for (auto _ : state) {
    qint64 chars = 0;
    for (const Passo& p : passosAbertura()) chars += raw(p);
    benchmark::DoNotOptimize(chars);
  }
}

// Attaches to the shared connection outside the loop, so neither variant pays for connecting.
void BM_DetailOpenDataset(benchmark::State& state) {
  zelta::db::Database db;
  db.attach(g_conn);
  for (auto _ : state) {
    qint64 chars = 0;
    for (const Passo& p : passosAbertura()) chars += dataset(db, p);
    benchmark::DoNotOptimize(chars);
  }
}

// One iteration is a whole save: begin, checks, two new numbers, weighing, receipt, rollback. The
// receipt's insert text is parsed before the loop, while the checks are loaded and parsed inside
// it by raw().
void BM_ReceiptSaveRaw(benchmark::State& state) {
  const QByteArray insertRecebimento =
      zelta::db::parseNamedParams(resource("recebimento_gado_detalhe_recebimento_insert.sql")).text.toUtf8();
  for (auto _ : state) {
    exec("BEGIN");
    qint64 chars = 0;
    for (const Passo& p : passosGravacao()) chars += raw(p);
    // Sequences are not rolled back in PostgreSQL, so each iteration draws fresh numbers: 501 now,
    // 502 next time, even though no row stays behind.
    PGresult* r =
        PQexec(g_conn,
               "SELECT nextval('zelta_pec.sq_pesagem_gado') AS pesagem, nextval('zelta_pec.sq_recebimento_gado') AS recebimento");
    // QByteArray copies the text, which has to happen before PQclear frees the result it points
    // into.
    const QByteArray pesagem = PQgetvalue(r, 0, PQfnumber(r, "pesagem")),
                     recebimento = PQgetvalue(r, 0, PQfnumber(r, "recebimento"));
    PQclear(r);
    // Format 'f' with 0 decimals writes plain digits; the default format could turn a large id
    // into exponent notation.
    const QByteArray ordem = QByteArray::number(g_ordem, 'f', 0);
    const char* vp[] = {pesagem.constData(), ordem.constData()};
    // With no type array the server infers each type from the column the value goes into.
    r = PQexecParams(g_conn, kInsertPesagem, 2, nullptr, vp, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) std::fprintf(stderr, "bench: %s\n", PQresultErrorMessage(r));
    PQclear(r);
    const QByteArray pec = QByteArray::number(kPecuarista, 'f', 0), prop = QByteArray::number(kPropriedade, 'f', 0);
    // Purely positional: the first entry is $1 of the parsed insert and a nullptr sends NULL. A
    // parameter added to, removed from or moved in the SQL file needs the same change here and in
    // the count of 24 below.
    const char* vr[24] = {recebimento.constData(),
                          "conferente",
                          nullptr,
                          ordem.constData(),
                          prop.constData(),
                          pec.constData(),
                          nullptr,
                          pesagem.constData(),
                          nullptr,
                          "CA",
                          "0",
                          nullptr,
                          nullptr,
                          "Motorista",
                          "120",
                          "0",
                          nullptr,
                          "ABC1D23",
                          "MT",
                          nullptr,
                          nullptr,
                          nullptr,
                          nullptr,
                          "1"};
    r = PQexecParams(g_conn, insertRecebimento.constData(), 24, nullptr, vr, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) std::fprintf(stderr, "bench: %s\n", PQresultErrorMessage(r));
    PQclear(r);
    // Leaves the tables as they were, so later iterations find the order with the same receipts
    // and the checks return the same rows.
    exec("ROLLBACK");
    benchmark::DoNotOptimize(chars);
  }
}

// Saves through two datasets, each with an insert statement supplied by its UpdateSql. They are
// loaded and opened once before the loop, so their opening is not timed; the checks, the numbers
// and both inserts are.
void BM_ReceiptSaveDataset(benchmark::State& state) {
  zelta::db::Database db;
  db.attach(g_conn);
  zelta::db::Query recebimento(&db), pesagem(&db);
  zelta::db::UpdateSql updRecebimento, updPesagem;
  recebimento.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_recebimento.sql"));
  updRecebimento.insertSql = resource("recebimento_gado_detalhe_recebimento_insert.sql");
  recebimento.updateObject = &updRecebimento;
  pesagem.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_pesagem.sql"));
  updPesagem.insertSql = resource("recebimento_gado_detalhe_pesagem_insert.sql");
  pesagem.updateObject = &updPesagem;
  recebimento.paramByName("ID_ORDEM_COMPRA").setAsFloat(g_ordem);
  recebimento.open();
  pesagem.paramByName("ID_ORDEM_COMPRA_GADO").setAsFloat(g_ordem);
  pesagem.paramByName("ID_PESAGEM_GADO").setAsFloat(-1);
  pesagem.open();
  // Delivers both numbers in one row, as the raw variant does in one round trip.
  zelta::db::Query numeros(&db);
  numeros.setSql(
      "SELECT nextval('zelta_pec.sq_pesagem_gado') AS PESAGEM, nextval('zelta_pec.sq_recebimento_gado') AS RECEBIMENTO");
  for (auto _ : state) {
    db.startTransaction();
    qint64 chars = 0;
    for (const Passo& p : passosGravacao()) chars += dataset(db, p);
    // Must be run again for each save: without closing and reopening, the row from the previous
    // iteration would supply the same two numbers again.
    numeros.close();
    numeros.open();
    // The weighing goes first because the receipt refers to it by number. Its values mirror those
    // in kInsertPesagem, so a change to one side belongs in the other.
    pesagem.insert();
    pesagem.fieldByName("ID_PESAGEM_GADO").setValue(numeros.fieldByName("PESAGEM").value());
    pesagem.fieldByName("ID_ORDEM_COMPRA_GADO").setAsFloat(g_ordem);
    pesagem.fieldByName("Peso Bruto").setAsFloat(31000);
    pesagem.fieldByName("Peso Líquido").setAsFloat(18500);
    pesagem.fieldByName("Tara").setAsFloat(12500);
    pesagem.fieldByName("Balanceiro").setAsString("balanceiro");
    pesagem.fieldByName("Placa").setAsString("ABC1D23");
    pesagem.fieldByName("UF Placa").setAsString("MT");
    pesagem.fieldByName("Km Rodado").setAsFloat(120);
    pesagem.fieldByName("Motorista").setAsString("Motorista");
    // Takes the client's clock, where the raw insert lets the server supply LOCALTIMESTAMP(0).
    pesagem.fieldByName("Data Chegada").setAsDateTime(QDateTime::currentDateTime());
    pesagem.post();
    pesagem.applyUpdates();
    recebimento.insert();
    recebimento.fieldByName("Número Recebimento").setValue(numeros.fieldByName("RECEBIMENTO").value());
    recebimento.fieldByName("Conferente").setAsString("conferente");
    recebimento.fieldByName("Número Ordem").setAsFloat(g_ordem);
    recebimento.fieldByName("Código Propriedade Rural").setAsFloat(kPropriedade);
    recebimento.fieldByName("ID_ENTIDADE_PROPRIETARIO").setAsFloat(kPecuarista);
    // The same number the weighing was given above, read from the still open numbers query.
    recebimento.fieldByName("Código Pesagem Gado").setValue(numeros.fieldByName("PESAGEM").value());
    recebimento.fieldByName("MEIO_TRANSPORTE").setAsString("CA");
    recebimento.fieldByName("PECUARISTA_PRINCIPAL").setAsFloat(0);
    recebimento.fieldByName("Motorista").setAsString("Motorista");
    recebimento.fieldByName("KM Recebimento").setAsFloat(120);
    recebimento.fieldByName("KM Negociado").setAsFloat(0);
    recebimento.fieldByName("Placa").setAsString("ABC1D23");
    recebimento.fieldByName("UF Placa").setAsString("MT");
    recebimento.fieldByName("EQUIPAMENTO_CODIGO").setAsFloat(1);
    recebimento.post();
    recebimento.applyUpdates();
    // The rollback acts on the server alone. Both datasets stay open across iterations, so their
    // changes are cancelled on the client as well before the next insert.
    db.rollback();
    recebimento.cancelUpdates();
    pesagem.cancelUpdates();
    benchmark::DoNotOptimize(chars);
  }
}

// The minimum time becomes part of the reported name ("/min_time:3.000"), and main looks the
// results up by that name.
BENCHMARK(BM_DetailOpenRaw)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_DetailOpenDataset)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ReceiptSaveRaw)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ReceiptSaveDataset)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Binds parameters the same way as raw(), so the plans shown are for the values being timed. It
// needs g_ordem to be set.
void printPlans() {
  for (const Passo& p : passosAbertura()) {
    const zelta::db::ParsedSql parsed = zelta::db::parseNamedParams(resource(QString::fromLatin1(p.arquivo)));
    // ANALYZE really executes the statement, so the plan carries actual row counts and times;
    // COSTS OFF drops the estimates.
    const QByteArray explain = ("EXPLAIN (ANALYZE, COSTS OFF, SUMMARY ON) " + parsed.text).toUtf8();
    std::vector<QByteArray> texts;
    for (const QString& n : parsed.names)
      for (const auto& [name, v] : p.params)
        if (n.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) texts.push_back(QByteArray::number(v, 'f', 0));
    std::vector<const char*> values;
    std::vector<Oid> types(texts.size(), 1700);
    for (const auto& t : texts) values.push_back(t.constData());
    PGresult* r = PQexecParams(g_conn, explain.constData(), static_cast<int>(values.size()), types.data(), values.data(), nullptr,
                               nullptr, 0);
    bool scan = false;
    // Each result row is one line of the plan. The text also matches "Parallel Seq Scan", and a
    // single hit is enough to mark the heading.
    for (int i = 0; i < PQntuples(r); ++i) scan = scan || QByteArray(PQgetvalue(r, i, 0)).contains("Seq Scan");
    std::printf("Plan of %s%s:\n", p.arquivo, scan ? " (scans a table)" : "");
    for (int i = 0; i < PQntuples(r); ++i) std::printf("  %s\n", PQgetvalue(r, i, 0));
    PQclear(r);
  }
}

}  // namespace

// Order matters here: connect, move the sequences past the existing ids, choose the order, print
// plans, then measure. With an empty table max() is NULL, which greatest() ignores, so the
// sequence is set to 1 and the next number is 2.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  g_conn = bench::connect();
  // The generator writes its ids itself: the numbers a new receipt takes start above them.
  bench::exec(
      g_conn,
      "SELECT setval('zelta_pec.sq_pesagem_gado', greatest((SELECT max(id_pesagem_gado) FROM zelta_pec.pesagem_gado), 1)::bigint),"
      "       setval('zelta_pec.sq_recebimento_gado', greatest((SELECT max(id_recebimento_gado) FROM zelta_pec.recebimento_gado), 1)::bigint)");
  // An order still being received (no receipt closed, whatever the day the plant was generated)
  // with two trucks already received.
  PGresult* r = PQexec(g_conn,
                       "SELECT r.id_ordem_compra_gado AS ordem FROM zelta_pec.recebimento_gado r"
                       " GROUP BY r.id_ordem_compra_gado HAVING count(*) = 2 AND count(r.data_fechamento) = 0"
                       " ORDER BY 1 DESC LIMIT 1");
  // Without such an order there is nothing to open or save, so this ends with 2, the status of a
  // setup problem, and not 1, which means a missed target.
  if (PQntuples(r) == 0) {
    std::fprintf(stderr, "bench: no open order with two receipts; regenerate the plant (drop zelta_bench)\n");
    return 2;
  }
  // Converted to a number before PQclear releases the text.
  g_ordem = QByteArray(PQgetvalue(r, 0, PQfnumber(r, "ordem"))).toDouble();
  PQclear(r);
  std::printf("order %.0f\n", g_ordem);
  // Runs outside the measurement, and also reads the pages the opening needs before it is timed.
  printPlans();
  // Each dataset variant may take up to 15% longer than its raw counterpart: 20 ms raw allows 23
  // ms.
  const int rc = bench::runAndReport(argc, argv,
                                     {{"BM_DetailOpenDataset/min_time:3.000", "BM_DetailOpenRaw/min_time:3.000", 1.15},
                                      {"BM_ReceiptSaveDataset/min_time:3.000", "BM_ReceiptSaveRaw/min_time:3.000", 1.15}});
  PQfinish(g_conn);
  return rc;
}
