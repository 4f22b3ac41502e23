// Statements prepared once per connection and run by name: the server forgetting them (the host's
// DEALLOCATE ALL or DISCARD ALL, a reconnect) or a table changing under them costs the user
// nothing; a statement refused inside a transaction is undone alone and reported exactly as an
// unprepared one is.
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include "platform/db/query.h"
#include "support/test_database.h"

using namespace zelta::db;
using zelta::test::TestDatabase;

namespace {

// What this connection holds prepared under the layer's names.
int preparedOnServer(Database& d) {
  return static_cast<int>(
      QByteArray(
          PQgetvalue(
              d.execute(QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE name LIKE 'zelta\\_ps\\_%'")).get(), 0,
              0))
          .toInt());
}

void hostRuns(PGconn* handle, const char* sql) {
  PGresult* r = PQexec(handle, sql);
  EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
  PQclear(r);
}

}  // namespace

TEST(PreparedStatements, EachStatementIsPreparedOnceBesideTheHostsOwn) {
  TestDatabase db;
  db.exec("CREATE TABLE t (id int, nome text); INSERT INTO t VALUES (1, 'um'), (2, 'dois'), (3, 'três')");
  PGconn* handle = db.connect();
  hostRuns(handle, "PREPARE s1 AS SELECT 1");  // the host's own prepared statement
  Database first, second;
  first.attach(handle);
  second.attach(handle);  // another object of the module on the host's connection
  for (Database* d : {&first, &second, &first})
    for (int id : {0, 1, 2}) {
      Query q(d);
      q.setSql("SELECT count(*) AS N FROM t WHERE id > :ID");
      q.paramByName("ID").setAsInteger(id);
      q.open();
      EXPECT_EQ(q.fieldByName("N").asInteger(), 3 - id);
    }
  // The count statement and the one counting them; the host's is still there.
  EXPECT_EQ(preparedOnServer(first), 2);
  EXPECT_EQ(db.scalar("SELECT 1"), "1");
  PGresult* r = PQexec(handle, "EXECUTE s1");
  EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
  PQclear(r);
}

TEST(PreparedStatements, AStatementTheServerForgotOrWhoseTableChangedRunsAgain) {
  struct Case {
    const char* nome;
    std::function<void(TestDatabase&, PGconn*)> change;
    bool inTransaction;
  };
  const auto terminate = [](TestDatabase& db, PGconn* h) {
    db.exec("SELECT pg_terminate_backend(" + std::to_string(PQbackendPID(h)) + ", 5000)");
  };
  const auto addColumn = [](TestDatabase& db, PGconn*) { db.exec("ALTER TABLE t ADD COLUMN peso numeric DEFAULT 7"); };
  const auto retype = [](TestDatabase& db, PGconn*) { db.exec("ALTER TABLE t ALTER COLUMN nome TYPE varchar(20)"); };
  const Case cases[] = {
      {"the host's DEALLOCATE ALL", [](TestDatabase&, PGconn* h) { hostRuns(h, "DEALLOCATE ALL"); }, false},
      {"the host's DEALLOCATE ALL, then a transaction", [](TestDatabase&, PGconn* h) { hostRuns(h, "DEALLOCATE ALL"); }, true},
      {"the host's DISCARD ALL", [](TestDatabase&, PGconn* h) { hostRuns(h, "DISCARD ALL"); }, false},
      {"a reconnect", terminate, false},
      {"a column added", addColumn, false},
      {"a column added, read in a transaction", addColumn, true},
      {"a column's type changed, read in a transaction", retype, true},
  };
  for (const Case& c : cases) {
    TestDatabase db;
    db.exec("CREATE TABLE t (id int, nome text); INSERT INTO t VALUES (1, 'um'), (2, 'dois')");
    PGconn* handle = db.connect();
    Database d;
    d.attach(handle);
    Query q(&d);
    q.setSql("SELECT * FROM t WHERE id >= :ID ORDER BY id");
    q.paramByName("ID").setAsInteger(1);
    // Often enough for the server to settle on a plan of its own for the statement.
    for (int i = 0; i < 7; ++i) {
      q.close();
      q.open();
    }
    c.change(db, handle);
    if (c.inTransaction) {
      d.startTransaction();
      d.exec("INSERT INTO t (id, nome) VALUES (3, 'três')");
    }
    q.close();
    try {
      q.open();
    } catch (const DbError& e) {
      ADD_FAILURE() << c.nome << ": " << e.what();
      continue;
    }
    EXPECT_EQ(q.recordCount(), c.inTransaction ? 3 : 2) << c.nome;
    EXPECT_EQ(q.fieldByName("nome").asString(), "um") << c.nome;
    if (std::string(c.nome).find("column added") != std::string::npos) {
      EXPECT_EQ(q.fieldByName("peso").asInteger(), 7) << c.nome;
    }
    if (c.inTransaction) {
      // The transaction went on: what it wrote before the read is committed with it.
      ASSERT_TRUE(d.inTransaction()) << c.nome;
      d.commit();
      EXPECT_EQ(db.scalar("SELECT count(*) FROM t"), "3") << c.nome;
    }
    // The read and the count, and the transaction's BEGIN and insert when there was one: none twice.
    EXPECT_EQ(preparedOnServer(d), c.inTransaction ? 4 : 2) << c.nome;
  }
}

TEST(PreparedStatements, ARefusedStatementInATransactionIsUndoneAloneAndWordedAsBefore) {
  struct Case {
    const char* nome;
    const char* sql;
    int runsBefore;  // successful runs of the same statement first (it is prepared by then)
  };
  const Case cases[] = {
      {"refused the first time it runs", "INSERT INTO t VALUES (:N)", 0},
      {"refused once prepared", "INSERT INTO t VALUES (:N)", 2},
      {"not understood by the server", "INSERT INTO t VALUEZ (:N)", 0},
  };
  for (const Case& c : cases) {
    QString words[2];
    for (const bool preparing : {true, false}) {
      TestDatabase db;
      db.exec("CREATE TABLE t (n int CHECK (n < 10))");
      Database& d = db.database();
      d.setPreparing(preparing);
      Query q(&d);
      q.setSql(QString::fromLatin1(c.sql));
      d.startTransaction();
      for (int i = 0; i < c.runsBefore; ++i) {
        q.paramByName("N").setAsInteger(i + 1);
        q.execSql();
      }
      q.paramByName("N").setAsInteger(99);
      try {
        q.execSql();
        ADD_FAILURE() << c.nome << ": not refused";
      } catch (const DbError& e) {
        words[preparing] = e.sqlState() + QLatin1Char(' ') + QString::fromUtf8(e.what());
      }
      ASSERT_TRUE(d.inTransaction()) << c.nome;
      d.exec("INSERT INTO t VALUES (5)");
      d.commit();
      EXPECT_EQ(db.scalar("SELECT string_agg(n::text, ' ' ORDER BY n) FROM t"), c.runsBefore ? "1 2 5" : "5") << c.nome;
    }
    EXPECT_FALSE(words[true].isEmpty()) << c.nome;
    EXPECT_EQ(words[true], words[false]) << c.nome;
  }
}

TEST(PreparedStatements, GeneratedStatementsDoNotPileUpOnTheServer) {
  TestDatabase db;
  Database& d = db.database();
  const int distinct = static_cast<int>(StatementCache::kCapacity) + 40;
  for (int i = 0; i < distinct; ++i) d.exec(QStringLiteral("SELECT %1 AS filtro").arg(i));
  EXPECT_LE(preparedOnServer(d), static_cast<int>(StatementCache::kCapacity));
}
