// tTervantaApi against an API on loopback and the real database: the gates by production line,
// offline mode and contingency, the bodies as the API receives them, the evaluation of its
// answers, the log written through the database routine, and repeating a logged call.
#include <QElapsedTimer>

#include "integration/integration_error.h"
#include "integration/tervanta_api.h"
#include "integration_fixture.h"

using namespace zelta::integration;
using zelta::test::IntegrationTest;
using zelta::test::ScriptedAnswer;

namespace {

// A receipt of order 1001 with one item in one pen of lot 70, its truck weighing, a carcass
// weighing, and an open contingency (4) of the line after a closed one (3).
const char* kAbateSql = R"SQL(
UPDATE zelta_pcp.linha_producao SET utiliza_integ_api_tervanta = 1, modo_operacao_integracao = 0
 WHERE id_linha_producao = 10;
UPDATE zelta_pec.ordem_compra_gado SET id_ordem_compra_integracao = 9001 WHERE id_ordem_compra_gado = 1001;
INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_bruto, tara, peso_liquido, data)
  VALUES (40, 1001, 18500, 8000, 10500, '2026-12-15 07:10:00');
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,
                                        id_entidade_proprietario, id_pesagem_gado, conferente, data_emissao,
                                        observacao, placa_caminhao, km_recebimento)
  VALUES (50, 1001, 30, 20, 40, 'Ana', '2026-12-15 07:00:00', NULL, 'ABC1D23', 120.5);
INSERT INTO zelta_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (60, 50, 1, 18);
INSERT INTO zelta_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data)
  VALUES (70, 1001, 3, 1, '2026-12-15 00:00:00');
INSERT INTO zelta_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado,
                                         numero_curral, quantidade)
  VALUES (80, 70, 60, 12, 18);
INSERT INTO zelta_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1, peso1, nome_terminal)
  VALUES (90, 70, 1, 1, 130.25, 'BALANCA01');
INSERT INTO zelta_pcp.tervantaapi_contingencia (id_tervantaapi_contingencia, id_linha_producao, data_inicio, data_fim)
  VALUES (3, 10, '2026-12-01', '2026-12-02'), (4, 10, '2026-12-14', NULL);
)SQL";

// The same day as lot 70 in kAbateSql, so schedule calls find that lot. It appears as "2026-12-15
// 00:00:00" in the bodies and as "15/12/2026" in the log keys.
const QDate kDiaAbate(2026, 12, 15);

}  // namespace

// The fixture prepares the cattle data but does not register the API. Each test calls
// registrarTervanta() itself, so that the configuration test can start with no API and add the
// pieces one at a time.
class TervantaApi : public IntegrationTest {
protected:
  void SetUp() override {
    IntegrationTest::SetUp();
    db.exec(kAbateSql);
  }
  // The loopback port is known only at run time, so the address is put together here. Call this
  // before constructing tTervantaApi, whose constructor already examines the registered address.
  void registrarTervanta() {
    registrarApi(1, "TERVANTAAPI", "http://127.0.0.1:" + std::to_string(server.port()), "operador", "s3nh4-d4-api");
    registrarRecurso(1, 1, "Recebimento", "/api/v1/recebimento");
    registrarRecurso(2, 1, "EscalaAbate", "/api/v1/escala-abate");
    registrarRecurso(3, 1, "PesagemAbate", "/api/v1/pesagem-abate");
  }
  // There is no WHERE clause, so every production line is switched to offline mode.
  void offline() { db.exec("UPDATE zelta_pcp.linha_producao SET modo_operacao_integracao = 1"); }
  // Reads one value from the log in id order, with offset 0 as the oldest row. The column text
  // goes into the statement as it is, so an SQL expression such as a coalesce works too.
  std::string logScalar(const std::string& column, int offset = 0) {
    return db.scalar("SELECT " + column + " FROM zelta_mat.integracao_log ORDER BY id_integracao_log OFFSET " +
                     std::to_string(offset) + " LIMIT 1");
  }
};

