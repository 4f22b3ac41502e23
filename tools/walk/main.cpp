// zelta-walk: the module loaded as the suite's host loads it (the host stand-in's run: the session
// rows, dlopen, DBSync, Ex_F_RecebimentoGado, LibExit), and every window reachable from the
// receiving list walked: every enabled button, tab, pop-up menu item, key and F3 of each, every
// dialog answered. One line per window and action is printed with what it visibly did.
//
//   zelta-walk [--ordem N]… [devhost options…]
// Each order (default 1001 and 1011, the demo plant's orders on the line that puts heads into pens
// and on the line that weighs them per item) is one pass over its line and slaughter date. The
// connection comes from the PG* environment, as for zelta-devhost.
// Exit status: 0 the walk found nothing wrong; 1 it found something (the lines say FALHA); the
// host's own status when it could not start.
#include <QApplication>
#include <QDeadlineTimer>
#include <QTextStream>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <cstdio>
#include <libpq-fe.h>
#include <unistd.h>

#include "../devhost/host_run.h"
#include "walker.h"

namespace {

QTextStream& out() {
  static QTextStream s(stdout);
  return s;
}

// The order's line and slaughter date, read with the module's role.
bool leOrdem(PGconn* c, const QString& ordem, walk::Pass& pass) {
  const QByteArray id = ordem.toUtf8();
  const char* valores[] = {id.constData()};
  PGresult* r =
      PQexecParams(c,
                   "SELECT l.descricao, to_char(o.data_abate, 'DD/MM/YYYY') FROM zelta_pec.ordem_compra_gado o "
                   "JOIN zelta_pcp.linha_producao l USING (id_linha_producao) WHERE o.id_ordem_compra_gado = $1::numeric",
                   1, nullptr, valores, nullptr, nullptr, 0);
  const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
  if (ok) {
    pass.order = ordem;
    pass.line = QString::fromUtf8(PQgetvalue(r, 0, 0));
    pass.date = QString::fromUtf8(PQgetvalue(r, 0, 1));
  }
  PQclear(r);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Zelta"));

  QStringList ordens;
  QStringList hostArgs{app.arguments().value(0), QStringLiteral("--non-modal")};
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--ordem") && i + 1 < args.size()) ordens << args[++i];
    else if (args[i] != QLatin1String("--non-modal")) hostArgs << args[i];
  }
  if (ordens.isEmpty()) ordens = {QStringLiteral("1001"), QStringLiteral("1011")};

  std::vector<walk::Pass> passes;
  {
    PGconn* c = PQconnectdb("connect_timeout=10 application_name=zelta-walk");
    if (PQstatus(c) != CONNECTION_OK) {
      out() << "zelta-walk: sem conexão: " << QString::fromUtf8(PQerrorMessage(c)).trimmed() << Qt::endl;
      PQfinish(c);
      return 1;
    }
    PQsetClientEncoding(c, "UTF8");
    PQclear(PQexec(c, "SET ROLE zelta_user"));
    for (const QString& o : ordens) {
      walk::Pass p;
      if (!leOrdem(c, o, p)) {
        out() << "zelta-walk: a ordem " << o << " não existe no banco" << Qt::endl;
        PQfinish(c);
        return 1;
      }
      passes.push_back(p);
    }
    PQfinish(c);
  }

  walk::Walker walker;
  std::atomic<bool> terminou{false};
  QThread* percurso = QThread::create([&] {
    walker.run(passes);
    terminou = true;
  });
  const int codigoHost = runHost(app, hostArgs, [&] { percurso->start(); });
  if (!percurso->isRunning() && !terminou) return codigoHost != 0 ? codigoHost : 1;
  if (!percurso->wait(QDeadlineTimer(30000))) {
    out() << "zelta-walk: o percurso não terminou (uma janela ficou aberta)" << Qt::endl;
    fflush(stdout);
    _exit(1);
  }
  delete percurso;

  for (const QString& l : walker.lines()) out() << l << "\n";
  out() << "\nJanelas percorridas (" << walker.windowsWalked().size()
        << "): " << walker.windowsWalked().join(QStringLiteral(", ")) << "\nAções: " << walker.actions()
        << "; falhas: " << walker.failures() << Qt::endl;
  if (codigoHost != 0) return codigoHost;
  return walker.failures() ? 1 : 0;
}
