// TConexao against a receiver on loopback and the real database: what is sent, what comes back,
// and what the integration log and the resource record.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslCertificate>
#include <libpq-fe.h>

#include "integration/integration_error.h"
#include "integration/webhooks_api_conn.h"
#include "integration_fixture.h"
#include "platform/net_http/throwaway_pki.h"

using namespace zelta::integration;
using zelta::test::IntegrationTest;
using zelta::test::ScriptedAnswer;

namespace {

const QString kApi = QStringLiteral("TervantaWebhooks");
const QString kServico = QStringLiteral("recebimento-animais");
const Json kDocumento = Json::parse(R"({"documento":"RecebimentoAnimais","operacao":"insert","id_integracao":501})");
const std::string kDocumentoTexto = R"({"documento":"RecebimentoAnimais","operacao":"insert","id_integracao":501})";
const std::string kFormato =
    "Atenção Json fora do padrão esperado pelo Tervanta ERP! Campos esperados: status e message, por favor verifique!";

struct Outcome {
  QString result;
  std::string error;  // the text raised, when raised
  int status = 0;
};

Outcome chamar(TConexao& conexao, const QString& operacao, const QString& metodoLog, const QString& retorno,
               const QString& chave = QStringLiteral("1001")) {
  Outcome out;
  try {
    out.result = conexao.RequestJson(kApi, operacao, kServico, chave, kDocumento, out.status, metodoLog, retorno);
  } catch (const IntegrationError& e) {
    out.error = e.what();
  }
  return out;
}

}  // namespace

class Conexao : public IntegrationTest {};

// One case per way a call can end: the result or the error the caller sees, the status, and the
// log rows (label, classification, what is kept as answer and message).
struct CallCase {
  const char* name;
  const char* operacao;
  const char* metodoLog;
  const char* retorno;
  int httpStatus;  // 0: the receiver is not asked (nothing is sent)
  const char* answerBody;
  const char* expectedResult;
  std::string expectedError;
  int expectedStatus;
  size_t expectedRequests;
  std::vector<std::pair<std::string, std::string>> expectedLog;  // (identificador, situacao) per row
  std::string lastMessage;                                       // mensagem_retorno of the last row
};

class ConexaoCalls : public Conexao, public ::testing::WithParamInterface<CallCase> {};

TEST_P(ConexaoCalls, ResultStatusAndLog) {
  const CallCase& c = GetParam();
  registrarWebhook();
  if (c.httpStatus) server.answer(ScriptedAnswer::json(c.httpStatus, c.answerBody));

  TConexao conexao(shared());
  const Outcome out = chamar(conexao, c.operacao, c.metodoLog, c.retorno);

  EXPECT_EQ(out.result.toStdString(), c.expectedResult);
  EXPECT_EQ(out.error, c.expectedError);
  EXPECT_EQ(out.status, c.expectedStatus);
  ASSERT_EQ(server.requests().size(), c.expectedRequests);
  const auto rows = logRows();
  ASSERT_EQ(rows.size(), c.expectedLog.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].identificador, c.expectedLog[i].first) << "row " << i;
    EXPECT_EQ(rows[i].situacao, c.expectedLog[i].second) << "row " << i;
    EXPECT_EQ(rows[i].chave, "1001");
    EXPECT_EQ(rows[i].jsonEnvio, kDocumentoTexto);
  }
  if (!rows.empty()) {
    EXPECT_EQ(rows.back().mensagem, c.lastMessage);
  }
}

const std::string kErro403 = R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})";
const std::string kErroFormato = R"({"errorCode":"404","status":"Erro","message":")" + kFormato + "\"}";