// A line that does not use the API: nothing is read, sent or logged, and the result is empty.
TEST_F(TervantaApi, LineNotUsingTheApiDoesNothing) {
  registrarTervanta();
  db.exec("UPDATE zelta_pcp.linha_producao SET utiliza_integ_api_tervanta = 0");
  tTervantaApi api(shared());
  // One call of each kind, inserting and deleting, so that the gate is shown to hold in all three
  // entry points and not just in the receipt's.
  for (const TResultado& r : {api.integrarRecebimentoGado(1001, tInsere), api.integrarEscalaAbate(kDiaAbate, tInsere),
                              api.integrarPesagensAbate(70, kDiaAbate, tDelete)}) {
    // A false result with an empty situacaoIntegracao means that nothing was attempted. A caller
    // must not read it as a failure, which is raised as an IntegrationError instead.
    EXPECT_FALSE(r.result);
    EXPECT_TRUE(r.situacaoIntegracao.isEmpty());
    EXPECT_TRUE(r.jsonEnvio.isEmpty());
  }
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(logRows().empty());
}

// The receipt's full snapshot, by PUT, indented; null columns are left out.
TEST_F(TervantaApi, SendsTheReceiptSnapshot) {
  registrarTervanta();
  server.answer(ScriptedAnswer::json(200, R"({"result":1,"status":"Recebimento integrado"})"));
  tTervantaApi api(shared());
  const TResultado r = api.integrarRecebimentoGado(1001, tInsere);

  // The body is compared as text, so member order, number format and the four-space indent count
  // as well as the values. observacao was inserted as NULL and has no member, while a list without
  // rows stays as an empty array.
  const Json expected = Json::parse(R"({
    "cnpj": [{"cnpj": "12345678000190"}],
    "recebimento": [{"id_recebimento_gado": 50, "data_emissao": "2026-12-15 07:00:00", "conferente": "Ana",
      "id_propriedade_rural": 30, "id_ordem_compra_gado": 1001, "id_entidade_proprietario": 20,
      "id_pesagem_gado": 40, "meio_transporte": "CA", "pecuarista_principal": 0, "km_recebimento": 120.5,
      "km_negociado": 0, "placa_caminhao": "ABC1D23", "id_ordem_compra_integracao": 9001,
      "data_abate": "2026-12-15 00:00:00"}],
    "recebimento_item": [{"id_item_recebimento_gado": 60, "id_especie_gado": 1, "id_recebimento_gado": 50,
      "quantidade": 18}],
    "recebimento_curral": [{"id_lote_abate_curral": 80, "id_lote_abate": 70, "quantidade": 18, "numero_curral": 12,
      "id_item_recebimento_gado": 60, "situacao": "C", "quantidade_morto": 0, "quantidade_rejeitado": 0,
      "rastreado": 0, "quantidade_emergencia": 0}],
    "recebimento_pesagens": [{"id_pesagem_gado": 40, "id_ordem_compra_gado": 1001, "peso_bruto": 18500,
      "tara": 8000, "peso_liquido": 10500, "data": "2026-12-15 07:10:00"}],
    "recebimento_npr": [],
    "recebimento_npr_item": []
  })");
  // A fatal check, because the next line takes the first request by index.
  ASSERT_EQ(server.requests().size(), 1u);
  const auto& got = server.requests()[0];
  EXPECT_EQ(got.method, "PUT");
  EXPECT_EQ(got.target, "/api/v1/recebimento");
  EXPECT_EQ(got.header("Content-Type"), "application/json");
  // HTTP Basic authorization joins user and password with a colon and encodes the pair in Base64.
  EXPECT_EQ(got.header("Authorization"), "Basic " + QByteArray("operador:s3nh4-d4-api").toBase64());
  EXPECT_EQ(got.body.toStdString(), expected.dump(4));

  EXPECT_TRUE(r.result);
  EXPECT_EQ(r.situacaoIntegracao, QStringLiteral("Executada"));
  EXPECT_EQ(r.mensagemRetorno, QStringLiteral("Recebimento integrado"));
  const auto rows = logRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].identificador, "enviarRecebimento (Ordem Compra Gado)");
  EXPECT_EQ(rows[0].chave, "1001");
  EXPECT_EQ(rows[0].situacao, "Executada");
  EXPECT_EQ(rows[0].jsonEnvio, expected.dump(4));
  // Contingency 3 ended on 2026-12-02 and 4 has no end date, so 4 is the open one that the row
  // must carry.
  EXPECT_EQ(logScalar("id_tervantaapi_contingencia"), "4");
  // In PostgreSQL || binds tighter than LIKE, so the three texts are joined first and then
  // searched as one for a piece of the password.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_mat.integracao_log WHERE json_envio || json_retorno || "
                      "mensagem_retorno LIKE '%s3nh4%'"),
            "0");
}

