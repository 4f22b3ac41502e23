// What reaches the system journal, read back from a real journal (systemd-journald in a namespace
// of the test's own): a webhook call that fails and a scale that goes away and comes back, each
// with the workstation's login and the order, and never a credential.
#include <gtest/gtest.h>

#include <iostream>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "integration/integration_error.h"
#include "integration/integration_fixture.h"
#include "integration/webhooks_api_conn.h"
#include "platform/core/journal.h"
#include "platform/net/tcp_client.h"
#include "private_journal.h"
#include "scale/rotinas.h"

using namespace zelta;

namespace {

bool esperarAte(const std::function<bool()>& condicao, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!condicao() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condicao();
}

// Every text the journal holds of the module, fields and all, for looking for what must not be there.
QString tudo(const std::vector<QJsonObject>& entradas) {
  QString texto;
  for (const QJsonObject& e : entradas) texto += QString::fromUtf8(QJsonDocument(e).toJson());
  return texto;
}

}  // namespace

class Diario : public test::IntegrationTest {
protected:
  void SetUp() override {
    if (!journal.available()) GTEST_SKIP() << qPrintable(journal.reason());
    IntegrationTest::SetUp();
    log::installJournal();
    log::setLogin(QStringLiteral("balanca1"));
    log::setOrder(QStringLiteral("1001"));
  }
  void TearDown() override {
    log::setOrder(QString());
    log::setLogin(QString());
  }
  test::PrivateJournal journal;
};

TEST_F(Diario, FailingWebhookCallIsWrittenWithPeerResourceOutcomeAndTimeButNoCredential) {
  registrarWebhook();
  server.answer(test::ScriptedAnswer::json(500, R"({"erro":"banco do receptor fora"})"));
  integration::TConexao conexao(shared());
  int status = 0;
  const integration::Json documento = integration::Json::parse(R"({"documento":"RecebimentoAnimais","operacao":"insert"})");
  conexao.RequestJson(QStringLiteral("TervantaWebhooks"), QStringLiteral("I"), QStringLiteral("recebimento-animais"),
                      QStringLiteral("1001"), documento, status, QStringLiteral("I"), QStringLiteral("S"));
  EXPECT_EQ(status, 500);

  const QString peer = QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
  const QJsonObject e = journal.waitFor(QStringLiteral("recusada com HTTP 500"));
  ASSERT_FALSE(e.isEmpty()) << qPrintable(tudo(journal.entries()));
  const QString mensagem = e.value(QStringLiteral("MESSAGE")).toString();
  EXPECT_TRUE(mensagem.startsWith(QStringLiteral("[balanca1, ordem 1001] Chamada POST TervantaWebhooks/recebimento-animais a ") +
                                  peer + QStringLiteral(" (chave 1001): recusada com HTTP 500 em ")))
      << qPrintable(mensagem);
  EXPECT_TRUE(mensagem.endsWith(QStringLiteral(" ms"))) << qPrintable(mensagem);
  EXPECT_EQ(e.value(QStringLiteral("PRIORITY")).toString(), QStringLiteral("4"));
  EXPECT_EQ(e.value(QStringLiteral("QT_CATEGORY")).toString(), QStringLiteral("zelta.integration"));
  EXPECT_EQ(e.value(QStringLiteral("ZELTA_LOGIN")).toString(), QStringLiteral("balanca1"));
  EXPECT_EQ(e.value(QStringLiteral("ZELTA_ORDEM")).toString(), QStringLiteral("1001"));

  // A receiver that is not there at all: the call is written too, as having had no answer.
  server.close();
  EXPECT_THROW(conexao.RequestJson(QStringLiteral("TervantaWebhooks"), QStringLiteral("I"), QStringLiteral("recebimento-animais"),
                                   QStringLiteral("1001"), documento, status, QStringLiteral("I"), QStringLiteral("S")),
               integration::IntegrationError);
  const QJsonObject semResposta = journal.waitFor(QStringLiteral("sem resposta em"));
  ASSERT_FALSE(semResposta.isEmpty()) << qPrintable(tudo(journal.entries()));
  EXPECT_TRUE(semResposta.value(QStringLiteral("MESSAGE")).toString().contains(peer));

  // What an administrator reads for the two calls (journalctl's fields of each entry).
  std::cout << "\nThe journal's entries of the two calls (PRIORITY | QT_CATEGORY | ZELTA_LOGIN | ZELTA_ORDEM | MESSAGE):\n";
  for (const QJsonObject& x : {e, semResposta})
    for (const char* campo : {"PRIORITY", "QT_CATEGORY", "ZELTA_LOGIN", "ZELTA_ORDEM", "MESSAGE"})
      std::cout << (campo[0] == 'P' ? "  " : " | ") << qPrintable(x.value(QLatin1String(campo)).toString())
                << (campo[0] == 'M' ? "\n" : "");

  // The API's user and password (basic authentication) appear nowhere.
  const QString escrito = tudo(journal.entries());
  EXPECT_FALSE(escrito.contains(QStringLiteral("segredo-webhook")));
  EXPECT_FALSE(escrito.contains(QStringLiteral("integra:")));
  EXPECT_FALSE(escrito.contains(QString::fromLatin1(QByteArray("integra:segredo-webhook").toBase64())));
}

