// Opening a producer invoice with its items and certificates and saving it, on a plant-sized
// database: the invoice form itself (its show step and its save, every statement they run, the
// dataset layer and the rules around them, the window shown but never painted) against raw libpq
// running the same statements with the same values in the same run.
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>

#include "bench_support.h"
#include "data/data_module.h"
#include "platform/core/guard.h"
#include "platform/db/sql_params.h"
#include "platform/ui/dialogs.h"
#include "producer_invoice/u_ordem_compra_detalhe_nfp.h"

namespace {

// One session serves both sides: main opens it, the raw statements run on it directly and the
// module's Database1 is attached to it, so neither benchmark gains from a different connection or
// session setting.
PGconn* g_conn = nullptr;
// Filled by prepareInvoice before the benchmarks run and not changed afterwards. They stay text
// because libpq takes its parameters as text; the form's setters get them through std::stod.
std::string g_nota, g_ordem, g_propriedade, g_entidade, g_codigoEntidade;

// Takes the first column of the first row as text. No row, a NULL and a failed statement give the
// same empty string, so a caller cannot tell them apart.
std::string scalar(const std::string& sql) {
  PGresult* r = PQexec(g_conn, sql.c_str());
  std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
  PQclear(r);
  return v;
}

// The registers the form's checks read, which the generated plant leaves out, for one invoice of
// the plant (with two items and a certificate of its own).
void prepareInvoice() {
  // The order counts: each later query is built from an id read before it, the producer's code
  // from g_entidade and the others from g_nota.
  g_nota = scalar("SELECT max(id_nota_fiscal_produtor) FROM zelta_pec.nota_fiscal_produtor");
  g_ordem = scalar("SELECT id_ordem_compra_gado FROM zelta_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = " + g_nota);
  g_propriedade =
      scalar("SELECT id_propriedade_rural FROM zelta_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = " + g_nota);
  g_entidade = scalar("SELECT id_entidade FROM zelta_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = " + g_nota);
  g_codigoEntidade = scalar("SELECT codigo_entidade FROM zelta_ven.entidade WHERE id_entidade = " + g_entidade);
  // Its farm belongs to its producer, as the form's checks require.
  bench::exec(
      g_conn,
      "UPDATE zelta_pec.propriedade_rural SET id_entidade = " + g_entidade + " WHERE id_propriedade_rural = " + g_propriedade);
  // This region is the destino of the tax item inserted below; the two values have to stay equal.
  bench::exec(g_conn, "UPDATE zelta_mat.estado SET codigo_regiao_uf = 'CO' WHERE uf IN ('MT', 'GO')");
  bench::exec(g_conn,
              "INSERT INTO zelta_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao)"
              " VALUES (51, 'Diferimento', 3) ON CONFLICT DO NOTHING");
  // Company 1 is pointed at group 1, the group whose item for operation 1101 is looked for and, if
  // absent, added next.
  bench::exec(g_conn, "UPDATE zelta_pec.parametros SET sequencial_grupo_icms = 1 WHERE codigo_empresa = 1");
  // Inserting only when the count is zero keeps a second run on the same database from adding the
  // row again. The count arrives as text, hence the comparison with "0".
  if (scalar(
          "SELECT count(*) FROM zelta_ven.item_grupo_icms WHERE sequencial_grupo_icms = 1 AND codigo_natureza_operacao = 1101") ==
      "0")
    bench::exec(g_conn,
                "INSERT INTO zelta_ven.item_grupo_icms (sequencial_grupo_icms, codigo_natureza_operacao,"
                " codigo_situacao_tributaria, destino) VALUES (1, 1101, 51, 'CO')");
  if (scalar("SELECT count(*) FROM zelta_ven.tipo_entidade WHERE codigo_tipo_entidade = 5") == "0")
    bench::exec(g_conn, "INSERT INTO zelta_ven.tipo_entidade (codigo_tipo_entidade, descricao) VALUES (5, 'Pecuarista')");
  // The type's id is looked up by its code, 5, so this must follow the insert above: without that
  // row the SELECT would yield nothing and no relationship would be written.
  bench::exec(g_conn,
              "INSERT INTO zelta_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)"
              " SELECT " +
                  g_entidade +
                  ", id_tipo_entidade FROM zelta_ven.tipo_entidade WHERE codigo_tipo_entidade = 5"
                  " ON CONFLICT DO NOTHING");
  bench::exec(g_conn, "UPDATE zelta_ven.entidade SET ativa = 1 WHERE id_entidade = " + g_entidade);
  // Items and certificates are deleted before they are inserted, so every run starts from the same
  // content however often the database was used. The two items are worth 100000 + 50000 = 150000,
  // the total the raw update sends.
  bench::exec(g_conn, "DELETE FROM zelta_pec.item_nota_fiscal_produtor WHERE id_nota_fiscal_produtor = " + g_nota);
  bench::exec(g_conn, "DELETE FROM zelta_pec.atestado_sanitario WHERE id_nota_fiscal_produtor = " + g_nota);
  bench::exec(g_conn,
              "INSERT INTO zelta_pec.item_nota_fiscal_produtor (id_nota_fiscal_produtor, id_especie_gado, quantidade, valor)"
              " VALUES (" +
                  g_nota + ", 1, 20, 100000.00), (" + g_nota + ", 2, 10, 50000.00)");
  bench::exec(g_conn,
              "INSERT INTO zelta_pec.atestado_sanitario (id_nota_fiscal_produtor, numero_atestado) VALUES (" + g_nota +
                  ", 'GTA-MT 0458712')");
  // The rows have just been replaced; fresh statistics let the planner choose its plans by the
  // present content.
  bench::exec(g_conn, "ANALYZE zelta_pec.item_nota_fiscal_produtor");
}

// A message box would wait for a person: the benchmark stops instead, saying what was shown.
class NoDialogs : public zelta::ui::Dialogs {
public:
  // std::exit does not return, so no button has to be chosen for the form.
  zelta::ui::Button message(zelta::ui::MessageKind, const QString&, const QString& text, zelta::ui::Buttons,
                            zelta::ui::Button) override {
    std::fprintf(stderr, "bench: the form showed \"%s\"\n", qPrintable(text));
    std::exit(2);
  }
  int execModal(QWidget*) override {
    std::fprintf(stderr, "bench: the form opened a window\n");
    std::exit(2);
  }
};

// The name completes the resource path, and the statement's named parameters become the $n form
// that PQexecParams needs. The values given to run must follow that numbering.
QByteArray resource(const char* name) {
  QFile f(QStringLiteral(":/producer_invoice/ordem_compra_detalhe_nfp_%1.sql").arg(QLatin1String(name)));
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bench: %s not found\n", name);
    std::exit(2);
  }
  return zelta::db::parseNamedParams(QString::fromUtf8(f.readAll())).text.toUtf8();
}