INSTANTIATE_TEST_SUITE_P(Calls, ConexaoCalls,
                         ::testing::Values(
                             // "mensagem" counts as "message"; with "N" the result is the status.
                             CallCase{"MensagemOkWithN",
                                      "I",
                                      "I",
                                      "N",
                                      200,
                                      R"({"status":"OK","mensagem":"Recebido"})",
                                      "OK",
                                      "",
                                      200,
                                      1,
                                      {{"INCLUSÃO", "Integração Concluida"}},
                                      R"({"status":"OK","message":"Recebido"})"},
                             // Without "N" the whole answer is the result.
                             CallCase{"WholeAnswerWithoutN",
                                      "I",
                                      "D",
                                      "S",
                                      201,
                                      R"({"status":"OK","message":"ok"})",
                                      R"({"status":"OK","message":"ok"})",
                                      "",
                                      201,
                                      1,
                                      {{"EXCLUSÃO", "Integração Concluida"}},
                                      R"({"status":"OK","message":"ok"})"},
                             // A status other than "OK" is raised with its message, after a row with the HTTP status and
                             // a second one for the failure.
                             CallCase{"StatusErroRaisesMessage",
                                      "I",
                                      "I",
                                      "N",
                                      200,
                                      R"({"status":"Erro","message":"Nota duplicada"})",
                                      "",
                                      "Nota duplicada",
                                      404,
                                      1,
                                      {{"INCLUSÃO", "Integração Concluida"}, {"INCLUSÃO", "Integração Pendente (Cliente)"}},
                                      "Nota duplicada"},
                             // An HTTP error status is returned as text, not raised.
                             CallCase{"ServerErrorReturnedAsText",
                                      "U",
                                      "I",
                                      "N",
                                      500,
                                      R"({"status":"Erro","message":"banco fora"})",
                                      R"({"status":"Erro","message":"banco fora"})",
                                      "",
                                      500,
                                      1,
                                      {{"INCLUSÃO", "Integração Pendente (Servidor)"}},
                                      R"({"status":"Erro","message":"banco fora"})"},
                             CallCase{"Forbidden403EmptyBody",
                                      "I",
                                      "I",
                                      "N",
                                      403,
                                      "",
                                      kErro403.c_str(),
                                      "",
                                      403,
                                      1,
                                      {{"INCLUSÃO", "Integração Pendente (Cliente)"}},
                                      kErro403},
                             // An answer without "status" and "message" is logged and raised as the format error.
                             CallCase{"AnswerOutOfFormat",
                                      "I",
                                      "I",
                                      "N",
                                      200,
                                      R"({"ok":true})",
                                      "",
                                      kFormato,
                                      404,
                                      1,
                                      {{"INCLUSÃO", "Integração Pendente (Cliente)"}},
                                      kFormato},
                             // Text that merely mentions status and message is no document: the user reads why in
                             // Portuguese, not the JSON library's own wording.
                             CallCase{"NotJsonWithStatusAndMessage",
                                      "I",
                                      "I",
                                      "N",
                                      200,
                                      "status=OK; message=ok",
                                      "",
                                      "A resposta do servidor não é um objeto JSON válido (status=OK; message=ok).",
                                      404,
                                      1,
                                      {{"INCLUSÃO", "Integração Concluida"}, {"INCLUSÃO", "Integração Pendente (Cliente)"}},
                                      "A resposta do servidor não é um objeto JSON válido (status=OK; message=ok)."},
                             // "G" sends nothing and ends in the format error.
                             CallCase{"ConsultaSendsNothing",
                                      "G",
                                      "G",
                                      "N",
                                      0,
                                      "",
                                      "",
                                      kFormato,
                                      404,
                                      0,
                                      {{"CONSULTA", "Integração Pendente (Cliente)"}},
                                      kErroFormato}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Conexao, MethodFollowsTheOperation) {
  registrarWebhook();
  TConexao conexao(shared());
  for (const char* op : {"I", "U", "D"}) chamar(conexao, op, "I", "N");
  ASSERT_EQ(server.requests().size(), 3u);
  EXPECT_EQ(server.requests()[0].method, "POST");
  EXPECT_EQ(server.requests()[1].method, "PUT");
  EXPECT_EQ(server.requests()[2].method, "DELETE");
  EXPECT_EQ(server.requests()[2].body, QByteArray::fromStdString(kDocumentoTexto));
}

TEST_F(Conexao, TrailingSlashOfTheBaseAddressGivesOneSlash) {
  registrarWebhook("/webhooks/");
  TConexao conexao(shared());
  EXPECT_EQ(chamar(conexao, "I", "I", "N").result, QStringLiteral("OK"));
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].target, "/webhooks/recebimento-animais");
}