// A network scale that closes its end: the loss is written once, however long the scale stays
// away, and its first frame afterwards is written as the link restored.
TEST_F(Diario, ScaleLinkLostAndRestored) {
  QTcpServer balanca;
  ASSERT_TRUE(balanca.listen(QHostAddress::LocalHost, 0));
  net::TcpClient cliente;
  cliente.setHost(QStringLiteral("127.0.0.1"));
  cliente.setPort(balanca.serverPort());
  cliente.setSilenceTimeout(300);
  QObject janela;
  QStringList avisos;
  scale::observarLigacaoBalanca(&cliente, &janela, [&](const QString& m) { avisos << m; });
  QString lido;
  cliente.onRead = [&](const QString& t) { lido += t; };

  cliente.open();
  ASSERT_TRUE(esperarAte([&] { return balanca.hasPendingConnections(); }, 5000));
  QTcpSocket* lado = balanca.nextPendingConnection();
  lado->write(
      "\x02"
      "E029740\x03");
  ASSERT_TRUE(esperarAte([&] { return !lido.isEmpty(); }, 5000));
  lado->close();
  ASSERT_TRUE(esperarAte([&] { return !avisos.isEmpty(); }, 5000));

  const QString onde = QStringLiteral("127.0.0.1:%1").arg(balanca.serverPort());
  const QJsonObject perdida = journal.waitFor(QStringLiteral("Ligação com a balança %1 perdida").arg(onde));
  ASSERT_FALSE(perdida.isEmpty()) << qPrintable(tudo(journal.entries()));
  EXPECT_EQ(perdida.value(QStringLiteral("PRIORITY")).toString(), QStringLiteral("4"));
  EXPECT_EQ(perdida.value(QStringLiteral("QT_CATEGORY")).toString(), QStringLiteral("zelta.scale"));
  EXPECT_EQ(perdida.value(QStringLiteral("ZELTA_LOGIN")).toString(), QStringLiteral("balanca1"));
  EXPECT_TRUE(perdida.value(QStringLiteral("MESSAGE")).toString().contains(avisos.first()));

  // The window reconnects; the scale speaks again.
  lido.clear();
  cliente.open();
  ASSERT_TRUE(esperarAte([&] { return balanca.hasPendingConnections(); }, 5000));
  lado = balanca.nextPendingConnection();
  lado->write(
      "\x02"
      "E029740\x03");
  ASSERT_TRUE(esperarAte([&] { return !lido.isEmpty(); }, 5000));
  const QJsonObject restabelecida = journal.waitFor(QStringLiteral("Ligação com a balança %1 restabelecida").arg(onde));
  ASSERT_FALSE(restabelecida.isEmpty()) << qPrintable(tudo(journal.entries()));
  EXPECT_EQ(restabelecida.value(QStringLiteral("PRIORITY")).toString(), QStringLiteral("6"));

  int perdas = 0;
  for (const QJsonObject& e : journal.entries())
    perdas += e.value(QStringLiteral("MESSAGE")).toString().contains(QStringLiteral("perdida"));
  EXPECT_EQ(perdas, 1);
}