// Values as the screen binds them; nullptr is a null.
qint64 run(const QByteArray& sql, std::vector<const char*> v) {
  // No parameter types are given, so the server infers them from the statement; the final 0 asks
  // for results as text.
  PGresult* r = PQexecParams(g_conn, sql.constData(), static_cast<int>(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
  const ExecStatusType st = PQresultStatus(r);
  // A query ends with the first status, while BEGIN, an update and COMMIT end with the second.
  // Anything else stops the program, since timings after a failed statement would mean nothing.
  if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
    std::fprintf(stderr, "bench: %s\n", PQresultErrorMessage(r));
    std::exit(2);
  }
  qint64 chars = 0;
  // Turning each value into a QString makes the raw side pay for decoding the text too. The sum
  // gives the caller something to keep alive; a command without rows adds 0.
  for (int i = 0; i < PQntuples(r); ++i)
    for (int c = 0; c < PQnfields(r); ++c) chars += QString::fromUtf8(PQgetvalue(r, i, c), PQgetlength(r, i, c)).size();
  PQclear(r);
  return chars;
}

// The same statements the form runs to show the invoice and to save it, with the same values.
void BM_InvoiceRaw(benchmark::State& state) {
  // Files are read and parameters parsed before the loop, so the raw time holds only the
  // statements and the reading of their results.
  const QByteArray nota = resource("nota_fiscal"), itens = resource("item"), atestados = resource("atestado"),
                   acerto = resource("consulta_acerto"), parametro = resource("parametro"), pecuarista = resource("pecuarista"),
                   propriedade = resource("propriedade"), natureza = resource("natureza"),
                   propriedadePecuarista = resource("propriedade_pecuarista"), grupo = resource("grupo_icms"),
                   tributacao = resource("verifica_tributacao"), update = resource("nota_fiscal_update");
  const QByteArray config = "SELECT CODIGO_PAIS_EMPRESA FROM ZELTA.CONFIG_ZELTA";
  const QByteArray ativa = " select ativa    from zelta_ven.entidade   where id_entidade = $1 ";
  for (auto _ : state) {
    qint64 chars = 0;
    // These pointers stay valid through the iteration because the strings behind them are not
    // modified while the benchmarks run.
    const char* nota_ = g_nota.c_str();
    const char* ordem = g_ordem.c_str();
    const char* fazenda = g_propriedade.c_str();
    const char* entidade = g_entidade.c_str();
    const char* codigo = g_codigoEntidade.c_str();
    chars += run(nota, {nota_});
    chars += run(config, {});
    chars += run(itens, {nota_});
    chars += run(atestados, {nota_});
    chars += run(acerto, {ordem});
    chars += run(parametro, {"1"});
    chars += run(pecuarista, {codigo});
    chars += run(ativa, {entidade});
    chars += run(propriedade, {fazenda, entidade});
    chars += run(natureza, {"1101"});
    // Saving: the checks, then the row in one transaction.
    run("BEGIN", {});
    chars += run(propriedadePecuarista, {codigo, fazenda});
    chars += run(grupo, {fazenda, "1101", "1"});
    chars += run(tributacao, {fazenda, "1101", "1"});
    // The same check ran while showing; it is repeated here because saving makes it again.
    chars += run(ativa, {entidade});
    // Twenty values matched by position to $1 to $20: the server refuses a different count, but
    // two swapped values of compatible types would pass unnoticed.
    chars += run(update,
                 {"1101",
                  ordem,
                  fazenda,
                  codigo,
                  nota_,
                  "2026-12-15 00:00:00",
                  "2026-12-15 00:00:00",
                  "0",
                  "0",
                  "150000",
                  "1",
                  "0",
                  "4",
                  "NFP",
                  nullptr,
                  "0",
                  nullptr,
                  nullptr,
                  nota_,
                  nota_});
    // The update is really committed. As its values are the same each time, repeating it leaves
    // the row as the previous iteration did.
    run("COMMIT", {});
    benchmark::DoNotOptimize(chars);
  }
}

// The form is built once, outside the loop, so its construction is not timed; showing, saving and
// hiding are.
void BM_InvoiceForm(benchmark::State& state) {
  zelta::producer_invoice::TF_OrdemCompraDetalheNFP form;
  form.SetCodigo_Empresa(1);
  form.SetId_Ordem_Compra_Gado(std::stod(g_ordem));
  form.SetId_Recebimento_Gado(0);
  for (auto _ : state) {
    form.SetId_Nota_Fiscal_Produtor(std::stod(g_nota));
    form.MainTable = &form.Q_NotaFiscal;
    form.show();  // the form's show step: the invoice, its items and certificates, the names
    form.Grava();
    // Calling show() on a visible window does nothing, so without this the next iteration would
    // not go through the show step again.
    form.hide();
    benchmark::DoNotOptimize(form.Q_ItemNotaFiscal.recordCount());
  }
  // Read from the datasets as the last iteration left them. The prepared invoice has 2 items and 1
  // certificate; other figures would mean that the form had read something else.
  state.counters["items"] = form.Q_ItemNotaFiscal.recordCount();
  state.counters["certificates"] = form.Q_AtestadoSanitario.recordCount();
}

// The minimum time becomes part of the benchmark's name, as "/min_time:3.000", and main looks the
// results up by that name: change both together.
BENCHMARK(BM_InvoiceRaw)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_InvoiceForm)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
  // A platform already chosen in the environment is kept; unset or empty becomes offscreen. This
  // must come before QApplication, which reads the variable when it is constructed.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  g_conn = bench::connect();
  prepareInvoice();
  NoDialogs noDialogs;
  zelta::ui::setDialogs(&noDialogs);
  // An exception that reaches the handler ends the program with status 2, so a save that failed is
  // not timed as if it had worked.
  zelta::setErrorHandler([](const std::exception_ptr& e) {
    std::fprintf(stderr, "bench: %s\n", qPrintable(zelta::exceptionText(e)));
    std::exit(2);
  });
  // The module must be attached and published through the global pointer before runAndReport
  // starts the benchmark that builds the form.
  zelta::data::TDataModule_Library module;
  module.Database1.attach(g_conn);
  zelta::data::DataModule_Library = &module;
  std::printf("producer invoice %s of order %s (invoices in the database: %s)\n", g_nota.c_str(), g_ordem.c_str(),
              scalar("SELECT count(*) FROM zelta_pec.nota_fiscal_produtor").c_str());
  // A ratio of 1.15 leaves the form 15% over raw: 11.5 ms against 10 ms, for instance.
  const int rc = bench::runAndReport(argc, argv, {{"BM_InvoiceForm/min_time:3.000", "BM_InvoiceRaw/min_time:3.000", 1.15}});
  zelta::data::DataModule_Library = nullptr;
  PQfinish(g_conn);
  return rc;
}
