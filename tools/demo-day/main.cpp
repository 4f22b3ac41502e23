// zelta-demo-day: the plant's typical day played on the real windows of the module, loaded by the
// host stand-in as the suite loads it: pick the line and date, open an order, pass the document
// check with the clerk's password, register a truck weighed on the scale, put the heads into
// pens, record the producer invoice with its item, print the weighing ticket to a file, close the
// receipt with the local API and webhook receivers, and reopen it. A picture of each step goes to
// the pictures folder; afterwards the database, the integration log and what each receiver got
// are checked, and a summary is printed.
//
//   zelta-demo-day --fotos DIR --receptor-log FILE [--ordem N] [--linha TEXTO] [--tempo-limite S]
//                  [--pesagem-itens | --balanca-serial | --visor | --espera] [devhost options…]
// --balanca-serial and --visor weigh on the order detail's truck weighing, which only a company
// that weighs trucks apart from their receipts shows: without --ordem/--linha they take order
// 1016 of company 2's line "Abate Bovinos".
// The connection and the clerk's password come from the PG* environment (PGPASSWORD), as for
// zelta-devhost. Exit status: 0 every step and check held; 3 they held but some steps are not
// available on today's screens; 1 something failed; the host's own status when it could not start.
#include <QApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>
#include <QWidget>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <libpq-fe.h>
#include <unistd.h>

#include "../devhost/host_run.h"
#include "driver.h"
#include "passos.h"
#include "verificacao.h"

using namespace demoday;

namespace {

QTextStream& out() {
  static QTextStream s(stdout);
  return s;
}

QString rotulo(Situacao s) {
  switch (s) {
    case Situacao::Ok: return QStringLiteral("OK            ");
    case Situacao::NaoDisponivel: return QStringLiteral("NÃO DISPONÍVEL");
    case Situacao::Falhou: return QStringLiteral("FALHOU        ");
  }
  return {};
}

PGconn* conecta() {
  // The PG* environment, as the host stand-in; the checker reads with the module's role.
  PGconn* c = PQconnectdb("connect_timeout=10 application_name=zelta-demo-day");
  if (PQstatus(c) == CONNECTION_OK) {
    PQsetClientEncoding(c, "UTF8");
    PQclear(PQexec(c, "SET ROLE zelta_user"));
  }
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Zelta"));

  QString fotos = QStringLiteral("demo-day"), receptorLog, ordem = QStringLiteral("1001"), linha = QStringLiteral("Linha 1");
  int tempoLimite = 300;
  bool pesagemItens = false, balancaSerial = false, visorCaminhao = false, cancelarEspera = false;
  QStringList hostArgs{app.arguments().value(0), QStringLiteral("--non-modal")};
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool temValor = i + 1 < args.size();
    if (a == QLatin1String("--fotos") && temValor) fotos = args[++i];
    else if (a == QLatin1String("--receptor-log") && temValor) receptorLog = args[++i];
    else if (a == QLatin1String("--ordem") && temValor) ordem = args[++i];
    else if (a == QLatin1String("--linha") && temValor) linha = args[++i];
    else if (a == QLatin1String("--tempo-limite") && temValor) tempoLimite = args[++i].toInt();
    else if (a == QLatin1String("--pesagem-itens")) pesagemItens = true;
    else if (a == QLatin1String("--balanca-serial")) balancaSerial = true;
    else if (a == QLatin1String("--visor")) visorCaminhao = true;
    else if (a == QLatin1String("--espera")) cancelarEspera = true;
    else if (a != QLatin1String("--non-modal")) hostArgs << a;
  }
  if ((balancaSerial || visorCaminhao) && !args.contains(QLatin1String("--ordem"))) ordem = QStringLiteral("1016");
  if ((balancaSerial || visorCaminhao) && !args.contains(QLatin1String("--linha"))) linha = QStringLiteral("Abate Bovinos");

  PGconn* conn = conecta();
  if (PQstatus(conn) != CONNECTION_OK) {
    out() << "zelta-demo-day: sem conexão para as verificações: " << QString::fromUtf8(PQerrorMessage(conn)).trimmed()
          << Qt::endl;
    PQfinish(conn);
    return 1;
  }
  Verificacao verificacao(conn, receptorLog);

