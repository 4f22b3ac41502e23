// A plant whose server dies mid-day: a primary and its synchronous standby (made by
// "zelta-db standby create"), two workstations saving truck receipts through the module's
// connection with both servers in their connection string (target_session_attrs=read-write), the
// primary killed while a save waits at COMMIT, the standby promoted ("zelta-db standby promote"),
// and the workstations carrying on against it. Every receipt a clerk was told was saved is there
// once. The save cut by the failover had its COMMIT on the server: the clerk is told it was saved
// or, since no server can say what became of it, that this is not known; never that it was not
// done and may simply be repeated.
//
// The servers listen only on a socket in a folder of the test's own (trust authentication: nobody
// else on the machine reaches them). Run as root, they belong to the system user postgres.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <iostream>
#include <thread>
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <libpq-fe.h>

#include "integration/integration_fixture.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"

using namespace zelta;

namespace {

const QString kZeltaDb = QStringLiteral(ZELTA_SOURCE_DIR "/tools/zelta-db/zelta-db");
const QString kPgBin = QStringLiteral("/usr/lib/postgresql/15/bin");

quint16 freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// Runs a program (as postgres when we are root: the server refuses to run as root). Returns its
// exit code; its output goes into `output`.
int run(const QStringList& command, QString* output = nullptr, const QByteArray& input = {}, bool asServerOwner = false) {
  QProcess p;
  QStringList args = command;
  QString program = args.takeFirst();
  if (asServerOwner && geteuid() == 0) {
    args = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + args;
    program = QStringLiteral("runuser");
  }
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.setWorkingDirectory(QStringLiteral("/"));
  p.start(program, args);
  p.write(input);
  p.closeWriteChannel();
  p.waitForFinished(300000);
  if (output) *output = QString::fromLocal8Bit(p.readAll());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// One line of the day's record: who saved what, what the clerk was told, what the plant has after.
struct Save {
  QString fase, estacao, placa;
  bool salvo = false;
  bool desconhecido = false;  // told that it is not known whether it was saved
  QString mensagem;
  int encontrados = -1;
};

class Failover : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    base_ = dir_.path();
    ::chmod(base_.toLocal8Bit().constData(), 0755);
    if (geteuid() == 0) {
      const passwd* pg = getpwnam("postgres");
      ASSERT_NE(pg, nullptr) << "no postgres system user";
      ASSERT_EQ(::chown(base_.toLocal8Bit().constData(), pg->pw_uid, pg->pw_gid), 0);
    }
    socket_ = base_ + QStringLiteral("/sock");
    ASSERT_EQ(run({QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("700"), socket_}, nullptr, {}, true), 0);
    primaryPort_ = freePort();
    standbyPort_ = freePort();
    primaryDir_ = base_ + QStringLiteral("/primario");
    standbyDir_ = base_ + QStringLiteral("/reserva");

    QString out;
    ASSERT_EQ(run({kPgBin + QStringLiteral("/initdb"), QStringLiteral("-D"), primaryDir_, QStringLiteral("-U"),
                   QStringLiteral("zelta_admin"), QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
                   QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")},
                  &out, {}, true),
              0)
        << qPrintable(out);
    // Sockets only, in the test's folder; the durable settings PostgreSQL ships with.
    QFile conf(primaryDir_ + QStringLiteral("/postgresql.auto.conf"));
    ASSERT_TRUE(conf.open(QIODevice::Append));
    conf.write(QStringLiteral("listen_addresses = ''\nunix_socket_directories = '%1'\nport = %2\n")
                   .arg(socket_)
                   .arg(primaryPort_)
                   .toUtf8());
    conf.close();
    ASSERT_EQ(pgCtl(primaryDir_, {QStringLiteral("start")}, &out), 0) << qPrintable(out);
    primaryRunning_ = true;

    // The plant's database and two workstation logins, as the administrator makes them.
    ASSERT_EQ(zeltaDb(primaryPort_, {QStringLiteral("create"), QStringLiteral("planta")}, &out), 0) << qPrintable(out);
    ASSERT_TRUE(psql(primaryPort_, test::kPlantaSql, &out)) << qPrintable(out);
    for (const char* login : {"balanca1", "balanca2"})
      ASSERT_EQ(
          zeltaDb(primaryPort_, {QStringLiteral("login"), QStringLiteral("add"), QLatin1String(login), QStringLiteral("planta")},
                  &out, "senha-de-teste\n"),
          0)
          << qPrintable(out);

    // The standby, synchronous, streaming.
    ASSERT_EQ(zeltaDb(primaryPort_,
                      {QStringLiteral("standby"), QStringLiteral("create"), standbyDir_, QStringLiteral("--port"),
                       QString::number(standbyPort_), QStringLiteral("--start")},
                      &out, {}, true),
              0)
        << qPrintable(out);
    standbyRunning_ = true;
  }

  void TearDown() override {
    if (stoppedReceiver_ > 0) ::kill(stoppedReceiver_, SIGCONT);
    for (auto& w : estacoes_) w.reset();
    if (standbyRunning_) pgCtl(standbyDir_, {QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate")});
    if (primaryRunning_) pgCtl(primaryDir_, {QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate")});
  }

  int pgCtl(const QString& dataDir, QStringList args, QString* out = nullptr) {
    args.prepend(dataDir);
    args.prepend(QStringLiteral("-D"));
    if (args.contains(QStringLiteral("start")))
      args << QStringLiteral("-w") << QStringLiteral("-t") << QStringLiteral("120") << QStringLiteral("-l")
           << dataDir + QStringLiteral(".log");
    args.prepend(kPgBin + QStringLiteral("/pg_ctl"));
    return run(args, out, {}, true);
  }

  QString server(quint16 port) const { return QStringLiteral("host=%1 port=%2 user=zelta_admin").arg(socket_).arg(port); }

  int zeltaDb(quint16 port, const QStringList& args, QString* out, const QByteArray& input = {}, bool asServerOwner = false) {
    QString script = kZeltaDb;
    if (asServerOwner) {
      // The server's owner may not enter the checkout (a clone in root's home): a copy of the
      // commands in the test's folder.
      const QString bin = base_ + QStringLiteral("/bin");
      QDir().mkpath(bin);
      for (const char* name : {"zelta-db", "zelta-db-standby"}) {
        QFile::remove(bin + QLatin1Char('/') + QLatin1String(name));
        QFile::copy(QStringLiteral(ZELTA_SOURCE_DIR "/tools/zelta-db/") + QLatin1String(name),
                    bin + QLatin1Char('/') + QLatin1String(name));
      }
      ::chmod(bin.toLocal8Bit().constData(), 0755);
      script = bin + QStringLiteral("/zelta-db");
    }
    QStringList command{QStringLiteral("bash"), script, QStringLiteral("--server"), server(port)};
    return run(command + args, out, input, asServerOwner);
  }

  bool psql(quint16 port, const QString& sql, QString* out) {
    return run({QStringLiteral("psql"), QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-At"), QStringLiteral("-d"),
                server(port) + QStringLiteral(" dbname=planta"), QStringLiteral("-c"), sql},
               out) == 0;
  }

  QString scalar(quint16 port, const QString& sql) {
    QString out;
    return psql(port, sql, &out) ? out.trimmed() : QStringLiteral("erro: ") + out;
  }

  // A workstation: the module's connection, naming both servers; it takes the module's role
  // whenever it (re)connects.
  db::Database& estacao(const QString& login) {
    auto w = std::make_unique<db::Database>(login);
    w->afterConnect = [](db::Database& d) { d.exec(QStringLiteral("SET ROLE zelta_user")); };
    w->setParamValue(QStringLiteral("SERVER NAME"), socket_ + QLatin1Char(',') + socket_);
    w->setParamValue(QStringLiteral("PORT"), QStringLiteral("%1,%2").arg(primaryPort_).arg(standbyPort_));
    w->setParamValue(QStringLiteral("DATABASE NAME"), QStringLiteral("planta"));
    w->setParamValue(QStringLiteral("USER NAME"), login);
    w->openFromParams();
    estacoes_.push_back(std::move(w));
    return *estacoes_.back();
  }

  // The truck receipt saved as the screens save it: one unit, committed.
  static void gravar(db::Database& w, const QString& placa) {
    w.atomically([&] {
      w.execute(QStringLiteral("INSERT INTO zelta_pec.recebimento_gado (id_ordem_compra_gado, placa_caminhao) VALUES (1001, $1)"),
                {db::BoundValue{placa.toUtf8(), false, 0}});
    });
  }

  Save salvar(const QString& fase, db::Database& w, const QString& placa) {
    Save s;
    s.fase = fase;
    s.estacao = w.databaseName();
    s.placa = placa;
    try {
      gravar(w, placa);
      s.salvo = true;
      s.mensagem = QStringLiteral("Gravado.");
    } catch (const db::CommitOutcomeUnknown& e) {
      s.desconhecido = true;
      s.mensagem = e.message().simplified();
    } catch (const std::exception& e) {
      s.mensagem = QString::fromUtf8(e.what()).simplified();
    }
    return s;
  }

  QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/zelta-failover.XXXXXX")};
  QString base_, socket_, primaryDir_, standbyDir_;
  quint16 primaryPort_ = 0, standbyPort_ = 0;
  bool primaryRunning_ = false, standbyRunning_ = false;
  pid_t stoppedReceiver_ = 0;
  std::vector<std::unique_ptr<db::Database>> estacoes_;
};

}  // namespace

TEST_F(Failover, WorkstationsCarryOnAgainstThePromotedStandbyWithEveryToldSaveThere) {
  db::Database& w1 = estacao(QStringLiteral("balanca1"));
  db::Database& w2 = estacao(QStringLiteral("balanca2"));
  std::vector<Save> dia;

  // Before: a normal morning, every save confirmed by both servers.
  for (int i = 1; i <= 3; ++i) {
    dia.push_back(salvar(QStringLiteral("antes"), w1, QStringLiteral("AAA%1").arg(i)));
    dia.push_back(salvar(QStringLiteral("antes"), w2, QStringLiteral("BBB%1").arg(i)));
  }
  for (const Save& s : dia) ASSERT_TRUE(s.salvo) << qPrintable(s.mensagem);

  // During: the standby's receiver is held, so the next COMMIT waits for it; the primary dies
  // once the COMMIT is seen waiting there. The clerk must not be told that it was not done.
  const QString receiver = scalar(standbyPort_, QStringLiteral("SELECT pid FROM pg_stat_wal_receiver"));
  ASSERT_GT(receiver.toInt(), 0) << qPrintable(receiver);
  stoppedReceiver_ = receiver.toInt();
  ASSERT_EQ(::kill(stoppedReceiver_, SIGSTOP), 0);
  std::thread killer([this] {
    for (int i = 0; i < 600; ++i) {
      if (scalar(primaryPort_, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'SyncRep'")) ==
          QStringLiteral("1"))
        break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    pgCtl(primaryDir_, {QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate")});
  });
  dia.push_back(salvar(QStringLiteral("durante (COMMIT cortado)"), w1, QStringLiteral("CCC1")));
  killer.join();
  primaryRunning_ = false;
  // The other clerk saves while there is no primary at all.
  dia.push_back(salvar(QStringLiteral("durante (sem servidor)"), w2, QStringLiteral("CCC2")));
  ::kill(stoppedReceiver_, SIGCONT);
  stoppedReceiver_ = 0;

  // The administrator promotes the standby.
  QString out;
  ASSERT_EQ(zeltaDb(standbyPort_, {QStringLiteral("standby"), QStringLiteral("promote")}, &out), 0) << qPrintable(out);

  // After: both workstations carry on, on the same connection objects.
  for (int i = 1; i <= 2; ++i) {
    dia.push_back(salvar(QStringLiteral("depois"), w1, QStringLiteral("DDD%1").arg(i)));
    dia.push_back(salvar(QStringLiteral("depois"), w2, QStringLiteral("EEE%1").arg(i)));
  }

  int salvos = 0, cortadosPresentes = 0;
  for (Save& s : dia) {
    s.encontrados =
        scalar(standbyPort_,
               QStringLiteral("SELECT count(*) FROM zelta_pec.recebimento_gado WHERE placa_caminhao = '%1'").arg(s.placa))
            .toInt();
    salvos += s.salvo;
    if (!s.salvo) cortadosPresentes += s.encontrados;
  }
  std::cout << "\nThe day's record (fase | estação | placa | o que o conferente leu | encontrados depois):\n";
  for (const Save& s : dia)
    std::cout << "  " << qPrintable(s.fase) << " | " << qPrintable(s.estacao) << " | " << qPrintable(s.placa) << " | "
              << qPrintable(s.mensagem.left(160)) << " | " << s.encontrados << "\n";

  for (const Save& s : dia) {
    if (s.salvo) {
      EXPECT_EQ(s.encontrados, 1) << "told saved: " << qPrintable(s.placa);
    } else if (s.desconhecido) {
      EXPECT_LE(s.encontrados, 1) << "not known, yet there twice: " << qPrintable(s.placa);
    } else {
      EXPECT_EQ(s.encontrados, 0) << "told not concluded, yet there: " << qPrintable(s.placa);
      // What the clerk reads is the module's own wording, not libpq's.
      EXPECT_TRUE(s.mensagem.startsWith(QStringLiteral("Falha na conexão com o banco de dados.")) ||
                  s.mensagem.startsWith(QStringLiteral("A conexão com o banco de dados foi interrompida")))
          << qPrintable(s.mensagem);
    }
  }
  // The cut save reached the server: saved, or not known (nothing the workstation can still reach
  // takes writes and knows the transaction). The one without a server was not concluded. Every
  // "depois" was saved.
  EXPECT_TRUE(dia[6].salvo || dia[6].desconhecido) << qPrintable(dia[6].mensagem);
  if (dia[6].desconhecido) {
    EXPECT_TRUE(
        dia[6].mensagem.startsWith(QStringLiteral("A conexão com o banco de dados foi interrompida durante a "
                                                  "confirmação da operação e não foi possível saber se ela foi gravada.")))
        << qPrintable(dia[6].mensagem);
  }
  EXPECT_FALSE(dia[7].salvo);
  EXPECT_FALSE(dia[7].desconhecido);
  for (size_t i = 8; i < dia.size(); ++i) EXPECT_TRUE(dia[i].salvo) << qPrintable(dia[i].mensagem);
  EXPECT_EQ(scalar(standbyPort_, QStringLiteral("SELECT count(*) FROM zelta_pec.recebimento_gado")).toInt(),
            salvos + cortadosPresentes);
  EXPECT_EQ(scalar(standbyPort_, QStringLiteral("SELECT pg_is_in_recovery()")), QStringLiteral("f"));
}