TEST_F(Conexao, MissingBaseAddressSendsAndLogsNothing) {
  registrarApi(2, "TervantaWebhooks", "");
  registrarRecurso(4, 2, "RecebimentoAnimais", "recebimento-animais");
  TConexao conexao(shared());
  const Outcome out = chamar(conexao, "I", "I", "N");
  EXPECT_EQ(out.result.toStdString(), R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
  EXPECT_TRUE(out.error.empty());
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(logRows().empty());
}

TEST_F(Conexao, RefusedConnectionIsLoggedAsServerOfflineAndRaised) {
  registrarApi(2, "TervantaWebhooks", "http://127.0.0.1:" + std::to_string(server.port()) + "/webhooks");
  registrarRecurso(4, 2, "RecebimentoAnimais", "recebimento-animais");
  server.close();
  TConexao conexao(shared());
  const Outcome out = chamar(conexao, "I", "I", "N");
  EXPECT_NE(out.error.find("10061"), std::string::npos);
  EXPECT_EQ(out.status, 10061);
  const auto rows = logRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].situacao, "Conexão Recusada (Servidor não está online)");
  EXPECT_EQ(rows[0].resolve, 1);
  EXPECT_EQ(db.scalar("SELECT ultima_mensagem FROM zelta_mat.integracao_recurso WHERE id_integracao_recurso = 4"),
            "Não Houve Integração");
}

// A receiver that takes the document and then stays silent, or hangs up without answering, has it
// once: the call fails (at the read time-out, or at the hang-up), is raised in Portuguese and is
// logged as a pending failure; nothing is sent again.
TEST_F(Conexao, ReceiverThatDoesNotAnswerHasTheDocumentOnce) {
  struct Case {
    const char* name;
    ScriptedAnswer answer;
    const char* errorStart;
  };
  ScriptedAnswer late = ScriptedAnswer::json(200, R"({"status":"OK","message":"tarde demais"})");
  late.delayMs = 5000;  // past the time-out: without one, the call would end in a success
  ScriptedAnswer drop;
  drop.drop = true;
  const Case cases[] = {
      {"SilentPastTheTimeout", late, "Tempo de espera esgotado: o servidor não respondeu em 0,4 segundos"},
      {"HangsUp", drop, "O servidor encerrou a conexão sem responder"},
  };
  registrarWebhook();
  for (const Case& c : cases) {
    db.exec("DELETE FROM zelta_mat.integracao_log");
    server.clearRequests();
    server.answer(c.answer);
    TConexao conexao(shared());
    EXPECT_GT(conexao.tempoLimiteLeitura(), 0) << "a receiver must never hold the module forever";
    conexao.setTempoLimiteLeitura(400);
    QElapsedTimer clock;
    clock.start();
    const Outcome out = chamar(conexao, "I", "I", "N");
    EXPECT_LT(clock.elapsed(), 4000) << c.name;
    EXPECT_EQ(QString::fromStdString(out.error).left(QString::fromUtf8(c.errorStart).size()), QString::fromUtf8(c.errorStart))
        << c.name << ": " << out.error;
    QElapsedTimer settle;  // a repeated request would arrive right after the failure
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(server.requests().size(), 1u) << c.name;
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u) << c.name;
    EXPECT_EQ(rows[0].situacao, "Integração Pendente (Cliente)") << c.name;
    EXPECT_EQ(rows[0].resolve, 1) << c.name;
    EXPECT_EQ(rows[0].jsonEnvio, kDocumentoTexto) << c.name;
  }
}