  Dia dia;
  dia.ordem = ordem;
  dia.linha = linha;
  dia.pesagemItens = pesagemItens;
  dia.balancaSerial = balancaSerial;
  dia.visorCaminhao = visorCaminhao;
  dia.cancelarEspera = cancelarEspera;
  dia.senha = qEnvironmentVariable("PGPASSWORD");
  Marco marco;
  try {
    marco = verificacao.marca(ordem);
    // The order's slaughter date is the day the list is asked for; the next free invoice number.
    dia.dataAbate = QDate::fromString(
        verificacao.valor(QStringLiteral("SELECT to_char(data_abate, 'YYYY-MM-DD') FROM "
                                         "zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = $1::numeric"),
                          {ordem}),
        QStringLiteral("yyyy-MM-dd"));
    dia.numeroNota = verificacao.valor(
        QStringLiteral("SELECT coalesce(max(numero_nota_fiscal_produtor), 0) + 1 FROM zelta_pec.nota_fiscal_produtor"));
  } catch (const std::exception& e) {
    out() << "zelta-demo-day: " << QString::fromUtf8(e.what()) << Qt::endl;
    PQfinish(conn);
    return 1;
  }
  // The truck left the farm early this morning and arrived a little before the day was played.
  const QDateTime agora = marco.inicio.isValid() ? marco.inicio : QDateTime::currentDateTime();
  dia.embarque = agora.addSecs(-5 * 3600).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
  dia.chegada = agora.addSecs(-600).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
  if (!dia.dataAbate.isValid()) {
    out() << "zelta-demo-day: a ordem " << ordem << " não existe no banco" << Qt::endl;
    PQfinish(conn);
    return 1;
  }
  QDir().mkpath(fotos);
  dia.ticket = QDir(fotos).absoluteFilePath(QStringLiteral("ticket.txt"));
  QFile::remove(dia.ticket);

  Driver driver(fotos);
  std::vector<Resultado> passos;
  std::atomic<bool> terminou{false};
  QThread* motorista = QThread::create([&] {
    try {
      passos = executaDia(driver, dia);
    } catch (const std::exception& e) {
      out() << "zelta-demo-day: o roteiro parou: " << QString::fromUtf8(e.what()) << Qt::endl;
      driver.post([] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible()) w->close();
      });
    }
    terminou = true;
  });
  // A day that hangs (a window that never opens, a peer that never answers) is ended.
  QTimer::singleShot(tempoLimite * 1000, &app, [&] {
    if (terminou) return;
    out() << "zelta-demo-day: tempo limite de " << tempoLimite << " s esgotado" << Qt::endl;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
  });
  const int codigoHost = runHost(app, hostArgs, [&] { motorista->start(); });
  if (!motorista->isRunning() && !terminou) {
    // The host did not open the module: nothing was driven.
    PQfinish(conn);
    return codigoHost != 0 ? codigoHost : 1;
  }
  if (!motorista->wait(QDeadlineTimer(10000))) {
    out() << "zelta-demo-day: o roteiro não terminou (uma janela ficou aberta)" << Qt::endl;
    fflush(stdout);
    _exit(1);
  }
  delete motorista;

  const std::vector<Resultado> checagens = verificacao.verifica(marco, dia, passos);
  PQfinish(conn);

  int falhas = codigoHost != 0 ? 1 : 0, indisponiveis = 0;
  out() << "\nDia de recebimento — ordem " << dia.ordem << ", abate " << dia.dataAbate.toString(QStringLiteral("dd/MM/yyyy"))
        << ", fotos em " << QDir(fotos).absolutePath() << "\n\nPassos:\n";
  for (const Resultado& r : passos) {
    out() << "  " << rotulo(r.situacao) << "  " << r.passo;
    if (!r.detalhe.isEmpty()) out() << " — " << r.detalhe;
    if (!r.foto.isEmpty()) out() << " [" << QFileInfo(r.foto).fileName() << "]";
    out() << "\n";
    falhas += r.situacao == Situacao::Falhou;
    indisponiveis += r.situacao == Situacao::NaoDisponivel;
  }
  if (passos.size() < passosEscolhidos(dia).size()) {
    out() << "  FALHOU          o roteiro parou antes do fim\n";
    ++falhas;
  }
  out() << "\nVerificações:\n";
  for (const Resultado& r : checagens) {
    out() << "  " << rotulo(r.situacao) << "  " << r.passo << " — " << r.detalhe << "\n";
    falhas += r.situacao == Situacao::Falhou;
  }
  out() << "\n"
        << (falhas              ? QStringLiteral("O dia NÃO fechou: %1 falha(s).").arg(falhas)
                : indisponiveis ? QStringLiteral("O dia fechou, com %1 passo(s) ainda não disponível(is).").arg(indisponiveis)
                                : QStringLiteral("O dia fechou: todos os passos e verificações conferem."))
        << Qt::endl;
  if (codigoHost != 0) return codigoHost;
  return falhas ? 1 : indisponiveis ? 3 : 0;
}
