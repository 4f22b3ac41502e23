// The plant's day end to end: zelta-demo-day (the host stand-in's run with the driver) plays the
// typical flow on the real windows of the loaded module, over a copy of the demo plant, with the
// demo's API and webhook receiver and scale simulator as real processes on free loopback ports.
// The steps of screens still being rebuilt may report "not available"; everything else must hold,
// and the database, the log and the receiver's printout are checked here again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include "support/test_database.h"

#if defined(ZELTA_DEMO_DAY_PATH) && defined(ZELTA_INTEGRATION_DEMO_PATH) && defined(ZELTA_SCALE_SIM_PATH)

using zelta::test::TestDatabase;

namespace {

quint16 portaLivre() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

bool escutando(quint16 porta) {
  for (int i = 0; i < 100; ++i) {
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, porta);
    if (s.waitForConnected(100)) return true;
    QThread::msleep(100);
  }
  return false;
}

// A helper process of the demo, stopped with the test.
struct Processo {
  QProcess p;
  ~Processo() {
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished(5000);
    }
  }
};

}  // namespace

TEST(DemoDay, PlaysTheTypicalDayOnTheRealWindowsAndEveryPeerHearsTheCloseAndTheReopen) {
  TestDatabase db{zelta::test::demoTemplate()};
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  // Three different ports: a port just let go may be offered again by the next call.
  quint16 api = portaLivre(), webhook = portaLivre(), balanca = portaLivre();
  while (webhook == api) webhook = portaLivre();
  while (balanca == api || balanca == webhook) balanca = portaLivre();
  // The demo plant's receivers and scale, moved to ports of this test; line 1 online to the API.
  db.exec("UPDATE zelta_mat.integracao_api SET url = 'http://127.0.0.1:" + std::to_string(api) + "' WHERE nome = 'TERVANTAAPI'");
  db.exec("UPDATE zelta_mat.integracao_api SET url = 'http://127.0.0.1:" + std::to_string(webhook) +
          "/webhooks' WHERE nome = 'TervantaWebhooks'");
  db.exec("UPDATE zelta_pcp.linha_producao SET modo_operacao_integracao = 0 WHERE id_linha_producao = 1");
  // The clerk of the demo is the login the day runs with.
  db.exec("UPDATE zelta_rh.funcionario SET username = session_user WHERE username = 'operador'");
  db.exec("UPDATE zelta_pcp.parametro_balanca_item SET ip_porta = " + std::to_string(balanca) + " WHERE comunicacao = 'I'");

  // The heads order 1001 had received before the day (its first truck).
  const int recebidasAntes = std::stoi(
      db.scalar("SELECT coalesce(sum(i.quantidade), 0) FROM zelta_pec.recebimento_gado r JOIN zelta_pec.item_recebimento_gado i "
                "USING (id_recebimento_gado) WHERE r.id_ordem_compra_gado = 1001"));

  const QString receptorLog = tmp.filePath("receptor.log");
  Processo receptor, simulador;
  receptor.p.setStandardOutputFile(receptorLog);
  receptor.p.start(QStringLiteral(ZELTA_INTEGRATION_DEMO_PATH),
                   {QStringLiteral("receptor"), QString::number(api), QString::number(webhook)});
  simulador.p.start(QStringLiteral(ZELTA_SCALE_SIM_PATH),
                    {QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:%1").arg(balanca), QStringLiteral("--weight"),
                     QStringLiteral("29740"), QStringLiteral("--tare"), QStringLiteral("12480"), QStringLiteral("--cycle"),
                     QStringLiteral("--hold"), QStringLiteral("2")});
  ASSERT_TRUE(escutando(api) && escutando(webhook)) << receptor.p.readAllStandardError().toStdString();
  ASSERT_TRUE(escutando(balanca));

  QProcess dia;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PGDATABASE"), QString::fromStdString(db.name()));
  env.insert(QStringLiteral("ClientName"), QStringLiteral("DEMO-BALANCA"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  dia.setProcessEnvironment(env);
  dia.setProcessChannelMode(QProcess::MergedChannels);
  const QString fotos = tmp.filePath("fotos");
  dia.start(QStringLiteral(ZELTA_DEMO_DAY_PATH),
            {QStringLiteral("--fotos"), fotos, QStringLiteral("--receptor-log"), receptorLog, QStringLiteral("--tempo-limite"),
             QStringLiteral("150")});
  ASSERT_TRUE(dia.waitForFinished(200000));
  const QString saida = QString::fromUtf8(dia.readAll());
  SCOPED_TRACE(saida.toStdString());

  // Every step holds.
  const QStringList passos{"linha-e-data",         "ordem",         "conferencia-documentos",
                           "recebimento-caminhao", "currais",       "ticket-caminhao",
                           "gravar-recebimento",   "nota-produtor", "ticket",
                           "fechamento",           "reabertura"};
  for (const QString& passo : passos) {
    const QRegularExpression linha(QStringLiteral("^  (OK|NÃO DISPONÍVEL|FALHOU)\\s+%1( |$)").arg(passo),
                                   QRegularExpression::MultilineOption);
    const auto m = linha.match(saida);
    ASSERT_TRUE(m.hasMatch()) << passo.toStdString();
    EXPECT_EQ(m.captured(1), "OK") << passo.toStdString();
  }
  EXPECT_FALSE(saida.contains("FALHOU"));
  EXPECT_EQ(dia.exitCode(), 0);

  // The truck: its receipt with the plate typed through the mask, its weighing taken from the
  // simulator (a loaded truck, then the empty one), and its heads in pen 7.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.recebimento_gado r JOIN zelta_pec.pesagem_gado p "
                      "ON p.id_pesagem_gado = r.id_pesagem_gado WHERE r.id_ordem_compra_gado = 1001 "
                      "AND r.placa_caminhao = 'RAU 8C15' AND p.peso_bruto > p.tara AND p.tara > 0 "
                      "AND p.peso_liquido = p.peso_bruto - p.tara AND p.origem_peso_bruto = 'B' AND p.origem_tara = 'B'"),
            "1");
  EXPECT_EQ(db.scalar("SELECT string_agg(c.numero_curral || ':' || c.quantidade || ':' || i.quantidade, ',') "
                      "FROM zelta_pec.recebimento_gado r JOIN zelta_pec.item_recebimento_gado i USING (id_recebimento_gado) "
                      "JOIN zelta_pec.lote_abate_curral c USING (id_item_recebimento_gado) "
                      "WHERE r.id_ordem_compra_gado = 1001 AND r.placa_caminhao = 'RAU 8C15'"),
            "7:10:10");
  // The truck carries its 10 heads and nothing more: the company's automatic items were adjusted to
  // it, and the order moved by exactly those heads.
  EXPECT_EQ(db.scalar("SELECT sum(i.quantidade) FROM zelta_pec.recebimento_gado r JOIN zelta_pec.item_recebimento_gado i "
                      "USING (id_recebimento_gado) WHERE r.id_ordem_compra_gado = 1001 AND r.placa_caminhao = 'RAU 8C15'"),
            "10");
  EXPECT_EQ(
      std::stoi(db.scalar("SELECT sum(i.quantidade) FROM zelta_pec.recebimento_gado r JOIN zelta_pec.item_recebimento_gado i "
                          "USING (id_recebimento_gado) WHERE r.id_ordem_compra_gado = 1001")),
      recebidasAntes + 10);
  // Its summary says so, and every check of the day held.
  EXPECT_TRUE(saida.contains("o caminhão com 10 cabeças")) << saida.toStdString();
  EXPECT_TRUE(saida.contains(QStringLiteral("banco: cabeças da ordem")));
  EXPECT_TRUE(saida.contains(QStringLiteral("ticket: caminhão do dia")));

  // What the day left: the order open again, the invoice typed with its item, a close and a
  // reopen in the log for each peer, and each peer's own printout of both.
  EXPECT_EQ(db.scalar("SELECT situacao FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1001"), "AP");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.nota_fiscal_produtor n JOIN zelta_pec.item_nota_fiscal_produtor i "
                      "USING (id_nota_fiscal_produtor) WHERE n.id_ordem_compra_gado = 1001 AND i.quantidade = 10"),
            "1");
  const std::string notas = db.scalar("SELECT count(*) FROM zelta_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = 1001");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_mat.integracao_log WHERE chave = '1001' AND identificador = 'INCLUSÃO' "
                      "AND situacao = 'Integração Concluida'"),
            notas);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_mat.integracao_log WHERE chave = '1001' AND identificador = 'EXCLUSÃO' "
                      "AND situacao = 'Integração Concluida'"),
            notas);
  EXPECT_EQ(db.scalar("SELECT string_agg(identificador || ':' || situacao, ',' ORDER BY id_integracao_log) FROM "
                      "zelta_mat.integracao_log WHERE chave = '1001' AND identificador LIKE '%Recebimento (Ordem Compra Gado)'"),
            "enviarRecebimento (Ordem Compra Gado):Executada,excluirRecebimento (Ordem Compra Gado):Executada");
  QFile impresso(receptorLog);
  ASSERT_TRUE(impresso.open(QIODevice::ReadOnly));
  const QString recebido = QString::fromUtf8(impresso.readAll());
  EXPECT_EQ(recebido.count(QStringLiteral("porta %1 ===").arg(api)), 2);
  EXPECT_EQ(recebido.count(QStringLiteral("porta %1 ===").arg(webhook)), 2 * std::stoi(notas));

  // A picture of every step that held, and the ticket printed to its file.
  EXPECT_GE(QDir(fotos).entryList({QStringLiteral("*.png")}).size(), 7);
  QFile ticket(QDir(fotos).filePath("ticket.txt"));
  ASSERT_TRUE(ticket.open(QIODevice::ReadOnly));
  const QByteArray impressoTicket = ticket.readAll();
  EXPECT_TRUE(impressoTicket.contains("Pesagem"));
  EXPECT_TRUE(impressoTicket.contains("RAU 8C15"));  // the day's own truck, not another one of the order
  QFile ticketCaminhao(QDir(fotos).filePath("ticket-caminhao.txt"));
  ASSERT_TRUE(ticketCaminhao.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ticketCaminhao.readAll().contains("RAU 8C15"));
}

#endif