// A failure leaves the earlier failures of the same record and operation pending; a success after
// two failures settles both and leaves the resource's last run as it was.
TEST_F(Conexao, SuccessAfterTwoFailuresResolvesBothAndKeepsThePointer) {
  registrarWebhook();
  server.answer(ScriptedAnswer::json(500, R"({"status":"Erro","message":"x"})"));
  server.answer(ScriptedAnswer::json(503, R"({"status":"Erro","message":"y"})"));
  TConexao conexao(shared());
  chamar(conexao, "I", "I", "N");
  chamar(conexao, "I", "I", "N");
  // Another key is another record, and another label another operation: they stay pending.
  server.answer(ScriptedAnswer::json(500, R"({"status":"Erro","message":"z"})"));
  chamar(conexao, "I", "I", "N", QStringLiteral("2002"));
  server.answer(ScriptedAnswer::json(500, R"({"status":"Erro","message":"w"})"));
  chamar(conexao, "I", "D", "N");
  auto rows = logRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].resolve, 1) << "a failure does not settle an earlier failure";
  db.exec(
      "UPDATE zelta_mat.integracao_recurso SET ponteiro_integracao = 'antes', ultima_mensagem = 'antes' "
      "WHERE id_integracao_recurso = 4");

  EXPECT_EQ(chamar(conexao, "I", "I", "N").result, QStringLiteral("OK"));

  rows = logRows();
  ASSERT_EQ(rows.size(), 5u);
  const std::string novo = db.scalar("SELECT max(id_integracao_log) FROM zelta_mat.integracao_log");
  for (int i : {0, 1}) {
    EXPECT_EQ(rows[i].resolve, 0) << "row " << i;
    EXPECT_EQ(rows[i].idResolve, novo) << "row " << i;
  }
  for (int i : {2, 3}) {
    EXPECT_EQ(rows[i].resolve, 1) << "row " << i;
    EXPECT_EQ(rows[i].idResolve, "") << "row " << i;
  }
  EXPECT_EQ(rows[4].situacao, "Integração Concluida");
  EXPECT_EQ(rows[4].resolve, 0);
  EXPECT_EQ(db.scalar("SELECT ponteiro_integracao || '/' || ultima_mensagem FROM zelta_mat.integracao_recurso "
                      "WHERE id_integracao_recurso = 4"),
            "antes/antes");
}

TEST_F(Conexao, FirstTimeSuccessMovesThePointer) {
  registrarWebhook();
  TConexao conexao(shared());
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
  chamar(conexao, "I", "I", "N");
  const QString ponteiro = QString::fromStdString(
      db.scalar("SELECT ponteiro_integracao FROM zelta_mat.integracao_recurso WHERE id_integracao_recurso = 4"));
  const QDateTime quando = QDateTime::fromString(ponteiro, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  ASSERT_TRUE(quando.isValid()) << ponteiro.toStdString();
  EXPECT_GE(quando, antes);
  EXPECT_EQ(db.scalar("SELECT ultima_mensagem FROM zelta_mat.integracao_recurso WHERE id_integracao_recurso = 4"),
            "Integração OK");
}

// The credentials travel only in the request's authorization, trimmed as stored; no log column
// and no answer holds them.
TEST_F(Conexao, CredentialsGoOnlyToTheReceiver) {
  registrarApi(2, "TervantaWebhooks", server.baseUrl().toStdString() + "/webhooks", "  integra ", " s3gr3d0-w3bh00k ");
  registrarRecurso(4, 2, "RecebimentoAnimais", "recebimento-animais");
  server.answer(ScriptedAnswer::json(401, R"({"status":"Erro","message":"nao autorizado"})"));
  TConexao conexao(shared());
  chamar(conexao, "I", "I", "N");
  chamar(conexao, "I", "I", "N");
  ASSERT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(server.requests()[0].header("Authorization"), "Basic " + QByteArray("integra:s3gr3d0-w3bh00k").toBase64());
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_mat.integracao_log WHERE concat_ws('|', identificador, chave, "
                      "situacao, json_envio, json_retorno, mensagem_retorno) ~ 's3gr3d0|"
                      "aW50ZWdyYTpzM2dyM2QwLXczYmgwMGs'"),
            "0");
}

