// An order's rows held by another workstation longer than this one waits: the refusal says that the
// order is in use elsewhere, in Portuguese, instead of the server's "canceling statement due to
// lock timeout"; other errors pass as they are.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "data/ordem_em_uso.h"
#include "platform/db/query.h"
#include "support/test_database.h"

using zelta::db::DbError;
using zelta::test::TestDatabase;

TEST(OrdemEmUso, ALockHeldElsewhereIsToldAsTheOrderInUse) {
  TestDatabase db;
  db.exec("CREATE TABLE ordem (id int PRIMARY KEY); INSERT INTO ordem VALUES (1)");
  // Another workstation is closing the order: it holds the order's row.
  PGconn* outra = db.connect();
  PQclear(PQexec(outra, "BEGIN"));
  PQclear(PQexec(outra, "SELECT 1 FROM ordem WHERE id = 1 FOR UPDATE"));

  zelta::db::Database& d = db.database();
  struct Case {
    const char* name;
    const char* sql;
    QString sqlState;
    bool emUso;
  };
  const Case cases[] = {
      {"the order locked", "SELECT 1 FROM ordem WHERE id = 1 FOR UPDATE", "55P03", true},
      {"any other refusal", "SELECT 1 / 0", "22012", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.startTransaction();
    d.exec("SET LOCAL lock_timeout = '200ms'");
    zelta::db::Query q(&d);
    q.setSql(QString::fromUtf8(c.sql));
    try {
      zelta::data::esperandoOrdem([&] { q.open(); });
      ADD_FAILURE() << "no refusal";
    } catch (const DbError& e) {
      EXPECT_EQ(e.sqlState(), c.sqlState);
      EXPECT_EQ(e.message().startsWith(zelta::data::textoOrdemEmUso()), c.emUso) << e.message().toStdString();
    }
    d.rollback();
  }
  EXPECT_TRUE(zelta::data::textoOrdemEmUso().startsWith("A ordem está em uso em outra estação"));
  PQclear(PQexec(outra, "ROLLBACK"));
}