// The withdrawals carry only their key; the schedule and the weighings their rows.
TEST_F(TervantaApi, WithdrawalsAndScheduleBodies) {
  registrarTervanta();
  // A default answer serves all five calls, so none has to be queued. It has no status text, which
  // a result of 1 does not need to count as a success.
  server.defaultAnswer = ScriptedAnswer::json(200, R"({"result":1})");
  tTervantaApi api(shared());
  // The order of these calls fixes the indexes used below, for requests and log rows alike:
  // withdrawals are 0 to 2, then the schedule is 3 and the weighings 4.
  api.integrarRecebimentoGado(1001, tDelete);
  api.integrarEscalaAbate(kDiaAbate, tDelete);
  api.integrarPesagensAbate(70, kDiaAbate, tDelete);
  api.integrarEscalaAbate(kDiaAbate, tInsere);
  api.integrarPesagensAbate(70, kDiaAbate, tInsere);

  ASSERT_EQ(server.requests().size(), 5u);
  const auto& q = server.requests();
  EXPECT_EQ(q[0].method, "POST");
  EXPECT_EQ(q[0].target, "/api/v1/recebimento");
  // The member is called id_ordem_compra_gado but carries id_ordem_compra_integracao, 9001. The
  // log key of the same call stays 1001, the order's own id, which is also the argument of the
  // call.
  EXPECT_EQ(q[0].body, "{\n    \"id_ordem_compra_gado\": 9001\n}");
  EXPECT_EQ(q[1].target, "/api/v1/escala-abate");
  // The schedule is withdrawn by day alone, with the date written as a timestamp at midnight.
  EXPECT_EQ(q[1].body, "{\n    \"data_abate\": \"2026-12-15 00:00:00\"\n}");
  EXPECT_EQ(q[2].target, "/api/v1/pesagem-abate");
  EXPECT_EQ(q[2].body, "{\n    \"id_lote_abate\": 70\n}");
  EXPECT_EQ(q[3].method, "PUT");
  // Members such as integral, situacao_lote and quantidade_morto are not set by kAbateSql. A
  // change to the values they get by default shows up here as a different body.
  EXPECT_EQ(q[3].body.toStdString(),
            Json::parse(R"({
    "lote_abate": [{"id_ordem_compra_integracao": 9001, "id_lote_abate": 70, "data": "2026-12-15 00:00:00",
      "sequencia": 1, "numero_lote": 3, "id_ordem_compra_gado": 1001, "integral": 1, "situacao_lote": "C",
      "rastreado": 0, "habilitado_ue": 0, "qtde_graxa_boi": 0, "qtde_graxa_vaca": 0}],
    "lote_abate_curral": [{"id_lote_abate_curral": 80, "id_lote_abate": 70, "id_item_recebimento_gado": 60,
      "numero_curral": 12, "quantidade": 18, "quantidade_morto": 0, "quantidade_rejeitado": 0,
      "quantidade_emergencia": 0, "situacao": "C"}]})")
                .dump(4));
  // The lot appears here with only its two ids, unlike in the schedule, and the weight keeps its
  // fraction of 130.25.
  EXPECT_EQ(q[4].body.toStdString(),
            Json::parse(R"({
    "cnpj": [{"cnpj": "12345678000190"}],
    "lote_abate": [{"id_ordem_compra_integracao": 9001, "id_lote_abate": 70}],
    "carcaca_pesagem": [{"id_carcaca_pesagem": 90, "carcaca1": 1, "peso1": 130.25, "id_lote_abate": 70,
      "id_especie_gado": 1, "modificado": 0, "nome_terminal": "BALANCA01"}]})")
                .dump(4));

  std::vector<std::string> labels, keys;
  for (const auto& r : logRows()) {
    labels.push_back(r.identificador);
    keys.push_back(r.chave);
  }
  // The label records both the operation and what the key stands for, which is what lets a logged
  // call be repeated later from its row alone.
  EXPECT_EQ(labels,
            (std::vector<std::string>{"excluirRecebimento (Ordem Compra Gado)", "excluirEscalaAbate (Data Abate)",
                                      "excluirPesagensAbate (id_lote_abate)", "enviarEscalaAbate (Data Abate)",
                                      "enviarPesagensAbate (id_lote_abate)"}));
  // Schedule rows are keyed by the day as day/month/year, while receipts use the order id and
  // weighings the lot id. resolverIntegracao has to turn this text back into a date, so the format
  // is part of the contract.
  EXPECT_EQ(keys, (std::vector<std::string>{"1001", "15/12/2026", "70", "15/12/2026", "70"}));
}

