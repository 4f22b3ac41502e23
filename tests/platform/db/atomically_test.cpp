// Database::atomically: several statements written as one unit, in a transaction of their own or
// under a savepoint of the caller's transaction (or ending it, for a save that joins it), undone whole
// on any error.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "platform/db/database.h"
#include "support/test_database.h"

using zelta::db::Database;
using zelta::test::TestDatabase;

TEST(Atomically, AUnitIsWrittenWholeOrNotAtAllAndTheCallersTransactionGoesOn) {
  struct Case {
    const char* nome;
    bool transacaoDoChamador;  // the caller (the host) has a transaction open, with a row of its own (5)
    bool falha;                // the unit's second statement is refused
    bool interna;              // a nested unit writes 3 and fails; the outer unit carries on
    const char* gravado;       // what is stored once the caller commits
  } cases[] = {
      {"own transaction, committed", false, false, false, "1 2"},
      {"own transaction, refused", false, true, false, ""},
      {"under the caller's transaction, released", true, false, false, "1 2 5"},
      {"under the caller's transaction, refused", true, true, false, "5"},
      {"a refused nested unit undoes only itself", true, false, true, "1 2 5"},
  };
  for (const auto& c : cases) {
    TestDatabase db;
    Database& d = db.database();
    db.exec("CREATE TABLE t (n int CHECK (n < 10))");
    if (c.transacaoDoChamador) {
      d.startTransaction();
      d.exec("INSERT INTO t VALUES (5)");
    }
    bool erro = false;
    try {
      d.atomically([&] {
        d.exec("INSERT INTO t VALUES (1)");
        if (c.interna) {
          EXPECT_THROW(d.atomically([&] {
            d.exec("INSERT INTO t VALUES (3)");
            d.exec("INSERT INTO t VALUES (99)");
          }),
                       std::exception)
              << c.nome;
        }
        d.exec(c.falha ? "INSERT INTO t VALUES (99)" : "INSERT INTO t VALUES (2)");
      });
    } catch (const std::exception&) {
      erro = true;
    }
    EXPECT_EQ(erro, c.falha) << c.nome;
    // The caller's transaction is still open and usable; none is left open otherwise.
    EXPECT_EQ(d.inTransaction(), c.transacaoDoChamador) << c.nome;
    if (c.transacaoDoChamador) {
      d.exec("SELECT count(*) FROM t");
      d.commit();
    }
    EXPECT_EQ(db.scalar("SELECT coalesce(string_agg(n::text, ' ' ORDER BY n), '') FROM t"), c.gravado) << c.nome;
  }
}

// A save of a base window joins a transaction it finds open and ends it: committed whole, or
// rolled back whole, the caller's own rows included; no transaction is left open either way.
TEST(Atomically, AUnitThatJoinsTheOpenTransactionEndsItWhole) {
  struct Case {
    const char* nome;
    bool transacaoDoChamador;  // the caller has a transaction open, with a row of its own (5)
    bool falha;                // the unit's second statement is refused
    const char* gravado;
  } cases[] = {
      {"own transaction, committed", false, false, "1 2"},
      {"own transaction, refused", false, true, ""},
      {"the caller's transaction, committed with the unit", true, false, "1 2 5"},
      {"the caller's transaction, rolled back with the unit", true, true, ""},
  };
  for (const auto& c : cases) {
    TestDatabase db;
    Database& d = db.database();
    db.exec("CREATE TABLE t (n int CHECK (n < 10))");
    if (c.transacaoDoChamador) {
      d.startTransaction();
      d.exec("INSERT INTO t VALUES (5)");
    }
    bool erro = false;
    try {
      d.atomically(
          [&] {
            d.exec("INSERT INTO t VALUES (1)");
            d.exec(c.falha ? "INSERT INTO t VALUES (99)" : "INSERT INTO t VALUES (2)");
          },
          Database::WhenOpen::Join);
    } catch (const std::exception&) {
      erro = true;
    }
    EXPECT_EQ(erro, c.falha) << c.nome;
    EXPECT_FALSE(d.inTransaction()) << c.nome;
    EXPECT_EQ(db.scalar("SELECT coalesce(string_agg(n::text, ' ' ORDER BY n), '') FROM t"), c.gravado) << c.nome;
  }
}

// The wait for rows another workstation holds is bounded inside a unit, and only there.
TEST(Atomically, TheLockWaitIsBoundedForTheUnitOnly) {
  TestDatabase db;
  Database& d = db.database();
  auto lockTimeout = [&] {
    const auto r = d.execute("SHOW lock_timeout");
    return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
  };
  const QString antes = lockTimeout();
  d.limitLockWait();  // outside a transaction: nothing to bound
  EXPECT_EQ(lockTimeout(), antes);
  d.atomically([&] {
    d.limitLockWait();
    EXPECT_EQ(lockTimeout(), QStringLiteral("%1s").arg(Database::kLockWaitSeconds));
  });
  EXPECT_EQ(lockTimeout(), antes);
}
