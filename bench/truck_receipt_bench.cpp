// The truck receipt on a plant-sized database, through the module's dataset layer against raw
// libpq running the same statements with the same values in the same run:
//  - the producer and farm searches as the search dialog runs them after the user typed a word
//    ("Contendo", upper case, the dialog's default), reading every cell the grid shows;
//  - opening the receipt of an existing truck: the receiving detail's receipts, the items, and the
//    look-ups the form runs while it is shown (producer, farm, carrier, driver, fleet type, the
//    vehicle's stamp, the travel time) with the active-entity checks;
//  - saving it: the receipt changed, one item changed and one added, posted and applied in one
//    transaction. The transaction is rolled back (on both sides) so that every iteration saves the
//    same receipt.
// Prints the plan of each search, so that a scan of the whole register shows up.
#include <cstdio>

#include <QApplication>
#include <QDateTime>
#include <QFile>

#include "bench_support.h"
#include "data/data_module.h"
#include "data/u_zelta.h"
#include "framework/search_sql.h"
#include "platform/db/query.h"
#include "platform/db/sql_params.h"
#include "platform/db/update_sql.h"
#include "truck_receipt/q_item.h"

namespace {

PGconn* g_conn = nullptr;
// The receipt measured, its order, and what it points at.
double g_recebimento = 0, g_ordem = 0, g_codigoPecuarista = 0, g_propriedade = 0, g_entidadeDona = 0;
double g_transportadora = 0, g_motorista = 0, g_frota = 1;
QString g_placa, g_uf, g_embarque, g_chegada;

QString resource(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bench: %s not found\n", qPrintable(path));
    std::exit(2);
  }
  return QString::fromUtf8(f.readAll());
}

std::string scalar(const std::string& sql) {
  PGresult* r = PQexec(g_conn, sql.c_str());
  std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
  PQclear(r);
  return v;
}