// An offline line builds and logs the body as "Offline" with the open contingency; nothing is sent.
TEST_F(TervantaApi, OfflineLineLogsWithoutSending) {
  registrarTervanta();
  offline();
  tTervantaApi api(shared());
  const TResultado r = api.integrarRecebimentoGado(1001, tDelete);
  // Offline counts as a success for the caller, who can carry on with the close or reopen; only
  // situacaoIntegracao tells it from a call that was really sent.
  EXPECT_TRUE(r.result);
  EXPECT_EQ(r.situacaoIntegracao, QStringLiteral("Offline"));
  EXPECT_TRUE(server.requests().empty());
  const auto rows = logRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].situacao, "Offline");
  // The same body as the withdrawal sent online, so the log row holds the full document although
  // no request was made.
  EXPECT_EQ(rows[0].jsonEnvio, "{\n    \"id_ordem_compra_gado\": 9001\n}");
  EXPECT_EQ(rows[0].jsonRetorno, "");
  EXPECT_EQ(logScalar("id_tervantaapi_contingencia"), "4");
}

TEST_F(TervantaApi, WithoutOpenContingencyLogsNone) {
  registrarTervanta();
  // Contingency 3 is closed already, so ending 4 leaves the line with no open one. The call itself
  // must still go through.
  db.exec("UPDATE zelta_pcp.tervantaapi_contingencia SET data_fim = '2026-12-15' WHERE id_tervantaapi_contingencia = 4");
  server.answer(ScriptedAnswer::json(200, R"({"result":1})"));
  tTervantaApi api(shared());
  api.integrarRecebimentoGado(1001, tDelete);
  // The coalesce turns a null into a visible word, so that the expectation is explicit about the
  // column holding no contingency.
  EXPECT_EQ(logScalar("coalesce(id_tervantaapi_contingencia::text, 'nenhuma')"), "nenhuma");
}

// expectedResult also decides the log row: true expects "Executada" with nothing to resolve, false
// expects "Falha na Execução" left to resolve. expectedMessage is checked against the row in every
// case, raised or not.
struct AnswerCase {
  const char* name;
  ScriptedAnswer answer;
  bool expectedResult;
  std::string expectedError;  // raised text; empty when nothing is raised
  std::string expectedMessage;
};

// TervantaApi is already a gtest fixture, so only the parameter interface is added; deriving from
// TestWithParam would bring in a second Test base.
class TervantaApiAnswers : public TervantaApi, public ::testing::WithParamInterface<AnswerCase> {};

// How an answer is judged; whatever it is, the call is logged before anything is raised.
TEST_P(TervantaApiAnswers, EvaluatedLoggedAndRaised) {
  registrarTervanta();
  server.answer(GetParam().answer);
  tTervantaApi api(shared());
  TResultado r;
  std::string error;
  try {
    // The withdrawal is used because its body is a single key, which leaves the answer as the only
    // thing that varies between cases.
    r = api.integrarRecebimentoGado(1001, tDelete);
  } catch (const IntegrationError& e) {
    error = e.what();
  }
  EXPECT_EQ(error, GetParam().expectedError);
  // When the call raised, r was never assigned and still holds its defaults, so it is compared
  // only if no error came.
  if (error.empty()) {
    EXPECT_EQ(r.result, GetParam().expectedResult);
    EXPECT_EQ(r.mensagemRetorno.toStdString(), GetParam().expectedMessage);
  }
  // Read after both outcomes: a call that ends in an exception must leave exactly one row, just
  // like one that returns.
  const auto rows = logRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].situacao, GetParam().expectedResult ? "Executada" : "Falha na Execução");
  EXPECT_EQ(rows[0].resolve, GetParam().expectedResult ? 0 : 1);
  EXPECT_EQ(rows[0].mensagem, GetParam().expectedMessage);
}

