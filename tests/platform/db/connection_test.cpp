// A connection the server drops: re-established on the same handle with its session set-up run
// again, a read repeated, a write reported in Portuguese; a server that cannot be reached reported
// in Portuguese with libpq's text after it, and a connection attempt that never gets an answer
// given up after the connect time-out.
#include <gtest/gtest.h>

#include <chrono>
#include <QTcpServer>
#include <libpq-fe.h>

#include "platform/db/query.h"
#include "support/test_database.h"

using namespace zelta::db;
using zelta::test::TestDatabase;

namespace {

// Whether the test's database takes new connections; set from another database, since a
// connection may not refuse connections to its own.
void allowConnections(const zelta::test::TestDatabase& db, bool allow) {
  PGconn* c = PQconnectdb((db.conninfo() + " dbname=postgres").c_str());
  PGresult* r = PQexec(c, ("ALTER DATABASE " + db.name() + " ALLOW_CONNECTIONS " + (allow ? "true" : "false")).c_str());
  EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(c);
  PQclear(r);
  PQfinish(c);
}

class ConnectionLossTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec("CREATE TABLE lote (id numeric PRIMARY KEY); INSERT INTO lote VALUES (1), (2)");
    shared.attach(handle);
    shared.afterReconnect = [this](Database& d) {
      ++setUps;
      d.exec("SET application_name = 'zelta-recuperada'");
    };
    q.setSql("SELECT count(*) AS N, current_setting('application_name') AS APP FROM lote");
  }
  void dropConnection() { db.exec("SELECT pg_terminate_backend(" + std::to_string(PQbackendPID(handle)) + ", 5000)"); }
  QString failure(const std::function<void()>& action) {
    try {
      action();
    } catch (const DbError& e) {
      return QString::fromStdString(e.what());
    }
    return {};
  }

  TestDatabase db;
  PGconn* handle = db.connect();
  Database shared;
  Query q{&shared};
  int setUps = 0;
};

}  // namespace

TEST_F(ConnectionLossTest, AReadOutsideATransactionIsRepeatedOnTheSameHandle) {
  dropConnection();
  q.open();
  EXPECT_EQ(q.fieldByName("N").asInteger(), 2);
  EXPECT_EQ(q.fieldByName("APP").asString(), "zelta-recuperada");  // the set-up ran before the read
  EXPECT_EQ(setUps, 1);
  EXPECT_EQ(shared.handle(), handle);
  EXPECT_TRUE(shared.connected());
}

TEST_F(ConnectionLossTest, AnInterruptedWriteOrTransactionIsReportedAndTheNextOneWorks) {
  struct Case {
    const char* name;
    std::function<void()> action;
  };
  Query insert(&shared);
  insert.setSql("INSERT INTO lote VALUES (:ID)");
  const Case cases[] = {
      {"a statement that writes",
       [&] {
         insert.paramByName("ID").setAsFloat(3);
         insert.execSql();
       }},
      {"a read inside a transaction",
       [&] {
         shared.startTransaction();
         insert.paramByName("ID").setAsFloat(4);
         insert.execSql();
         dropConnection();
         q.close();
         q.open();
       }},
      {"the commit",
       [&] {
         shared.startTransaction();
         insert.paramByName("ID").setAsFloat(5);
         insert.execSql();
         dropConnection();
         shared.commit();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dropConnection();
    const QString why = failure(c.action);
    EXPECT_TRUE(
        why.startsWith("A conexão com o banco de dados foi interrompida e restabelecida. "
                       "A operação não foi concluída: repita-a.\n\n"))
        << why.toStdString();
    shared.rollback();  // what a screen does after a failed save: nothing to undo any more
    EXPECT_FALSE(shared.inTransaction());
    EXPECT_EQ(shared.handle(), handle);
  }
  // Nothing of the interrupted transactions was kept; the interrupted statement outside one did
  // not run either (the server had ended the connection before it arrived).
  EXPECT_EQ(db.scalar("SELECT string_agg(id::text, ' ' ORDER BY id) FROM lote"), "1 2");
  insert.paramByName("ID").setAsFloat(6);
  insert.execSql();
  EXPECT_EQ(db.scalar("SELECT count(*) FROM lote WHERE id = 6"), "1");
}

TEST_F(ConnectionLossTest, AServerThatCannotBeReachedIsReportedUntilItCanBeAgain) {
  allowConnections(db, false);
  dropConnection();
  for (int attempt = 0; attempt < 2; ++attempt) {
    const QString why = failure([&] {
      q.close();
      q.open();
    });
    EXPECT_TRUE(why.startsWith("Falha na conexão com o banco de dados.\n\n")) << why.toStdString();
    EXPECT_TRUE(why.contains(QString::fromStdString(db.name()))) << why.toStdString();  // libpq's own text
  }
  EXPECT_EQ(setUps, 0);
  allowConnections(db, true);
  q.close();
  q.open();
  EXPECT_EQ(q.fieldByName("N").asInteger(), 2);
  EXPECT_EQ(setUps, 1);
}

TEST_F(ConnectionLossTest, AFailingSessionSetUpIsTriedAgainByTheNextStatement) {
  bool refuse = true;
  shared.afterReconnect = [&](Database& d) {
    ++setUps;
    if (refuse) d.exec("SET ROLE papel_que_nao_existe");
    d.exec("SET application_name = 'zelta-recuperada'");
  };
  dropConnection();
  EXPECT_THROW(q.open(), DbError);
  refuse = false;
  q.close();
  q.open();
  EXPECT_EQ(q.fieldByName("APP").asString(), "zelta-recuperada");
  EXPECT_EQ(setUps, 2);
}

// A peer that takes the connection and never answers (a server hung, a firewall that swallows
// packets): the attempt gives up after the connect time-out instead of freezing the module.
TEST(ConnectTimeout, AConnectionThatGetsNoAnswerGivesUp) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  Database own;
  const auto start = std::chrono::steady_clock::now();
  try {
    own.open(
        QStringLiteral("host=127.0.0.1 port=%1 dbname=x user=x sslmode=disable gssencmode=disable").arg(silent.serverPort()));
    FAIL() << "connected to a peer that never answers";
  } catch (const DbError& e) {
    EXPECT_TRUE(QString::fromStdString(e.what()).startsWith("Falha na conexão com o banco de dados.\n\n")) << e.what();
  }
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::seconds(Database::kConnectTimeout - 1));
  EXPECT_LT(waited, std::chrono::seconds(Database::kConnectTimeout + 5));
  EXPECT_FALSE(own.connected());
}