// The log connection is the module's own: when the server drops it, the next call reconnects.
TEST_F(Conexao, ReconnectsWhenItsConnectionWasDropped) {
  registrarWebhook();
  TConexao conexao(shared());
  EXPECT_EQ(chamar(conexao, "I", "I", "N").result, QStringLiteral("OK"));
  const int pid = PQbackendPID(conexao.conexaoPropria().handle());
  db.exec("SELECT pg_terminate_backend(" + std::to_string(pid) + ")");
  EXPECT_EQ(chamar(conexao, "I", "I", "N").result, QStringLiteral("OK"));
  EXPECT_NE(PQbackendPID(conexao.conexaoPropria().handle()), pid);
  EXPECT_EQ(logRows().size(), 2u);
}

// Its log survives when the screen's transaction on the shared connection is rolled back, even
// one that an earlier failed statement had already doomed.
TEST_F(Conexao, LogOutlivesARollbackOfTheSharedConnection) {
  registrarWebhook();
  shared().startTransaction();
  EXPECT_ANY_THROW(shared().exec(QStringLiteral("SELECT 1 / 0")));
  {
    TConexao conexao(shared());
    server.answer(ScriptedAnswer::json(500, R"({"status":"Erro","message":"x"})"));
    chamar(conexao, "I", "I", "N");
  }
  shared().rollback();
  EXPECT_EQ(logRows().size(), 1u);
}

TEST_F(Conexao, HttpsReceiverWithTrustedCertificate) {
  const auto& pki = zelta::test::throwAwayPki();
  server.close();
  server.useTls(pki.server, pki.serverKey);
  ASSERT_TRUE(server.start());
  registrarWebhook();
  TConexao conexao(shared());
  conexao.http().addTrustedCertificates({pki.ca});
  EXPECT_EQ(chamar(conexao, "I", "I", "N").result, QStringLiteral("OK"));
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(logRows().at(0).situacao, "Integração Concluida");
}

// An untrusted certificate is refused before anything is sent, and logged like any transport failure.
TEST_F(Conexao, HttpsReceiverWithUntrustedCertificateIsRefusedAndLogged) {
  const auto& pki = zelta::test::throwAwayPki();
  server.close();
  server.useTls(pki.server, pki.serverKey);
  ASSERT_TRUE(server.start());
  registrarWebhook();
  TConexao conexao(shared());
  const Outcome out = chamar(conexao, "I", "I", "N");
  EXPECT_FALSE(out.error.empty());
  EXPECT_TRUE(server.requests().empty());
  const auto rows = logRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].situacao, "Integração Pendente (Cliente)");
  EXPECT_EQ(rows[0].mensagem, rows[0].jsonRetorno) << "no answer: the error document is both";
  EXPECT_NE(rows[0].jsonRetorno.find(out.error), std::string::npos);
}

TEST(ConexaoDocuments, HeadOperationAndErrorDocuments) {
  EXPECT_EQ(TConexao::RetornaHeadJson("RecebimentoAnimais", "insert", 501).dump(), kDocumentoTexto);
  EXPECT_EQ(TConexao::RetornaOperacao("D"), "delete");
  EXPECT_EQ(TConexao::RetornaOperacao("I"), "insert");
  EXPECT_EQ(TConexao::RetornaOperacao("U"), "update");
  EXPECT_EQ(TConexao::RetornaOperacao(""), "update");
  EXPECT_EQ(TConexao::erroJson("falhou").dump(), R"({"errorCode":"404","status":"Erro","message":"falhou"})");
}

// The connection of its own takes the host's password from the parameters; a refused login says
// why without ever repeating it.
TEST_F(Conexao, RefusedLoginNeverShowsThePassword) {
  db.exec(
      "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'integdev_login') THEN "
      "CREATE ROLE integdev_login LOGIN PASSWORD 'a-senha-certa'; END IF; END $$");
  shared().setParamValue(QStringLiteral("SERVER NAME"), QStringLiteral("127.0.0.1"));
  shared().setParamValue(QStringLiteral("USER NAME"), QStringLiteral("integdev_login"));
  shared().setParamValue(QStringLiteral("PASSWORD"), QStringLiteral("senha-errada-4471"));
  try {
    TConexao conexao(shared());
    FAIL() << "a wrong password was accepted";
  } catch (const std::exception& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("integdev_login"), std::string::npos) << text;
    EXPECT_EQ(text.find("senha-errada-4471"), std::string::npos) << text;
  }
}