// An HTTP error is reported as prefix, path and body joined without separators, so 500 with
// "falhou" ends in "recebimentofalhou". With an empty body the status line takes its place, in
// parentheses. The last argument names each case, and gtest needs those names unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, TervantaApiAnswers,
    ::testing::Values(
        AnswerCase{"ResultOne", ScriptedAnswer::json(200, R"({"result":1,"status":"ok"})"), true, "", "ok"},
        AnswerCase{"ResultZeroWithStatus", ScriptedAnswer::json(200, R"({"result":0,"status":"Ordem inexistente"})"), false,
                   "Ordem inexistente", "Ordem inexistente"},
        // Without "result" the whole answer is the message.
        AnswerCase{"NoResult", ScriptedAnswer::json(200, R"({"ok":true})"), false, R"({"ok":true})", R"({"ok":true})"},
        // Silence is no success: an empty answer, or a refusal without a message, is a failure
        // raised with a text that says so, the same text the log keeps.
        AnswerCase{"ResultZeroWithoutStatus", ScriptedAnswer::json(200, R"({"result":0})"), false,
                   "A TervantaAPI recusou a operação sem informar o motivo ({\"result\":0}).",
                   "A TervantaAPI recusou a operação sem informar o motivo ({\"result\":0})."},
        AnswerCase{"ResultZeroWithBlankStatus", ScriptedAnswer::json(200, R"({"result":0,"status":" "})"), false,
                   "A TervantaAPI recusou a operação sem informar o motivo ({\"result\":0,\"status\":\" \"}).",
                   "A TervantaAPI recusou a operação sem informar o motivo ({\"result\":0,\"status\":\" \"})."},
        AnswerCase{"EmptyAnswer", ScriptedAnswer::json(200, ""), false,
                   "A TervantaAPI não confirmou a operação: a resposta veio vazia.",
                   "A TervantaAPI não confirmou a operação: a resposta veio vazia."},
        AnswerCase{"HttpError", ScriptedAnswer::json(500, "falhou"), false, "Erro na requisição/api/v1/recebimentofalhou",
                   "Erro na requisição/api/v1/recebimentofalhou"},
        AnswerCase{"HttpErrorWithoutBody", ScriptedAnswer::json(503, ""), false,
                   "Erro na requisição/api/v1/recebimento (HTTP/1.1 503 Service Unavailable)",
                   "Erro na requisição/api/v1/recebimento (HTTP/1.1 503 Service Unavailable)"}),
    [](const auto& info) { return std::string(info.param.name); });

// An API that takes the request and never answers is given up at the read time-out (two minutes
// unless set otherwise): the failure is logged and raised, and the request was sent once.
TEST_F(TervantaApi, SilentApiEndsAtTheReadTimeout) {
  registrarTervanta();
  ScriptedAnswer late = ScriptedAnswer::json(200, R"({"result":1,"status":"tarde demais"})");
  late.delayMs = 5000;  // past the time-out: without one, the call would end in a success
  server.answer(late);
  tTervantaApi api(shared());
  // The default is checked before it is replaced; the value is in milliseconds, so 120000 is the
  // two minutes.
  EXPECT_EQ(api.tempoLimiteLeitura(), 120000);
  // Short enough for a quick test. The message shows it in seconds with a decimal comma: 400
  // becomes "0,4 segundos".
  api.setTempoLimiteLeitura(400);
  QElapsedTimer clock;
  clock.start();
  try {
    api.integrarRecebimentoGado(1001, tInsere);
    FAIL() << "no error";
  } catch (const IntegrationError& e) {
    // Only the beginning is compared, which leaves the rest of the transport text free to change.
    // The path and the transport text follow each other without a separator.
    EXPECT_TRUE(e.message().startsWith(
        QStringLiteral("Erro na requisição/api/v1/recebimentoTempo de espera esgotado: o servidor não respondeu em "
                       "0,4 segundos")))
        << e.what();
  }
  // The limit lies between the 400 ms time-out and the 5000 ms delay, so staying under it shows
  // that the call did not wait for the late answer.
  EXPECT_LT(clock.elapsed(), 4000);
  // A silent API may have acted on the document already, so the client must not send it a second
  // time by itself.
  EXPECT_EQ(server.requests().size(), 1u);
  const auto rows = logRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].situacao, "Falha na Execução");
  EXPECT_EQ(rows[0].resolve, 1);
}

