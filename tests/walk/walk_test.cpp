// The whole module as the suite's host loads it: zelta-walk (the host stand-in's run with a
// driver) walks every window reachable from the receiving list on a copy of the demo plant,
// triggering every enabled action and answering every dialog. It fails on a crash, on an error
// or message in technical words, on an action that shows nothing, and on an action that never ends.
#include <gtest/gtest.h>

#include <iostream>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>

#include "support/test_database.h"

#ifdef ZELTA_WALK_PATH

using zelta::test::TestDatabase;

namespace {

quint16 portaLivre() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

}  // namespace

TEST(Walk, EveryWindowAndActionFromTheReceivingListAnswersInTheClerksWords) {
  TestDatabase db{zelta::test::demoTemplate()};
  // The demo workstation's network scale and the plant's peers on loopback ports where nothing
  // listens: what the windows show of them does not depend on a peer's timing.
  const std::string ninguem = std::to_string(portaLivre());
  db.exec("UPDATE zelta_pcp.parametro_balanca_item SET ip_porta = " + ninguem + " WHERE comunicacao = 'I'");
  db.exec("UPDATE zelta_mat.integracao_api SET url = 'http://127.0.0.1:" + ninguem + "'");

  QProcess walk;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PGDATABASE"), QString::fromStdString(db.name()));
  env.insert(QStringLiteral("ClientName"), QStringLiteral("DEMO-BALANCA"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  walk.setProcessEnvironment(env);
  walk.start(QStringLiteral(ZELTA_WALK_PATH), {});
  ASSERT_TRUE(walk.waitForFinished(400000));
  const QString saida = QString::fromUtf8(walk.readAllStandardOutput());
  std::cout << saida.toStdString() << std::endl;
  // The live trace ends with what the walk was doing if the module crashed.
  const QStringList trace = QString::fromUtf8(walk.readAllStandardError()).split(QLatin1Char('\n'));
  ASSERT_EQ(walk.exitStatus(), QProcess::NormalExit)
      << "o módulo caiu; últimas linhas:\n"
      << trace.mid(std::max<qsizetype>(0, trace.size() - 15)).join('\n').toStdString();
  QStringList falhas;
  for (const QString& l : saida.split(QLatin1Char('\n'))) {
    const int i = l.indexOf(QStringLiteral("FALHA: "));
    if (i >= 0) falhas << l.mid(i + 7);
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(saida.contains(QStringLiteral("Ações: "))) << "the walk did not finish";

  // Every window of the receiving chain was reached and walked.
  const QRegularExpression percorridas(QStringLiteral("^Janelas percorridas \\(\\d+\\): (.*)$"),
                                       QRegularExpression::MultilineOption);
  const QStringList janelas = percorridas.match(saida).captured(1).split(QStringLiteral(", "));
  for (const char* janela :
       {"F_RecebimentoGado", "F_RecebimentoGadoDetalhe", "F_RecebimentoGadoDetalheRecebimento",
        "F_RecebimentoGadoDetalheRecebimentoDetalhe", "F_RecebimentoGadoDetalheRecebimentoPesagem",
        "F_RecebimentoConferenciaDocumentacao", "F_OrdemCompraDetalheNFP", "F_OrdemCompraDetalheNFPItem", "F_PesquisaGlobal5"})
    EXPECT_TRUE(janelas.contains(QLatin1String(janela))) << janela;
}

#endif
