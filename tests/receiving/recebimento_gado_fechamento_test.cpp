// Closing and reopening a receipt on the real receiving detail (offscreen) over a real database,
// with the slaughter-data API and the animal-receipt webhook as real HTTP peers on loopback: what
// is committed, what each peer receives, what the integration log keeps, that every path ends the
// shared connection's transaction, and that the screen shows the order's new state at once.
#include <gtest/gtest.h>

#include <libpq-fe.h>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include "integration/tervanta_api.h"
#include "platform/core/guard.h"
#include "platform/net/http_wait_indicator.h"
#include "platform/net_http/loopback_http_server.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_text.h"
#include "receiving/u_recebimento_gado.h"
#include "receiving/u_recebimento_gado_detalhe.h"
#include "support/commit_relay.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"

using namespace zelta::receiving;
using namespace zelta::test;

namespace {

// Order 1 (approved) of company 1 on line 11 with two receipts (40, 41) and one producer invoice.
const char* const kFixture = R"(
INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Teste', 'MT');
INSERT INTO zelta_pec.parametros (codigo_empresa, aprovacao_ordem_compra, pesagem_recebimento, informar_veiculo_ponto1)
  VALUES (1, 1, 0, 0);
INSERT INTO zelta_pec.parametro_ordem_compra_gado (codigo_empresa) VALUES (1);
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
  VALUES (11, 1, 'Linha', 1, 'M');
INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (1, 'Boi', 'M');
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj)
  VALUES (2, 102, 'Bruno Pecuarista', 1, '123.456.789-09');
INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES (21, 'Fazenda Boa Vista', 2);
INSERT INTO zelta_pec.destino_abate (id_destino_abate, descricao, exige_conferencia_assinatura, tipo_destino, prioridade)
  VALUES (3, 'Mercado Interno', 0, 'P', 3);
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, id_entidade_proprietario,
    id_propriedade_rural, id_destino_abate, data_abate, situacao, id_ordem_compra_integracao)
  VALUES (1, 1, 11, 2, 21, 3, '2030-05-10', 'AP', 9001);
INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_liquido) VALUES (70, 1, 12000), (71, 1, 6000);
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_pesagem_gado) VALUES (40, 1, 70), (41, 1, 71);
INSERT INTO zelta_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (40, 1, 20), (41, 1, 10);
INSERT INTO zelta_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1101, 'Compra');
INSERT INTO zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade,
    codigo_natureza_operacao, numero_nota_fiscal_produtor, serie, valor_total, modelo_documento_fiscal)
  VALUES (501, 1, 2, 1101, 777, '2', 800, 5);
)";

const QDate kDia(2030, 5, 10);
const char* const kApiAceita = R"({"result":1,"status":"OK"})";

class ReceiptClosingTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec(kFixture);
    // The host's connection parameters: the integrations open their log connections with them.
    auto& shared = module.database();
    auto env = [](const char* n, const char* d) {
      const char* v = std::getenv(n);
      return QString::fromUtf8(v && *v ? v : d);
    };
    shared.setParamValue(QStringLiteral("SERVER NAME"), env("PGHOST", "127.0.0.1"));
    shared.setParamValue(QStringLiteral("PORT"), env("PGPORT", "5432"));
    shared.setParamValue(QStringLiteral("DATABASE NAME"), QString::fromStdString(db.name()));
    shared.setParamValue(QStringLiteral("USER NAME"), env("PGUSER", ""));
    shared.setParamValue(QStringLiteral("PASSWORD"), env("PGPASSWORD", ""));
    shared.setParamValue(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1"));
    ASSERT_TRUE(api.start());
    ASSERT_TRUE(webhook.start());

    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
    list = std::make_unique<TF_RecebimentoGado>();
    F_RecebimentoGado = list.get();
    showActive(list.get());
    list->DBLookupComboBox1->setKeyValue(11);
    list->DateAbate->setDate(kDia);
    list->B_LocalizaClick();
    ASSERT_TRUE(list->MainTable.locate("Número Ordem Compra", 1));
    detail = F_RecebimentoGadoDetalhe;
    ASSERT_NE(detail, nullptr);
    detail->hide();
    detail->MainTable = &list->MainTable;
    showActive(detail);
    detail->tempoLimiteWebhookMs = 500;
  }
  void TearDown() override {
    if (detail) detail->hide();
    F_RecebimentoGado = nullptr;
    list.reset();
    zelta::setErrorHandler(previousHandler);
  }

  // The slaughter-data API in use for the order's line, and the webhook receiver.
  void configuraApi() {
    db.exec("UPDATE zelta_pcp.linha_producao SET utiliza_integ_api_tervanta = 1, modo_operacao_integracao = 0");
    db.exec(
        "INSERT INTO zelta_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (1, 'TERVANTAAPI', "
        "'http://127.0.0.1:" +
        std::to_string(api.port()) + "', 'operador', 'senha-api')");
    db.exec(
        "INSERT INTO zelta_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) "
        "VALUES (1, 1, 'Recebimento', '/api/v1/recebimento')");
    detail->tervantaAPI().setTempoLimiteLeitura(2000);
  }
  void configuraWebhook() {
    db.exec(
        "INSERT INTO zelta_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (2, 'TervantaWebhooks', '" +
        webhook.baseUrl().toStdString() + "/webhooks', 'integra', 'senha-webhook')");
    db.exec(
        "INSERT INTO zelta_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) "
        "VALUES (4, 2, 'RecebimentoAnimais', 'recebimento-animais')");
  }

  // The order in the state an action starts from (closed, before a reopening) as the screen shows
  // it; the peers have received nothing yet, and the API accepts the action and its undoing.
  void comecaDe(bool fechada) {
    if ((situacao() == "RE") != fechada)
      db.exec(std::string("SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(1, '") + (fechada ? "F" : "R") +
              "')");
    detail->Q_Recebimento.close();
    detail->Q_Recebimento.open();
    api.clearRequests();
    webhook.clearRequests();
    api.answer(ScriptedAnswer::json(200, kApiAceita));
    api.answer(ScriptedAnswer::json(200, kApiAceita));
  }

  // Presses the button, answering Yes to the confirmation.
  void clica() {
    dialogs.clear();
    errors.clear();
    dialogs.answer(zelta::ui::Button::Yes);
    detail->B_FecharRecebimento->click();
  }
  std::string situacao() { return db.scalar("SELECT situacao FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"); }
  std::string fechados() {
    return db.scalar("SELECT count(*) FROM zelta_pec.recebimento_gado WHERE data_fechamento IS NOT NULL");
  }
  int logs(const std::string& where) {
    return std::stoi(db.scalar("SELECT count(*) FROM zelta_mat.integracao_log WHERE " + where));
  }
  // The shared connection is back to no transaction (and not left aborted).
  void semTransacao() {
    EXPECT_EQ(PQtransactionStatus(module.database().handle()), PQTRANS_IDLE);
    EXPECT_FALSE(module.database().inTransaction());
  }
  void esperaFechado(bool fechado) {
    EXPECT_EQ(situacao(), fechado ? "RE" : "AP");
    EXPECT_EQ(fechados(), fechado ? "2" : "0");
    EXPECT_EQ(detail->B_FecharRecebimento->text(), fechado ? "&Reabrir" : "&Fechar");
  }

  TestDatabase db;
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  LoopbackHttpServer api, webhook;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
  std::unique_ptr<TF_RecebimentoGado> list;
  TF_RecebimentoGadoDetalhe* detail = nullptr;
};

}  // namespace

// Nothing configured: the database procedure alone closes and reopens, and each action commits.
TEST_F(ReceiptClosingTest, ClosesAndReopensWithoutIntegrations) {
  esperaFechado(false);
  // "No" changes nothing.
  dialogs.answer(zelta::ui::Button::No);
  detail->B_FecharRecebimento->click();
  esperaFechado(false);

  clica();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  ASSERT_FALSE(dialogs.shown().empty());
  EXPECT_EQ(dialogs.shown()[0].text, "Confirma o Fechamento do Recebimento Gado?");
  esperaFechado(true);
  EXPECT_EQ(detail->B_FecharRecebimento->toolTip(), "Reabrir Recebimento Gado");
  semTransacao();

  clica();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(dialogs.shown()[0].text, "Confirma a Reabertura do Recebimento Gado?");
  esperaFechado(false);
  semTransacao();
  EXPECT_TRUE(api.requests().empty());
  EXPECT_TRUE(webhook.requests().empty());
}

// Both peers accept: each hears of the close once, then of the reopening once, and the log keeps
// every call.
TEST_F(ReceiptClosingTest, PeersThatAcceptHearOfEachActionOnce) {
  configuraApi();
  configuraWebhook();
  api.answer(ScriptedAnswer::json(200, kApiAceita));
  clica();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  esperaFechado(true);
  semTransacao();
  ASSERT_EQ(api.requests().size(), 1u);
  EXPECT_EQ(api.requests()[0].method, "PUT");
  ASSERT_EQ(webhook.requests().size(), 1u);
  EXPECT_NE(webhook.requests()[0].body.indexOf(R"("operacao":"insert")"), -1);
  EXPECT_EQ(logs("situacao = 'Integração Concluida'"), 1);
  EXPECT_EQ(logs("identificador = 'enviarRecebimento (Ordem Compra Gado)'"), 1);

  api.answer(ScriptedAnswer::json(200, kApiAceita));
  clica();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  esperaFechado(false);
  semTransacao();
  ASSERT_EQ(api.requests().size(), 2u);
  EXPECT_EQ(api.requests()[1].method, "POST");
  ASSERT_EQ(webhook.requests().size(), 2u);
  EXPECT_NE(webhook.requests()[1].body.indexOf(R"("operacao":"delete")"), -1);
  EXPECT_EQ(logs("identificador = 'excluirRecebimento (Ordem Compra Gado)'"), 1);
}