// The record of a call outlives a rollback of the caller's transaction: the API may have acted on it.
TEST_F(TervantaApi, LogOutlivesARollbackOfTheCaller) {
  registrarTervanta();
  server.answer(ScriptedAnswer::json(200, R"({"result":1,"status":"ok"})"));
  tTervantaApi api(shared());
  // The transaction is opened on the very connection the client was given. The log row can outlive
  // the rollback only if it is written outside this transaction.
  shared().startTransaction();
  // This change acts as the control: the last check finds it gone, which proves that the rollback
  // really discarded the caller's work while the log row stayed.
  shared().exec(QStringLiteral(
      "UPDATE zelta_pec.recebimento_gado SET data_fechamento = localtimestamp(0) WHERE id_ordem_compra_gado = 1001"));
  EXPECT_TRUE(api.integrarRecebimentoGado(1001, tInsere).result);
  shared().rollback();
  const auto rows = logRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].identificador, "enviarRecebimento (Ordem Compra Gado)");
  EXPECT_EQ(rows[0].situacao, "Executada");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.recebimento_gado WHERE data_fechamento IS NOT NULL"), "0");
}

// When a later step fails after the API accepted a close (or a reopen), the caller rolls back and
// asks the API to undo it: the withdrawal of the receipt (or its snapshot again) reaches the API
// and is logged, both calls' rows survive the rollback, and a refused undo says what the API holds.
TEST_F(TervantaApi, UndoingAnAcceptedCloseOrReopen) {
  // aceita is the operation the API accepted first, and the same value is later passed to the
  // undo, which works out the opposite by itself. methods and labels list the accepted call first
  // and the undo second.
  struct Case {
    const char* name;
    tOperacao aceita;
    ScriptedAnswer undoAnswer;
    std::vector<std::string> methods;
    std::vector<std::string> labels;
    // Despite the name, this is compared with the whole raised text and not just its start.
    std::string errorStart;  // empty: the undo is accepted
  };
  const ScriptedAnswer ok = ScriptedAnswer::json(200, R"({"result":1,"status":"ok"})");
  const ScriptedAnswer refused = ScriptedAnswer::json(200, R"({"result":0,"status":"Recebimento já abatido"})");
  const std::string enviar = "enviarRecebimento (Ordem Compra Gado)";
  const std::string excluir = "excluirRecebimento (Ordem Compra Gado)";
  // Undoing a close swaps PUT for POST, and undoing a reopen does the reverse. A refused undo puts
  // a sentence on what the API still holds before the API's own message, separated by a line
  // break.
  const Case cases[] = {
      {"CloseWithdrawn", tInsere, ok, {"PUT", "POST"}, {enviar, excluir}, ""},
      {"ReopenSentAgain", tDelete, ok, {"POST", "PUT"}, {excluir, enviar}, ""},
      {"WithdrawalRefused",
       tInsere,
       refused,
       {"PUT", "POST"},
       {enviar, excluir},
       "A TervantaAPI continua com o fechamento do recebimento da ordem 1001, que foi desfeito no banco de dados: "
       "a exclusão enviada não foi aceita. Verifique o log de integração.\nRecebimento já abatido"},
      {"ResendRefused",
       tDelete,
       refused,
       {"POST", "PUT"},
       {excluir, enviar},
       "A TervantaAPI continua sem o recebimento da ordem 1001, cuja reabertura foi desfeita no banco de dados: "
       "o reenvio não foi aceito. Verifique o log de integração.\nRecebimento já abatido"},
  };
  registrarTervanta();
  for (const Case& c : cases) {
    // All cases share one database and one server, so log and requests are emptied to make the
    // indexes of each round start at zero.
    db.exec("DELETE FROM zelta_mat.integracao_log");
    server.clearRequests();
    // The answers are queued in call order: the first is for the close or reopen, the second for
    // the undo.
    server.answer(ok);
    server.answer(c.undoAnswer);
    tTervantaApi api(shared());
    shared().startTransaction();
    // This has to succeed before the rest means anything, since there is something to undo only if
    // the API accepted the first call.
    ASSERT_TRUE(api.integrarRecebimentoGado(1001, c.aceita).result) << c.name;
    shared().rollback();  // a later step of the close or reopen failed
    std::string error;
    try {
      // Called after the rollback, so the shared connection is no longer in the transaction and a
      // resent snapshot shows the data as restored.
      const TResultado r = api.desfazerRecebimentoGado(1001, c.aceita);
      EXPECT_TRUE(r.result) << c.name;
    } catch (const IntegrationError& e) {
      error = e.what();
    }
    // An empty text here means that the undo returned normally, so one comparison covers both the
    // accepted and the refused cases.
    EXPECT_EQ(error, c.errorStart) << c.name;

    std::vector<std::string> methods, labels, situations;
    for (const auto& q : server.requests()) methods.push_back(q.method.toStdString());
    for (const auto& r : logRows()) {
      labels.push_back(r.identificador);
      situations.push_back(r.situacao);
    }
    EXPECT_EQ(methods, c.methods) << c.name;
    EXPECT_EQ(labels, c.labels) << c.name;
    // The first row stays "Executada" whatever happens to the undo, because the API did accept
    // that call; only the second row follows the undo's answer.
    EXPECT_EQ(situations, (std::vector<std::string>{"Executada", c.errorStart.empty() ? "Executada" : "Falha na Execução"}))
        << c.name;
    ASSERT_EQ(server.requests().size(), 2u) << c.name;
    // Both directions use the same path, so the body has to tell them apart: the withdrawal holds
    // only 9001, while the resent snapshot is recognised by its recebimento_item list.
    if (c.aceita == tInsere) {
      EXPECT_EQ(server.requests()[1].body, "{\n    \"id_ordem_compra_gado\": 9001\n}") << c.name;
    } else {
      EXPECT_EQ(server.requests()[1].target, "/api/v1/recebimento") << c.name;
      EXPECT_NE(server.requests()[1].body.indexOf("\"recebimento_item\""), -1) << c.name;
    }
  }
}