// Raw libpq: one statement with $n parameters given as text (types inferred by the server), every
// value of the result read as a QString. Returns the characters read.
qint64 rawRun(const QByteArray& sql, const std::vector<QByteArray>& texts, const std::vector<bool>& nulls = {},
              PGresult** keep = nullptr) {
  std::vector<const char*> values;
  for (size_t i = 0; i < texts.size(); ++i) values.push_back(i < nulls.size() && nulls[i] ? nullptr : texts[i].constData());
  PGresult* r =
      PQexecParams(g_conn, sql.constData(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
  const auto st = PQresultStatus(r);
  if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
    std::fprintf(stderr, "bench: %s\nin: %s\n", PQresultErrorMessage(r), sql.left(200).constData());
    std::exit(2);
  }
  qint64 chars = 0;
  for (int row = 0; row < PQntuples(r); ++row)
    for (int c = 0; c < PQnfields(r); ++c) chars += QString::fromUtf8(PQgetvalue(r, row, c), PQgetlength(r, row, c)).size();
  if (keep) *keep = r;
  else PQclear(r);
  return chars;
}

// The same, between a savepoint and its release sent with it in one round trip (libpq's pipeline
// mode), as a program on raw libpq that wants a failing statement undone alone would write it.
qint64 rawRunUnderSavepoint(const QByteArray& sql, const std::vector<QByteArray>& texts, const std::vector<bool>& nulls,
                            PGresult** keep) {
  std::vector<const char*> values;
  for (size_t i = 0; i < texts.size(); ++i) values.push_back(i < nulls.size() && nulls[i] ? nullptr : texts[i].constData());
  PQenterPipelineMode(g_conn);
  PQsendQueryParams(g_conn, "SAVEPOINT zelta_statement", 0, nullptr, nullptr, nullptr, nullptr, 0);
  PQsendQueryParams(g_conn, sql.constData(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
  PQsendQueryParams(g_conn, "RELEASE SAVEPOINT zelta_statement", 0, nullptr, nullptr, nullptr, nullptr, 0);
  PQpipelineSync(g_conn);
  PGresult* results[3] = {};
  for (PGresult*& r : results) {
    r = PQgetResult(g_conn);
    while (PGresult* extra = PQgetResult(g_conn)) PQclear(extra);
  }
  PQclear(PQgetResult(g_conn));  // the sync
  PQexitPipelineMode(g_conn);
  for (PGresult* r : results) {
    const auto st = PQresultStatus(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
      std::fprintf(stderr, "bench: %s\nin: %s\n", PQresultErrorMessage(r), sql.left(200).constData());
      std::exit(2);
    }
  }
  qint64 chars = 0;
  for (int row = 0; row < PQntuples(results[1]); ++row)
    for (int c = 0; c < PQnfields(results[1]); ++c)
      chars += QString::fromUtf8(PQgetvalue(results[1], row, c), PQgetlength(results[1], row, c)).size();
  PQclear(results[0]);
  PQclear(results[2]);
  if (keep) *keep = results[1];
  else PQclear(results[1]);
  return chars;
}

QByteArray num(double v) { return QByteArray::number(v, 'f', 0); }

// Every cell of every row as the grid shows it.
qint64 readAll(zelta::db::Query& q) {
  qint64 chars = 0;
  for (q.first(); !q.eof(); q.next())
    for (int c = 0; c < q.fieldCount(); ++c) chars += q.field(c).displayText().size();
  return chars;
}

// --- the searches ----------------------------------------------------------------------------------

struct Pesquisa {
  const char* nome;
  const char* arquivo;
  const char* parametro;
  double valor() const;
  int coluna;  // the dialog's default search column (1-based)
  const char* palavra;
};

double Pesquisa::valor() const { return QByteArray(parametro) == "CODIGO_TIPO_ENTIDADE" ? 5 : g_entidadeDona; }

const Pesquisa kPesquisas[] = {
    {"ProducerSurname", "pesquisa_pecuarista", "CODIGO_TIPO_ENTIDADE", 2, "Bittencourt"},
    {"ProducerNames", "pesquisa_pecuarista", "CODIGO_TIPO_ENTIDADE", 2, "Carlos Pereira"},
    {"FarmOfOwner", "pesquisa_propriedade", "ID_ENTIDADE_PROPRIETARIO", 2, "13."},
};

QString statementOf(const Pesquisa& p) {
  return resource(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_%1.sql").arg(QLatin1String(p.arquivo)));
}

// The dialog's statement after the search: the caller's select wrapped, with the condition the
// dialog writes for the word (built from the field of an opened query, as the dialog does).
QStringList searchedLines(zelta::db::Database& db, const Pesquisa& p) {
  zelta::db::Query q(&db);
  q.sql() = zelta::framework::searchStatement(statementOf(p), {});
  zelta::framework::rewriteSearch(q.sql(), QStringLiteral("WHERE false"));
  q.paramByName(QString::fromLatin1(p.parametro)).setAsFloat(p.valor());
  q.open();
  const QString condition = zelta::framework::searchCondition(q.field(p.coluna - 1), QStringLiteral("Contendo"),
                                                              QString::fromUtf8(p.palavra), zelta::framework::SearchCase::Upper);
  QStringList lines = q.sql();
  zelta::framework::rewriteSearch(lines, condition);
  return lines;
}

void BM_SearchRaw(benchmark::State& state, const Pesquisa* p) {
  zelta::db::Database db;
  db.attach(g_conn);
  const QByteArray sql = zelta::db::parseNamedParams(searchedLines(db, *p).join(QLatin1Char('\n'))).text.toUtf8();
  const std::vector<QByteArray> values{num(p->valor())};
  qint64 rows = 0;
  for (auto _ : state) {
    PGresult* r = nullptr;
    benchmark::DoNotOptimize(rawRun(sql, values, {}, &r));
    rows = PQntuples(r);
    PQclear(r);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_SearchDataset(benchmark::State& state, const Pesquisa* p) {
  zelta::db::Database db;
  db.attach(g_conn);
  zelta::db::Query q(&db);
  const QStringList lines = searchedLines(db, *p);
  for (auto _ : state) {
    // What the dialog does on Localizar: close, rewrite the condition, reopen; the grid reads.
    q.close();
    q.sql() = lines;
    q.paramByName(QString::fromLatin1(p->parametro)).setAsFloat(p->valor());
    q.open();
    benchmark::DoNotOptimize(readAll(q));
  }
  state.counters["rows"] = q.recordCount();
}

// --- opening -----------------------------------------------------------------------------------------

const char* const kEquipamento =
    "SELECT e.codigo_equipamento, e.carimbo_recepcao, t.codigo_tipo, t.descricao, t.visibilidade_compras\n"
    "  FROM zelta_fro.equipamento e\n"
    "  JOIN zelta_fro.tipo_frota t ON t.codigo_tipo = e.codigo_tipo\n"
    " WHERE e.numero_placa = :numero_placa\n"
    "   AND e.uf_placa = :uf_placa";
const char* const kTempoViagem =
    "SELECT to_number(CAST(zelta.horas(zelta.diferenca_data_hora(to_timestamp(:chegada, 'DD/MM/YYYY HH24:MI:SS'),\n"
    "                                  to_timestamp(:embarque, 'DD/MM/YYYY HH24:MI:SS'))) AS text), '99999990.99') AS x";

// The look-ups a single value answers (BuscaValor), as the module writes them.
struct Busca {
  const char* tabela;
  const char* coluna;
  const char* chave;
  const char* condicao;
  double* valor;
};
const Busca kBuscas[] = {
    {"zelta_ven.transportadora", "razao_social", "sequencial_transportadora", "", &g_transportadora},
    {"zelta_ven.transportadora", "id_entidade", "sequencial_transportadora", "", &g_transportadora},
    {"zelta_rh.funcionario", "nome", "codigo_funcionario", "", &g_motorista},
    {"zelta_rh.funcionario", "id_entidade", "codigo_funcionario", "", &g_motorista},
    {"zelta_fro.tipo_frota", "descricao", "codigo_tipo", "visibilidade_compras = 1", &g_frota},
};

QString buscaSql(const Busca& b) {
  QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = $1")
                    .arg(QLatin1String(b.coluna), QLatin1String(b.tabela), QLatin1String(b.chave));
  if (*b.condicao) sql += QStringLiteral("\nAND (%1)").arg(QLatin1String(b.condicao));
  return sql;
}

void BM_OpenRaw(benchmark::State& state) {
  const QByteArray recebimentos =
      zelta::db::parseNamedParams(resource(":/receiving/recebimento_gado_detalhe_recebimento.sql")).text.toUtf8();
  const QByteArray itens =
      zelta::db::parseNamedParams(resource(":/truck_receipt/recebimento_gado_detalhe_recebimento_item.sql")).text.toUtf8();
  const QByteArray pecuarista =
      zelta::db::parseNamedParams(resource(":/truck_receipt/recebimento_gado_detalhe_recebimento_pecuarista.sql")).text.toUtf8();
  const QByteArray propriedade =
      zelta::db::parseNamedParams(resource(":/truck_receipt/recebimento_gado_detalhe_recebimento_propriedade.sql")).text.toUtf8();
  const QByteArray ativa = "select ativa from zelta_ven.entidade where id_entidade = $1";
  const QByteArray equipamento = zelta::db::parseNamedParams(QString::fromUtf8(kEquipamento)).text.toUtf8();
  const QByteArray tempo = zelta::db::parseNamedParams(QString::fromUtf8(kTempoViagem)).text.toUtf8();
  std::vector<QByteArray> buscas;
  for (const Busca& b : kBuscas) buscas.push_back(buscaSql(b).toUtf8());
  for (auto _ : state) {
    qint64 chars = rawRun(recebimentos, {num(g_ordem)});
    chars += rawRun(itens, {num(g_recebimento)});
    PGresult* r = nullptr;
    chars += rawRun(pecuarista, {num(g_codigoPecuarista)}, {}, &r);
    const QByteArray entidade = PQntuples(r) ? QByteArray(PQgetvalue(r, 0, PQfnumber(r, "id_entidade"))) : QByteArray("0");
    PQclear(r);
    chars += rawRun(ativa, {entidade});
    chars += rawRun(propriedade, {num(g_propriedade)});
    for (size_t i = 0; i < buscas.size(); ++i) chars += rawRun(buscas[i], {num(*kBuscas[i].valor)});
    chars += rawRun(ativa, {num(g_transportadora)});  // the carrier's entity
    chars += rawRun(ativa, {num(g_motorista)});       // the driver's entity
    chars += rawRun(equipamento, {g_placa.toUtf8(), g_uf.toUtf8()});
    chars += rawRun(tempo, {g_chegada.toUtf8(), g_embarque.toUtf8()});
    benchmark::DoNotOptimize(chars);
  }
}

void BM_OpenDataset(benchmark::State& state) {
  zelta::db::Database& db = zelta::data::DataModule_Library->Database1;
  zelta::db::Query recebimentos(&db), pecuarista(&db), propriedade(&db), equipamento(&db), tempo(&db);
  recebimentos.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_recebimento.sql"));
  pecuarista.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_pecuarista.sql"));
  propriedade.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_propriedade.sql"));
  equipamento.setSql(QString::fromUtf8(kEquipamento));
  tempo.setSql(QString::fromUtf8(kTempoViagem));
  auto itens = zelta::truck_receipt::criarQItem(&db);
  for (auto _ : state) {
    recebimentos.close();
    recebimentos.paramByName("ID_ORDEM_COMPRA").setAsFloat(g_ordem);
    recebimentos.open();
    qint64 chars = readAll(recebimentos);
    recebimentos.locate(QStringLiteral("Número Recebimento"), g_recebimento);
    itens->close();
    itens->paramByName("ID_RECEBIMENTO_GADO").setAsFloat(g_recebimento);
    itens->open();
    chars += readAll(*itens);
    pecuarista.close();
    pecuarista.paramByName("codigo_entidade").setAsFloat(g_codigoPecuarista);
    pecuarista.open();
    chars += zelta::data::EntidadeAtiva(pecuarista.fieldByName("id_entidade").asFloat());
    propriedade.close();
    propriedade.paramByName("id_propriedade_rural").setAsFloat(g_propriedade);
    propriedade.open();
    chars += propriedade.field(0).asString().size();
    for (const Busca& b : kBuscas)
      chars += zelta::data::BuscaValor(QString::fromLatin1(b.tabela), QString::fromLatin1(b.coluna), QString::fromLatin1(b.chave),
                                       QString::fromLatin1(b.condicao), *b.valor)
                   .toString()
                   .size();
    chars += zelta::data::EntidadeAtiva(g_transportadora) + zelta::data::EntidadeAtiva(g_motorista);
    equipamento.close();
    equipamento.paramByName("numero_placa").setAsString(g_placa);
    equipamento.paramByName("uf_placa").setAsString(g_uf);
    equipamento.open();
    chars += readAll(equipamento);
    tempo.close();
    tempo.paramByName("chegada").setAsString(g_chegada);
    tempo.paramByName("embarque").setAsString(g_embarque);
    tempo.open();
    chars += tempo.field(0).displayText().size();
    benchmark::DoNotOptimize(chars);
  }
}

// --- saving ------------------------------------------------------------------------------------------

// Raw values of an update statement's :NAME / :OLD_NAME parameters, taken from a result row by
// column name, as a program on raw libpq would send them back.
void valuesFromRow(const QString& updateSql, PGresult* row, const QMap<QString, QByteArray>& changed, QByteArray* text,
                   std::vector<QByteArray>* values, std::vector<bool>* nulls) {
  const zelta::db::ParsedSql parsed = zelta::db::parseNamedParams(updateSql);
  *text = parsed.text.toUtf8();
  for (const QString& n : parsed.names) {
    const bool old = n.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
    const QString col = old ? n.mid(4) : n;
    if (!old && changed.contains(col.toUpper())) {
      values->push_back(changed.value(col.toUpper()));
      nulls->push_back(false);
      continue;
    }
    int c = -1;
    for (int i = 0; i < PQnfields(row); ++i)
      if (QString::fromUtf8(PQfname(row, i)).compare(col, Qt::CaseInsensitive) == 0) c = i;
    if (c < 0) {
      std::fprintf(stderr, "bench: column %s not in the row\n", qPrintable(col));
      std::exit(2);
    }
    values->push_back(QByteArray(PQgetvalue(row, 0, c)));
    nulls->push_back(PQgetisnull(row, 0, c));
  }
}

const char* const kObservacao = "Chegou com duas cabeças a mais";

// savepoints: each statement of the transaction between a savepoint and its release, as the
// dataset layer runs them (a failing statement is undone alone), in one round trip each.
void saveRaw(benchmark::State& state, bool savepoints) {
  // The receipt's row and the items' rows as read when the form opened.
  PGresult* recebimento = nullptr;
  const zelta::db::ParsedSql sel = zelta::db::parseNamedParams(resource(":/receiving/recebimento_gado_detalhe_recebimento.sql"));
  rawRun(("SELECT * FROM (" + sel.text + ") R WHERE \"Número Recebimento\" = $2").toUtf8(), {num(g_ordem), num(g_recebimento)},
         {}, &recebimento);
  PGresult* item = nullptr;
  rawRun(zelta::db::parseNamedParams(resource(":/truck_receipt/recebimento_gado_detalhe_recebimento_item.sql")).text.toUtf8(),
         {num(g_recebimento)}, {}, &item);
  const double quantidade = QByteArray(PQgetvalue(item, 0, PQfnumber(item, "\"Quantidade\""))).toDouble() + 1;
  QByteArray updRecebimento, updItem;
  std::vector<QByteArray> vRecebimento, vItem;
  std::vector<bool> nRecebimento, nItem;
  valuesFromRow(resource(":/receiving/recebimento_gado_detalhe_recebimento_update.sql"), recebimento,
                {{QStringLiteral("OBSERVAÇÃO"), QByteArray(kObservacao)}}, &updRecebimento, &vRecebimento, &nRecebimento);
  valuesFromRow(resource(":/truck_receipt/recebimento_gado_detalhe_recebimento_item_update.sql"), item,
                {{QStringLiteral("QUANTIDADE"), num(quantidade)}}, &updItem, &vItem, &nItem);
  const QByteArray insItem =
      zelta::db::parseNamedParams(resource(":/truck_receipt/recebimento_gado_detalhe_recebimento_item_insert.sql")).text.toUtf8();
  const QByteArray proximo = "SELECT nextval(CAST($1 AS regclass)) SEQUENCIAL";
  PQclear(recebimento);
  PQclear(item);
  const auto guarded = [&](const QByteArray& sql, const std::vector<QByteArray>& values, const std::vector<bool>& nulls,
                           PGresult** keep = nullptr) {
    return savepoints ? rawRunUnderSavepoint(sql, values, nulls, keep) : rawRun(sql, values, nulls, keep);
  };
  for (auto _ : state) {
    bench::exec(g_conn, "BEGIN");
    qint64 chars = guarded(updRecebimento, vRecebimento, nRecebimento);
    chars += guarded(updItem, vItem, nItem);
    PGresult* r = nullptr;
    guarded(proximo, {"zelta_pec.sq_item_recebimento_gado"}, {}, &r);
    const QByteArray id = PQgetvalue(r, 0, PQfnumber(r, "sequencial"));
    PQclear(r);
    chars += guarded(insItem, {"3", "5", num(g_recebimento), id, ""}, {false, false, false, false, true});
    bench::exec(g_conn, "ROLLBACK");
    benchmark::DoNotOptimize(chars);
  }
}

void BM_SaveRaw(benchmark::State& state) { saveRaw(state, false); }
void BM_SaveRawSavepoints(benchmark::State& state) { saveRaw(state, true); }

void BM_SaveDataset(benchmark::State& state) {
  zelta::db::Database& db = zelta::data::DataModule_Library->Database1;
  zelta::db::Query recebimentos(&db);
  zelta::db::UpdateSql updRecebimento;
  recebimentos.loadSql(QStringLiteral(":/receiving/recebimento_gado_detalhe_recebimento.sql"));
  updRecebimento.modifySql = resource(":/receiving/recebimento_gado_detalhe_recebimento_update.sql");
  recebimentos.updateObject = &updRecebimento;
  recebimentos.paramByName("ID_ORDEM_COMPRA").setAsFloat(g_ordem);
  recebimentos.open();
  recebimentos.locate(QStringLiteral("Número Recebimento"), g_recebimento);
  auto itens = zelta::truck_receipt::criarQItem(&db);
  itens->paramByName("ID_RECEBIMENTO_GADO").setAsFloat(g_recebimento);
  itens->open();
  const double quantidade = itens->fieldByName("Quantidade").asFloat() + 1;
  for (auto _ : state) {
    db.startTransaction();
    recebimentos.edit();
    recebimentos.fieldByName("Observação").setAsString(QString::fromUtf8(kObservacao));
    recebimentos.post();
    recebimentos.applyUpdates();
    itens->first();
    itens->edit();
    itens->fieldByName("Quantidade").setAsFloat(quantidade);
    itens->post();
    itens->append();
    itens->fieldByName("ID_ITEM_RECEBIMENTO_GADO")
        .setAsFloat(zelta::data::ProximoSequencial("zelta_pec.sq_item_recebimento_gado"));
    itens->fieldByName("ID_RECEBIMENTO_GADO").setAsFloat(g_recebimento);
    itens->fieldByName("Código Espécie").setAsFloat(3);
    itens->fieldByName("Quantidade").setAsFloat(5);
    itens->post();
    itens->applyUpdates();
    db.rollback();
    recebimentos.cancelUpdates();
    itens->cancelUpdates();
  }
}

void printPlans() {
  zelta::db::Database db;
  db.attach(g_conn);
  for (const Pesquisa& p : kPesquisas) {
    const QByteArray sql =
        ("EXPLAIN (ANALYZE, COSTS OFF, SUMMARY ON) " + zelta::db::parseNamedParams(searchedLines(db, p).join('\n')).text).toUtf8();
    PGresult* r = nullptr;
    rawRun(sql, {num(p.valor())}, {}, &r);
    std::printf("Plan of the search %s (\"%s\"):\n", p.nome, p.palavra);
    for (int i = 0; i < PQntuples(r); ++i) std::printf("  %s\n", PQgetvalue(r, i, 0));
    PQclear(r);
  }
}

// The receipt measured: the last truck received whose receipt is still open (whatever the day the
// plant was generated), given a carrier, a driver and a fleet type (the generator leaves them
// empty) and a producer of the plant.
void prepareReceipt() {
  if (scalar("SELECT count(*) FROM zelta_ven.transportadora") == "0" ||
      scalar("SELECT count(*) FROM zelta_rh.funcionario") == "0") {
    std::fprintf(stderr, "bench: the plant has no carriers or drivers; regenerate it (drop zelta_bench)\n");
    std::exit(2);
  }
  // The generator writes its ids itself: a new item takes a number above them.
  bench::exec(g_conn,
              "SELECT setval('zelta_pec.sq_item_recebimento_gado', greatest((SELECT max(id_item_recebimento_gado)"
              " FROM zelta_pec.item_recebimento_gado), 1)::bigint)");
  const std::string aberto =
      scalar("SELECT max(id_recebimento_gado) FROM zelta_pec.recebimento_gado WHERE data_fechamento IS NULL");
  if (aberto.empty()) {
    std::fprintf(stderr, "bench: the plant has no open receipt; regenerate it (drop zelta_bench)\n");
    std::exit(2);
  }
  g_recebimento = std::stod(aberto);
  const std::string id = num(g_recebimento).toStdString();
  g_ordem = std::stod(scalar("SELECT id_ordem_compra_gado FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = " + id));
  g_transportadora = std::stod(scalar("SELECT min(sequencial_transportadora) FROM zelta_ven.transportadora"));
  g_motorista = std::stod(scalar("SELECT min(codigo_funcionario) FROM zelta_rh.funcionario WHERE situacao = 'A'"));
  bench::exec(g_conn,
              "UPDATE zelta_pec.recebimento_gado SET sequencial_transportadora = " + num(g_transportadora).toStdString() +
                  ", codigo_motorista = " + num(g_motorista).toStdString() +
                  ", codigo_tipo_frota = 1 WHERE id_recebimento_gado = " + id);
  // The owner must be a producer of the plant (the generator makes every farm owner one).
  g_propriedade =
      std::stod(scalar("SELECT id_propriedade_rural FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = " + id));
  g_entidadeDona = std::stod(scalar("SELECT id_entidade FROM zelta_pec.propriedade_rural WHERE id_propriedade_rural = " +
                                    num(g_propriedade).toStdString()));
  g_codigoPecuarista = std::stod(
      scalar("SELECT codigo_entidade FROM zelta_ven.entidade WHERE id_entidade = " + num(g_entidadeDona).toStdString()));
  g_placa =
      QString::fromStdString(scalar("SELECT placa_caminhao FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = " + id));
  g_uf = QString::fromStdString(scalar("SELECT uf_placa FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = " + id));
  g_embarque =
      QString::fromStdString(scalar("SELECT to_char(data_embarque, 'DD/MM/YYYY HH24:MI:SS') FROM zelta_pec.recebimento_gado"
                                    " WHERE id_recebimento_gado = " +
                                    id));
  g_chegada =
      QString::fromStdString(scalar("SELECT to_char(data_chegada, 'DD/MM/YYYY HH24:MI:SS') FROM zelta_pec.recebimento_gado"
                                    " WHERE id_recebimento_gado = " +
                                    id));
  std::printf("receipt %.0f of order %.0f, producer %.0f, farm %.0f\n", g_recebimento, g_ordem, g_codigoPecuarista,
              g_propriedade);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  g_conn = bench::connect();
  prepareReceipt();
  // The module's shared routines (BuscaValor, EntidadeAtiva, ProximoSequencial) run on the data
  // module's connection, attached to the benchmark's as the host's would be.
  zelta::data::TDataModule_Library dm;
  zelta::data::DataModule_Library = &dm;
  dm.Database1.attach(g_conn);
  printPlans();
  std::vector<bench::Ratio> ratios;
  std::vector<bench::Limit> limits;
  for (const Pesquisa& p : kPesquisas) {
    const std::string raw = std::string("BM_SearchRaw/") + p.nome, dataset = std::string("BM_SearchDataset/") + p.nome;
    benchmark::RegisterBenchmark(raw.c_str(), BM_SearchRaw, &p)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
    benchmark::RegisterBenchmark(dataset.c_str(), BM_SearchDataset, &p)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0)
        ->UseRealTime();
    ratios.push_back({dataset + "/min_time:2.000/real_time", raw + "/min_time:2.000/real_time", 1.15});
    limits.push_back({dataset + "/min_time:2.000/real_time", 0.030});
  }
  benchmark::RegisterBenchmark("BM_OpenRaw", BM_OpenRaw)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
  benchmark::RegisterBenchmark("BM_OpenDataset", BM_OpenDataset)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
  benchmark::RegisterBenchmark("BM_SaveRaw", BM_SaveRaw)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
  benchmark::RegisterBenchmark("BM_SaveRawSavepoints", BM_SaveRawSavepoints)
      ->Unit(benchmark::kMillisecond)
      ->MinTime(2.0)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_SaveDataset", BM_SaveDataset)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
  ratios.push_back({"BM_OpenDataset/min_time:2.000/real_time", "BM_OpenRaw/min_time:2.000/real_time", 1.15});
  ratios.push_back({"BM_SaveDataset/min_time:2.000/real_time", "BM_SaveRaw/min_time:2.000/real_time", 1.3});
  // The same save with the layer's savepoint around each statement in the baseline too: what is
  // left is the layer's own cost.
  ratios.push_back({"BM_SaveDataset/min_time:2.000/real_time", "BM_SaveRawSavepoints/min_time:2.000/real_time", 1.15});
  limits.push_back({"BM_OpenDataset/min_time:2.000/real_time", 0.100});
  limits.push_back({"BM_SaveDataset/min_time:2.000/real_time", 0.100});
  const int rc = bench::runAndReport(argc, argv, ratios, limits);
  zelta::data::DataModule_Library = nullptr;
  PQfinish(g_conn);
  return rc;
}