// A webhook peer that refuses, fails, hangs past the time-out or answers garbage rolls the close
// back whole: the order stays open, the API that had accepted is sent the withdrawal, the attempt
// is in the log, and nothing is sent twice. The peer that hung may have taken the invoice: it is
// sent its withdrawal too.
TEST_F(ReceiptClosingTest, BadWebhookPeerRollsTheCloseBackAndWithdrawsItAtTheApi) {
  configuraApi();
  configuraWebhook();
  ScriptedAnswer silencio;
  silencio.silent = true;
  ScriptedAnswer lixo;
  lixo.status = 200;
  lixo.raw = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 9\r\nConnection: close\r\n\r\n<html>?!<";
  const struct {
    const char* nome;
    ScriptedAnswer resposta;
    bool semResposta;
  } casos[] = {
      {"refusal", ScriptedAnswer::json(200, R"({"status":"Erro","message":"Nota recusada"})"), false},
      {"server error", ScriptedAnswer::json(500, R"({"status":"Erro","message":"Falha interna"})"), false},
      {"hangs", silencio, true},
      {"garbage", lixo, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    api.clearRequests();
    webhook.clearRequests();
    const int logsAntes = logs("true");
    const int webhookAntes = logs("id_integracao_recurso = 4");
    api.answer(ScriptedAnswer::json(200, kApiAceita));
    api.answer(ScriptedAnswer::json(200, kApiAceita));
    webhook.answer(caso.resposta);
    clica();

    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Erro ao comunicar com o WebHooks \r")) << errors[0].toStdString();
    esperaFechado(false);
    semTransacao();
    ASSERT_EQ(webhook.requests().size(), caso.semResposta ? 2u : 1u);
    if (caso.semResposta) {
      EXPECT_NE(webhook.requests()[1].body.indexOf(R"("operacao":"delete")"), -1);
    }
    ASSERT_EQ(api.requests().size(), 2u);
    EXPECT_EQ(api.requests()[0].method, "PUT");
    EXPECT_EQ(api.requests()[1].method, "POST");  // the withdrawal
    // The webhook's attempt, the API's close and its withdrawal.
    EXPECT_GE(logs("true") - logsAntes, 3);
    EXPECT_GE(logs("id_integracao_recurso = 4") - webhookAntes, 1);
  }
  EXPECT_EQ(logs("identificador = 'excluirRecebimento (Ordem Compra Gado)'"), 4);
}

// An API that does not accept the close (a refusal without a message, an empty answer) fails it:
// rolled back, the webhook never hears of it, nothing to withdraw.
TEST_F(ReceiptClosingTest, ApiNotAcceptingFailsTheCloseBeforeTheWebhook) {
  configuraApi();
  configuraWebhook();
  for (const QByteArray& resposta : {QByteArray(R"({"result":0})"), QByteArray()}) {
    SCOPED_TRACE(resposta.toStdString());
    api.clearRequests();
    api.answer(ScriptedAnswer::json(200, resposta));
    clica();
    EXPECT_EQ(errors.size(), 1);
    esperaFechado(false);
    semTransacao();
    EXPECT_EQ(api.requests().size(), 1u);
    EXPECT_TRUE(webhook.requests().empty());
  }
}

// A peer that got the request and answers late, or keeps the call alive byte by byte, may hold
// the close: the call ends at its time-out or at the plant's deadline for a whole call (not a
// minute later), the close is rolled back, and the peer is sent the withdrawal like one that
// accepted; when that is refused too, the user reads that the peer may hold the close.
TEST_F(ReceiptClosingTest, PeersThatMayHoldTheCloseAreSentItsWithdrawal) {
  configuraApi();
  configuraWebhook();
  db.exec("INSERT INTO zelta.config_zelta (segundos_limite_integracao) VALUES (1)");
  ScriptedAnswer atrasada = ScriptedAnswer::json(200, R"({"status":"OK","message":"ok"})");
  atrasada.delayMs = 1500;  // past the webhook's 500 ms time-out
  ScriptedAnswer gotejando = ScriptedAnswer::json(200, QByteArray(300, ' ') + kApiAceita);
  gotejando.trickleMs = 40;  // a byte well within the 2 s silence, the answer after 13 s
  const QByteArray recusa = R"({"status":"Erro","message":"Nota desconhecida"})";
  const struct {
    const char* nome;
    bool apiGoteja;         // else the API accepts and the webhook answers late
    bool retiradaRecusada;  // the withdrawal is refused too
  } casos[] = {
      {"late webhook", false, false},
      {"late webhook, withdrawal refused", false, true},
      {"trickling API", true, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    api.clearRequests();
    webhook.clearRequests();
    api.answer(caso.apiGoteja ? gotejando : ScriptedAnswer::json(200, kApiAceita));
    api.answer(ScriptedAnswer::json(200, kApiAceita));
    webhook.answer(atrasada);
    webhook.answer(ScriptedAnswer::json(200, caso.retiradaRecusada ? recusa : QByteArray(R"({"status":"OK","message":"ok"})")));
    QElapsedTimer relogio;
    relogio.start();
    clica();
    EXPECT_LT(relogio.elapsed(), 8000);

    // The action's error, and the refused withdrawal through the same error dialog.
    ASSERT_EQ(errors.size(), caso.retiradaRecusada ? 2 : 1) << errors.join('\n').toStdString();
    esperaFechado(false);
    semTransacao();
    // The API: the close and its withdrawal, whether it accepted or may have.
    ASSERT_EQ(api.requests().size(), 2u);
    EXPECT_EQ(api.requests()[0].method, "PUT");
    EXPECT_EQ(api.requests()[1].method, "POST");
    // The webhook: never reached after the API failed; otherwise the invoice and its withdrawal.
    ASSERT_EQ(webhook.requests().size(), caso.apiGoteja ? 0u : 2u);
    if (!caso.apiGoteja) {
      EXPECT_NE(webhook.requests()[0].body.indexOf(R"("operacao":"insert")"), -1);
      EXPECT_NE(webhook.requests()[1].body.indexOf(R"("operacao":"delete")"), -1);
      EXPECT_NE(webhook.requests()[1].body.indexOf(R"("id_integracao":501)"), -1);
    }
    bool avisado = false;
    for (const QString& e : errors)
      avisado |= e.startsWith("O WebHooks pode ter ficado com o fechamento") && e.contains("Nota desconhecida");
    EXPECT_EQ(avisado, caso.retiradaRecusada) << errors.join('\n').toStdString();
  }
}

// The withdrawal refused too: the user is told that the API still holds the close.
TEST_F(ReceiptClosingTest, FailedWithdrawalIsToldToTheUser) {
  configuraApi();
  configuraWebhook();
  api.answer(ScriptedAnswer::json(200, kApiAceita));
  api.answer(ScriptedAnswer::json(200, R"({"result":0,"status":"Ordem em uso"})"));
  webhook.answer(ScriptedAnswer::json(500, R"({"status":"Erro","message":"Falha interna"})"));
  clica();
  esperaFechado(false);
  semTransacao();
  bool avisado = false;
  for (const QString& e : errors) avisado |= e.contains("continua com o fechamento") && e.contains("Ordem em uso");
  EXPECT_TRUE(avisado) << errors.join('\n').toStdString();
}

// Reopening: the webhook failing after the API accepted keeps the receipt closed and sends the API
// the receipt again; a receipt of the order that came from the integration API (not the first one)
// refuses the reopening before anything changes.
TEST_F(ReceiptClosingTest, ReopeningRolledBackOrRefused) {
  db.exec("SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(1, 'F')");
  detail->Q_Recebimento.close();
  detail->Q_Recebimento.open();
  configuraApi();
  configuraWebhook();

  api.answer(ScriptedAnswer::json(200, kApiAceita));
  api.answer(ScriptedAnswer::json(200, kApiAceita));
  webhook.answer(ScriptedAnswer::json(500, R"({"status":"Erro","message":"Falha interna"})"));
  clica();
  EXPECT_EQ(errors.size(), 1);
  esperaFechado(true);
  semTransacao();
  ASSERT_EQ(api.requests().size(), 2u);
  EXPECT_EQ(api.requests()[0].method, "POST");
  EXPECT_EQ(api.requests()[1].method, "PUT");  // the receipt again
  EXPECT_EQ(webhook.requests().size(), 1u);

  api.clearRequests();
  webhook.clearRequests();
  db.exec("UPDATE zelta_pec.recebimento_gado SET id_recebimento_gado_integra = 7 WHERE id_recebimento_gado = 41");
  clica();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_TRUE(
      dialogs.texts().contains("Atenção! Não é possível reabrir o Recebimento pois o mesmo foi originado da API de Integração."));
  esperaFechado(true);
  semTransacao();
  EXPECT_TRUE(api.requests().empty());
  EXPECT_TRUE(webhook.requests().empty());
}

// A screen left open while another workstation closed (or reopened) the order refuses to do it
// again, tells no peer, and shows the state the database has.
TEST_F(ReceiptClosingTest, ScreenLeftOpenRefusesWhatAnotherWorkstationDid) {
  configuraApi();
  configuraWebhook();
  const struct {
    const char* outra;
    bool fechadoDepois;
  } casos[] = {{"F", true}, {"R", false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.outra);
    db.exec(std::string("SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(1, '") + caso.outra + "')");
    clica();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(dialogs.shown().size(), 2u);
    esperaFechado(caso.fechadoDepois);
    semTransacao();
    EXPECT_TRUE(api.requests().empty());
    EXPECT_TRUE(webhook.requests().empty());
  }
}

// The webhook receiver accepts the first invoice of the order and refuses the second (or every
// invoice is accepted and the commit fails): the action is undone, and the receiver is sent the
// withdrawal ("delete") of what it accepted after a close, the same invoices again ("insert")
// after a reopen, each logged, as the API is sent its own; when the receiver refuses that too,
// the user is told it still holds them.
TEST_F(ReceiptClosingTest, WebhookInvoicesAcceptedBeforeAFailureAreWithdrawn) {
  db.exec(
      "INSERT INTO zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade, "
      "codigo_natureza_operacao, numero_nota_fiscal_produtor, serie, valor_total, modelo_documento_fiscal) "
      "VALUES (502, 1, 2, 1101, 778, '2', 400, 5)");
  configuraApi();
  configuraWebhook();
  const QByteArray ok = R"({"status":"OK","message":"ok"})";
  const QByteArray recusa = R"({"status":"Erro","message":"Nota em uso"})";
  const struct {
    const char* nome;
    bool reabrindo;
    bool commitFalha;           // both invoices accepted, the commit then fails
    bool desfazerRecusado;      // the receiver refuses the withdrawal / re-send too
    const char* enviada;        // the operation announced
    const char* desfeita;       // the operation that undoes it
    std::vector<int> desfazer;  // invoices withdrawn or sent again
  } casos[] = {
      {"close, second invoice refused", false, false, false, "insert", "delete", {501}},
      {"close, withdrawal refused", false, false, true, "insert", "delete", {501}},
      {"reopen, second invoice refused", true, false, false, "delete", "insert", {501}},
      {"close, commit fails", false, true, false, "insert", "delete", {501, 502}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    comecaDe(caso.reabrindo);
    const int exclusoesAntes = logs("id_integracao_recurso = 4 AND identificador = 'EXCLUSÃO'");
    const int inclusoesAntes = logs("id_integracao_recurso = 4 AND identificador = 'INCLUSÃO'");
    if (caso.commitFalha) {
      // A check the database runs only at commit, refusing this close.
      db.exec(R"(CREATE FUNCTION public.recusa_no_commit() RETURNS trigger LANGUAGE plpgsql AS
                 $$ BEGIN RAISE EXCEPTION 'recusado no commit'; END $$;
                 CREATE CONSTRAINT TRIGGER recusa_no_commit AFTER UPDATE ON zelta_pec.ordem_compra_gado
                   DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION public.recusa_no_commit();)");
      webhook.answer(ScriptedAnswer::json(200, ok));
      webhook.answer(ScriptedAnswer::json(200, ok));
    } else {
      webhook.answer(ScriptedAnswer::json(200, ok));
      webhook.answer(ScriptedAnswer::json(200, recusa));
    }
    for (size_t i = 0; i < caso.desfazer.size(); ++i)
      webhook.answer(ScriptedAnswer::json(200, caso.desfazerRecusado ? recusa : ok));
    clica();
    if (caso.commitFalha)
      db.exec("DROP TRIGGER recusa_no_commit ON zelta_pec.ordem_compra_gado; DROP FUNCTION public.recusa_no_commit()");

    // The action's error, and a refused withdrawal through the same error dialog.
    ASSERT_EQ(errors.size(), caso.desfazerRecusado ? 2 : 1) << errors.join('\n').toStdString();
    esperaFechado(caso.reabrindo);
    semTransacao();
    ASSERT_EQ(webhook.requests().size(), 2u + caso.desfazer.size());
    for (size_t i = 0; i < 2; ++i)
      EXPECT_NE(webhook.requests()[i].body.indexOf(QByteArray(R"("operacao":")") + caso.enviada + '"'), -1);
    for (size_t i = 0; i < caso.desfazer.size(); ++i) {
      const QByteArray corpo = webhook.requests()[2 + i].body;
      EXPECT_EQ(webhook.requests()[2 + i].method, "POST");
      EXPECT_NE(corpo.indexOf(QByteArray(R"("operacao":")") + caso.desfeita + '"'), -1) << corpo.toStdString();
      EXPECT_NE(corpo.indexOf(QByteArray(R"("id_integracao":)") + QByteArray::number(caso.desfazer[i])), -1)
          << corpo.toStdString();
    }
    // Every call is in the log: the two announcements and each undoing one.
    const int exclusoes = logs("id_integracao_recurso = 4 AND identificador = 'EXCLUSÃO'") - exclusoesAntes;
    const int inclusoes = logs("id_integracao_recurso = 4 AND identificador = 'INCLUSÃO'") - inclusoesAntes;
    EXPECT_GE(caso.reabrindo ? inclusoes : exclusoes, static_cast<int>(caso.desfazer.size()));
    EXPECT_GE(caso.reabrindo ? exclusoes : inclusoes, 2);
    // The API accepted too, and is sent its withdrawal (after a reopen, the receipt again).
    ASSERT_EQ(api.requests().size(), 2u);
    EXPECT_EQ(api.requests()[0].method, caso.reabrindo ? "POST" : "PUT");
    EXPECT_EQ(api.requests()[1].method, caso.reabrindo ? "PUT" : "POST");
    bool avisado = false;
    for (const QString& e : errors) avisado |= e.startsWith("O WebHooks continua") && e.contains("Nota em uso");
    EXPECT_EQ(avisado, caso.desfazerRecusado) << errors.join('\n').toStdString();
  }
}

namespace {

// The clerk at the wait window: once the window calling `peer` has counted a second, presses
// "Cancelar" (once); what the window said is kept.
class Desistente {
public:
  explicit Desistente(const QString& peer) : peer_(peer) {
    QObject::connect(&relogio_, &QTimer::timeout, [this] {
      zelta::net::HttpWaitIndicator* w = zelta::net::HttpWaitIndicator::current();
      if (cancelou || !w || !w->isVisible() || w->peer() != peer_) return;
      if (vistas.isEmpty() || vistas.last() != w->message()) vistas << w->message();
      if (vistas.size() < 2) return;  // the time has moved on once
      abertasAoCancelar = abertas ? abertas() : -1;
      cancelou = true;
      w->findChild<QPushButton*>(QStringLiteral("B_Cancelar"))->click();
    });
    relogio_.start(20);
  }
  std::function<int()> abertas;  // the peer's open connections, read as the clerk cancels
  QStringList vistas;
  bool cancelou = false;
  int abertasAoCancelar = -1;

private:
  QString peer_;
  QTimer relogio_;
};

}  // namespace

// A peer that holds the call (it got the request and says nothing) and the clerk who cancels the
// wait: the window named that peer and counted the time, the call ends while the peer still holds
// it, and the action treats it as that step's failure — rolled back whole, the peers that accepted
// or may hold the change sent its undoing, the log keeping the call as failed and cancelled.
TEST_F(ReceiptClosingTest, CancellingAWaitFailsThatStepAndUndoesTheAction) {
  configuraApi();
  configuraWebhook();
  // Only the clerk ends these waits within seconds.
  detail->tempoLimiteWebhookMs = 30000;
  detail->tervantaAPI().setTempoLimiteLeitura(30000);
  const QByteArray ok = R"({"status":"OK","message":"ok"})";
  ScriptedAnswer silencio;
  silencio.silent = true;
  const struct {
    const char* nome;
    bool reabrindo;
    bool apiSegura;                      // the API holds the call, else the webhook receiver does
    std::vector<QByteArray> metodosApi;  // the action's call, then its undoing
    std::vector<const char*> webhook;    // the operations the receiver is sent
  } casos[] = {
      {"close, webhook holds it", false, false, {"PUT", "POST"}, {"insert", "delete"}},
      {"close, API holds it", false, true, {"PUT", "POST"}, {}},
      {"reopen, webhook holds it", true, false, {"POST", "PUT"}, {"delete", "insert"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    if ((situacao() == "RE") != caso.reabrindo)
      db.exec(std::string("SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(1, '") +
              (caso.reabrindo ? "F" : "R") + "')");
    detail->Q_Recebimento.close();
    detail->Q_Recebimento.open();
    api.clearRequests();
    webhook.clearRequests();
    api.answer(caso.apiSegura ? silencio : ScriptedAnswer::json(200, kApiAceita));
    api.answer(ScriptedAnswer::json(200, kApiAceita));
    if (!caso.apiSegura) {
      webhook.answer(silencio);
      webhook.answer(ScriptedAnswer::json(200, ok));
    }
    LoopbackHttpServer& segura = caso.apiSegura ? api : webhook;
    const QString peer =
        QStringLiteral("%1 (127.0.0.1:%2)").arg(caso.apiSegura ? "TERVANTAAPI" : "TervantaWebhooks").arg(segura.port());
    const int recurso = caso.apiSegura ? 1 : 4;
    const std::string cancelada =
        "id_integracao_recurso = " + std::to_string(recurso) + " AND mensagem_retorno LIKE '%cancelada pelo usuário%'";
    const int canceladasAntes = logs(cancelada);
    Desistente balanceiro(peer);
    balanceiro.abertas = [&] { return segura.openConnections(); };
    clica();

    EXPECT_TRUE(balanceiro.cancelou);
    ASSERT_GE(balanceiro.vistas.size(), 2);
    EXPECT_EQ(balanceiro.vistas[0], QStringLiteral("Aguardando resposta de %1… 0 s").arg(peer));
    EXPECT_EQ(balanceiro.vistas[1], QStringLiteral("Aguardando resposta de %1… 1 s").arg(peer));
    EXPECT_EQ(balanceiro.abertasAoCancelar, 1);  // the peer was still holding the call
    ASSERT_EQ(errors.size(), 1) << dialogs.texts().join('\n').toStdString();
    if (!caso.apiSegura) {
      EXPECT_TRUE(errors[0].startsWith("Erro ao comunicar com o WebHooks \r")) << errors[0].toStdString();
    }
    EXPECT_TRUE(errors[0].contains("Chamada cancelada pelo usuário")) << errors[0].toStdString();
    esperaFechado(caso.reabrindo);
    semTransacao();
    ASSERT_EQ(api.requests().size(), caso.metodosApi.size());
    for (size_t i = 0; i < caso.metodosApi.size(); ++i) EXPECT_EQ(api.requests()[i].method, caso.metodosApi[i]) << i;
    ASSERT_EQ(webhook.requests().size(), caso.webhook.size());
    for (size_t i = 0; i < caso.webhook.size(); ++i)
      EXPECT_NE(webhook.requests()[i].body.indexOf(QByteArray(R"("operacao":")") + caso.webhook[i] + '"'), -1) << i;
    EXPECT_EQ(logs(cancelada) - canceladasAntes, 1);
  }
  // The API's cancelled calls are failures in its log.
  EXPECT_EQ(logs("id_integracao_recurso = 1 AND situacao = 'Falha na Execução' AND mensagem_retorno LIKE "
                 "'%cancelada pelo usuário%'"),
            1);
}

namespace {

// The shared connection reaches the server through a relay that can lose the COMMIT's answer, or
// the COMMIT itself, as a network does.
class ReceiptClosingThroughRelayTest : public ReceiptClosingTest {
protected:
  void SetUp() override {
    module.database().attach(PQconnectdb(relay.conninfo(db.name()).c_str()));
    ASSERT_TRUE(module.database().connected());
    ReceiptClosingTest::SetUp();
  }
  void TearDown() override {
    relay.refuseConnections(false);
    ReceiptClosingTest::TearDown();
    PGconn* handle = module.database().handle();
    module.database().close();
    PQfinish(handle);
  }
  CommitRelay relay;
};

}  // namespace

// The connection drops while the close (or the reopening) commits. What the server says became
// of the transaction is what the screen and the peers are left with: committed is a success
// (nobody is sent a withdrawal, the button shows the new state); a commit that never arrived is
// undone at the peers and told as today; and when the server cannot be asked, the user is told
// exactly that and nothing is withdrawn on a guess.
TEST_F(ReceiptClosingThroughRelayTest, ACommitWhoseConnectionIsLostEndsAsTheServerSays) {
  configuraApi();
  configuraWebhook();
  const struct {
    const char* nome;
    bool reabrindo;
    CommitRelay::OnCommit falha;
    bool servidorInacessivel;
    bool fechadoDepois;
    const char* erro;  // the start of what the user reads; none for a success
    bool desfeito;     // the peers are sent the undoing call
  } casos[] = {
      {"close committed, its answer lost", false, CommitRelay::OnCommit::DropReply, false, true, nullptr, false},
      {"reopening committed, its answer lost", true, CommitRelay::OnCommit::DropReply, false, false, nullptr, false},
      {"close never reached the server", false, CommitRelay::OnCommit::DropCommit, false, false,
       "A conexão com o banco de dados foi interrompida e restabelecida. A operação não foi concluída: repita-a.", true},
      {"close committed, the server out of reach", false, CommitRelay::OnCommit::DropReply, true, true,
       "Não foi possível saber se o fechamento do recebimento da ordem 1 foi gravado: a conexão com o banco de dados "
       "foi interrompida durante a confirmação. A TervantaAPI e o WebHooks já foram avisados do fechamento, e nada "
       "foi desfeito neles. Confira a situação da ordem antes de repetir a operação.",
       false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    comecaDe(caso.reabrindo);
    const int falhasAntes = relay.faultsApplied();
    relay.onNextCommit(caso.falha);
    relay.refuseConnections(caso.servidorInacessivel);
    clica();
    relay.refuseConnections(false);

    EXPECT_EQ(relay.faultsApplied(), falhasAntes + 1);
    if (caso.erro) {
      ASSERT_EQ(errors.size(), 1) << dialogs.texts().join('\n').toStdString();
      EXPECT_TRUE(errors[0].startsWith(QString::fromUtf8(caso.erro))) << errors[0].toStdString();
    } else {
      EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
    EXPECT_EQ(situacao(), caso.fechadoDepois ? "RE" : "AP");
    if (!caso.servidorInacessivel) {
      EXPECT_EQ(detail->B_FecharRecebimento->text(), caso.fechadoDepois ? "&Reabrir" : "&Fechar");
    }
    // Each peer heard of the action once, and of its undoing only when the database undid it.
    const size_t chamadas = caso.desfeito ? 2u : 1u;
    ASSERT_EQ(api.requests().size(), chamadas);
    ASSERT_EQ(webhook.requests().size(), chamadas);
    EXPECT_NE(webhook.requests()[0].body.indexOf(caso.reabrindo ? R"("operacao":"delete")" : R"("operacao":"insert")"), -1);
    if (caso.desfeito) {
      EXPECT_EQ(api.requests()[1].method, caso.reabrindo ? "PUT" : "POST");
      EXPECT_NE(webhook.requests()[1].body.indexOf(caso.reabrindo ? R"("operacao":"insert")" : R"("operacao":"delete")"), -1);
    }
    // Out of reach, the connection waits to be re-established by the next statement.
    if (caso.servidorInacessivel) {
      EXPECT_FALSE(module.database().inTransaction());
    } else {
      semTransacao();
    }
  }
}

// The screen reads back what its close and reopen changed: the header shows the order's new
// situation and closing date at once, and the receipt actions follow the new state (a receipt
// deleted right after the reopen is not taken for another workstation's change).
TEST_F(ReceiptClosingTest, TheHeaderAndTheReceiptActionsFollowTheCloseAndTheReopenAtOnce) {
  auto cabecalho = [&] {
    QStringList textos;
    for (auto* t : detail->Panel_Cabecalho->findChildren<zelta::ui::DBText*>()) textos << t->text();
    return textos;
  };
  auto fechamentoMostrado = [&] {
    for (auto* t : detail->Panel_Cabecalho->findChildren<zelta::ui::DBText*>())
      if (t->link->dataField() == "Data Fechamento") return t->text();
    return QStringLiteral("(sem campo)");
  };
  ASSERT_TRUE(cabecalho().contains("Aprovada"));

  clica();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  esperaFechado(true);
  const QString fechamento = QString::fromStdString(
      db.scalar("SELECT to_char(data_fechamento, 'DD/MM/YYYY') FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"));
  EXPECT_TRUE(cabecalho().contains("Recebida")) << cabecalho().join('|').toStdString();
  EXPECT_TRUE(fechamentoMostrado().startsWith(fechamento)) << fechamentoMostrado().toStdString();
  EXPECT_EQ(list->MainTable.fieldByName("Situação").asString(), "RE");
  for (QWidget* b : {static_cast<QWidget*>(detail->b_IncluiRecebimento), static_cast<QWidget*>(detail->b_ExcluiRecebimento),
                     static_cast<QWidget*>(detail->b_IncluiNota)})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

  clica();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  esperaFechado(false);
  EXPECT_TRUE(cabecalho().contains("Aprovada")) << cabecalho().join('|').toStdString();
  EXPECT_EQ(fechamentoMostrado(), "");
  EXPECT_TRUE(detail->b_ExcluiRecebimento->isEnabled());

  ASSERT_TRUE(detail->Q_Recebimento.locate("Número Recebimento", 41));
  dialogs.clear();
  dialogs.answer(zelta::ui::Button::Yes);
  detail->b_ExcluiRecebimento->click();
  EXPECT_EQ(dialogs.texts(), QStringList{"Deseja excluir registro?"});
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(db.scalar("SELECT string_agg(id_recebimento_gado::text, ',') FROM zelta_pec.recebimento_gado"), "40");
  EXPECT_EQ(detail->Q_Recebimento.recordCount(), 1);
  EXPECT_EQ(detail->DBText_TotalGado->text(), "20");
}