TEST_F(TervantaApi, RefusedConnectionIsLoggedAndRaised) {
  registrarTervanta();
  // Closed only after registering, because the address needs the port the server had. Nothing
  // listens there any more, so the connection is refused at once.
  server.close();
  tTervantaApi api(shared());
  try {
    api.integrarRecebimentoGado(1001, tDelete);
    FAIL() << "no error";
  } catch (const IntegrationError& e) {
    // The transport's own text takes the place of the answer body, after the same prefix and path
    // as for an HTTP error.
    EXPECT_EQ(e.message(),
              QStringLiteral("Erro na requisição/api/v1/recebimento") + zelta::net::HttpTransportError::refusedText());
  }
  // There was no answer at all, and the attempt is still recorded as a failure. at() throws on an
  // empty log instead of reading past its end.
  EXPECT_EQ(logRows().at(0).situacao, "Falha na Execução");
}

// A failed schedule call repeated from its log row: the day/month/year key becomes the date again,
// the new row says "Resolvido" (with the row's contingency) and settles the failed one.
TEST_F(TervantaApi, ResolvingAFailedScheduleRow) {
  registrarTervanta();
  server.answer(ScriptedAnswer::json(200, R"({"result":0,"status":"Escala bloqueada"})"));
  tTervantaApi api(shared());
  // The refusal is needed to produce the failed row that the rest of the test repeats.
  EXPECT_THROW(api.integrarEscalaAbate(kDiaAbate, tInsere), IntegrationError);
  // The log holds one row at this point, so the oldest id is that of the failure.
  const zelta::Id falha = std::stoll(logScalar("id_integracao_log"));
  // The line may have gone offline since: repeating is always online.
  offline();
  // No contingency is open from here on. The new row still has to show 4, which it can only take
  // from the failed row and not from a fresh lookup.
  db.exec("UPDATE zelta_pcp.tervantaapi_contingencia SET data_fim = '2026-12-16'");

  server.answer(ScriptedAnswer::json(200, R"({"result":1,"status":"ok"})"));
  const TResultado r = api.resolverIntegracao(falha);

  EXPECT_TRUE(r.result);
  EXPECT_EQ(r.situacaoIntegracao, QStringLiteral("Resolvido"));
  ASSERT_EQ(server.requests().size(), 2u);
  // Equal bodies prove that the key "15/12/2026" was read back as the same day, with day and month
  // not swapped.
  EXPECT_EQ(server.requests()[1].body, server.requests()[0].body);
  const auto rows = logRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].situacao, "Resolvido");
  EXPECT_EQ(rows[1].chave, "15/12/2026");
  EXPECT_EQ(rows[1].identificador, "enviarEscalaAbate (Data Abate)");
  // Offset 1 is the second row, the one written by the repetition.
  EXPECT_EQ(logScalar("id_tervantaapi_contingencia", 1), "4");
  // Settling clears the flag on the old row and points it at the new one; its situacao is not
  // checked here.
  EXPECT_EQ(rows[0].resolve, 0);
  EXPECT_EQ(rows[0].idResolve, logScalar("id_integracao_log", 1));

  // After a repetition the client works as before: a new call is "Executada".
  db.exec("UPDATE zelta_pcp.linha_producao SET modo_operacao_integracao = 0");
  server.answer(ScriptedAnswer::json(200, R"({"result":1})"));
  // The same client object is used on purpose: labelling as "Resolvido" and ignoring offline mode
  // must apply to the one repetition and not stick to the object.
  EXPECT_EQ(api.integrarEscalaAbate(kDiaAbate, tInsere).situacaoIntegracao, QStringLiteral("Executada"));
}

