// A COMMIT whose connection is lost, through a real relay on loopback between the dataset layer
// and the real server: the layer asks the re-established connection what became of the
// transaction and reports the truth — committed as success, aborted as a failure to repeat, and
// "not known" when the server cannot be asked — whichever way the transaction was opened.
#include <gtest/gtest.h>

#include <functional>
#include <libpq-fe.h>
#include <QStringList>

#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "support/commit_relay.h"
#include "support/test_database.h"

using zelta::db::CommitOutcomeUnknown;
using zelta::db::Database;
using zelta::db::DbError;
using zelta::test::CommitRelay;
using zelta::test::TestDatabase;

namespace {

enum class Outcome { Success, Repeat, Unknown };

PGconn* connectThrough(const std::string& conninfo) {
  PGconn* c = PQconnectdb(conninfo.c_str());
  EXPECT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
  return c;
}

// The lines the connection layer writes to the journal while a test runs.
QStringList journalLines;
void keepJournalLine(QtMsgType, const QMessageLogContext& context, const QString& text) {
  if (context.category && QByteArray(context.category) == "zelta.platform") journalLines << text;
}

}  // namespace

TEST(CommitOutcome, ALostCommitIsReportedAsTheServerSaysItEnded) {
  struct Case {
    const char* name;
    CommitRelay::OnCommit fault;
    bool serverGone;       // the relay lets nobody in again: the server cannot be asked
    bool hostTransaction;  // the handle comes with a transaction the host opened
    bool otherServer;      // the connection names a second server, where it comes back
    // What the connection does before COMMIT (the row 1 is the transaction's write, if any).
    std::function<void(Database&)> work;
    Outcome outcome;
    const char* stored;
    const char* journal;  // what the journal says the check found; none when no check runs
  };
  auto ownTransaction = [](Database& d) {
    d.startTransaction();
    d.exec("INSERT INTO t VALUES (1)");
  };
  // The host handed the connection over with a transaction of its own open; the module wrote
  // under a savepoint of it (atomically), and the host's COMMIT ends both.
  auto underTheCallersTransaction = [](Database& d) {
    d.exec("INSERT INTO t VALUES (5)");
    d.atomically([&] { d.exec("INSERT INTO t VALUES (1)"); });
  };
  auto readOnly = [](Database& d) {
    d.startTransaction();
    d.exec("SET TRANSACTION READ ONLY");
    d.exec("SELECT count(*) FROM t");
  };
  const Case cases[] = {
      {"the server committed, its answer lost", CommitRelay::OnCommit::DropReply, false, false, false, ownTransaction,
       Outcome::Success, "1", "o servidor diz que foi efetivada"},
      {"the commit never reached the server", CommitRelay::OnCommit::DropCommit, false, false, false, ownTransaction,
       Outcome::Repeat, "", "o servidor diz que foi desfeita"},
      {"committed, and the server cannot be reached again", CommitRelay::OnCommit::DropReply, true, false, false, ownTransaction,
       Outcome::Unknown, "1", "resultado desconhecido, o servidor não pôde ser consultado"},
      // Another server's ids say nothing of this transaction (a promoted standby may reuse them).
      {"committed, the connection back on another server", CommitRelay::OnCommit::DropReply, true, false, true, ownTransaction,
       Outcome::Unknown, "1", "resultado desconhecido, a conexão foi restabelecida com outro servidor"},
      {"the host's transaction with the module's unit in it", CommitRelay::OnCommit::DropReply, false, true, false,
       underTheCallersTransaction, Outcome::Success, "1 5", "o servidor diz que foi efetivada"},
      {"a read-only transaction (no id is ever given to it)", CommitRelay::OnCommit::DropReply, true, false, false, readOnly,
       Outcome::Success, "", nullptr},
  };
  const QtMessageHandler previous = qInstallMessageHandler(keepJournalLine);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDatabase db;
    db.exec("CREATE TABLE t (n int)");
    CommitRelay relay, second;
    std::string conninfo = relay.conninfo(db.name());
    if (c.otherServer) {
      conninfo += " host=127.0.0.1,127.0.0.1 port=" + std::to_string(relay.port()) + "," + std::to_string(second.port());
    }
    PGconn* handle = connectThrough(conninfo);
    if (c.hostTransaction) PQclear(PQexec(handle, "BEGIN"));
    Database d;
    d.attach(handle);
    c.work(d);
    relay.onNextCommit(c.fault);
    relay.refuseConnections(c.serverGone);
    journalLines.clear();

    Outcome outcome = Outcome::Success;
    QString said;
    try {
      d.commit();
    } catch (const CommitOutcomeUnknown& e) {
      outcome = Outcome::Unknown;
      said = e.message();
      EXPECT_EQ(e.sqlState(), "08007");
    } catch (const DbError& e) {
      outcome = Outcome::Repeat;
      said = e.message();
      EXPECT_EQ(e.sqlState(), "08006");
    }
    EXPECT_EQ(relay.faultsApplied(), 1);
    EXPECT_EQ(outcome, c.outcome) << said.toStdString();
    if (c.outcome == Outcome::Repeat) {
      EXPECT_TRUE(
          said.startsWith("A conexão com o banco de dados foi interrompida e restabelecida. A operação não foi "
                          "concluída: repita-a."))
          << said.toStdString();
    }
    if (c.outcome == Outcome::Unknown) {
      EXPECT_TRUE(
          said.startsWith("A conexão com o banco de dados foi interrompida durante a confirmação da operação e "
                          "não foi possível saber se ela foi gravada."))
          << said.toStdString();
    }
    EXPECT_EQ(db.scalar("SELECT coalesce(string_agg(n::text, ' ' ORDER BY n), '') FROM t"), c.stored);
    const QStringList checks = journalLines.filter("perdida durante a confirmação (COMMIT) da transação");
    if (c.journal) {
      EXPECT_EQ(checks.size(), 1) << journalLines.join('\n').toStdString();
      EXPECT_TRUE(!checks.isEmpty() && checks[0].contains(QString::fromUtf8(c.journal))) << checks.join('\n').toStdString();
    } else {
      EXPECT_TRUE(checks.isEmpty()) << checks.join('\n').toStdString();
    }

    // Once the server can be reached, the same connection carries on.
    relay.refuseConnections(false);
    d.exec("INSERT INTO t VALUES (9)");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM t WHERE n = 9"), "1");
    EXPECT_FALSE(d.inTransaction());
    d.close();
    PQfinish(handle);
  }
  qInstallMessageHandler(previous);
}

// A transaction the server refuses at COMMIT (a deferred check) is reported as the server's
// refusal, with the connection intact: it is not a lost connection.
TEST(CommitOutcome, ARefusalAtCommitIsTheServersWord) {
  TestDatabase db;
  db.exec(R"(CREATE TABLE t (n int);
             CREATE FUNCTION recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'recusado no commit'; END $$;
             CREATE CONSTRAINT TRIGGER recusa AFTER INSERT ON t DEFERRABLE INITIALLY DEFERRED
               FOR EACH ROW EXECUTE FUNCTION recusa();)");
  Database& d = db.database();
  d.startTransaction();
  d.exec("INSERT INTO t VALUES (1)");
  try {
    d.commit();
    FAIL() << "committed";
  } catch (const DbError& e) {
    EXPECT_EQ(e.message(), "recusado no commit");
  }
  EXPECT_TRUE(d.connected());
  EXPECT_FALSE(d.inTransaction());
  EXPECT_EQ(db.scalar("SELECT count(*) FROM t"), "0");
}