TEST_F(TervantaApi, ResolvingARowOfAnotherApiDoesNothing) {
  registrarWebhook();
  // The label and key are ones this client could repeat, but resource 4 belongs to the webhook
  // API. The row must therefore be turned down by its API and not by its label.
  db.exec(
      "INSERT INTO zelta_mat.integracao_log (id_integracao_log, id_integracao_recurso, identificador, chave, "
      "situacao, resolve_integracao) VALUES (500, 4, 'enviarRecebimento (Ordem Compra Gado)', '1001', "
      "'Falha na Execução', 1)");
  registrarTervanta();
  tTervantaApi api(shared());
  const TResultado r = api.resolverIntegracao(500);
  // The same empty result as for a line that does not use the API: the row is ignored without
  // raising an error.
  EXPECT_TRUE(r.situacaoIntegracao.isEmpty());
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(TervantaApi, OrderWithoutIntegrationIdIsRefused) {
  registrarTervanta();
  // Without this id a withdrawal would have nothing to name the order by, so the client refuses to
  // send even the snapshot.
  db.exec("UPDATE zelta_pec.ordem_compra_gado SET id_ordem_compra_integracao = NULL");
  tTervantaApi api(shared());
  try {
    api.integrarRecebimentoGado(1001, tInsere);
    FAIL() << "no error";
  } catch (const IntegrationError& e) {
    EXPECT_EQ(std::string(e.what()), "Ordem de Compra Integração não Informada!");
  }
  EXPECT_TRUE(server.requests().empty());
  // The refusal comes before the call is made, so unlike a transport failure it leaves no row to
  // resolve.
  EXPECT_TRUE(logRows().empty());
}

// Configuration: no API at all does nothing; an API without the resource, or whose address has
// no port, is an error.
TEST_F(TervantaApi, ConfigurationErrors) {
  {
    // With no API registered the constructor still succeeds, and only the call turns into an empty
    // result.
    tTervantaApi api(shared());
    EXPECT_TRUE(api.integrarRecebimentoGado(1001, tInsere).situacaoIntegracao.isEmpty());
  }
  // Registered without any resource, so the address can be read but the call finds no path for
  // "Recebimento".
  registrarApi(1, "TERVANTAAPI", "http://127.0.0.1:" + std::to_string(server.port()));
  {
    tTervantaApi api(shared());
    // The address is split in two: the host keeps its scheme and the port is held as a number.
    EXPECT_EQ(api.porta(), server.port());
    EXPECT_EQ(api.host(), QStringLiteral("http://127.0.0.1"));
    try {
      api.integrarRecebimentoGado(1001, tInsere);
      FAIL() << "no error";
    } catch (const IntegrationError& e) {
      EXPECT_EQ(std::string(e.what()), "Recurso Recebimento não parametrizado na TervantaAPI! Por forvor verifique");
    }
  }
  // The address still has a scheme, host and path, so the missing port is the only thing to object
  // to.
  db.exec("UPDATE zelta_mat.integracao_api SET url = 'http://127.0.0.1/api'");
  try {
    // The error is raised by the constructor itself, so the next line is reached only if the
    // address was accepted.
    tTervantaApi api(shared());
    FAIL() << "no error";
  } catch (const IntegrationError& e) {
    EXPECT_EQ(std::string(e.what()), "Porta de comunicação não detectada na url TervantaAPI\" Por favor verifique");
  }
  // Checked once for all three configurations: none of them may reach the server or leave a log
  // row.
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(logRows().empty());
}
