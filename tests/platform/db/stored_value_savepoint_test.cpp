// A value the server stored by another statement, taken into a record being edited; and a
// caller's own savepoint inside a transaction, undone alone.
#include <gtest/gtest.h>

#include "platform/db/query.h"
#include "support/test_database.h"

using namespace zelta::db;
using zelta::test::TestDatabase;

TEST(StoredValue, BecomesValueAndOldValueAndSurvivesCancellingTheUserChanges) {
  TestDatabase db;
  db.exec("CREATE TABLE item (id numeric PRIMARY KEY, especie varchar(20), quantidade numeric);"
          "INSERT INTO item VALUES (1, 'Boi', 1)");
  Query q(&db.database());
  q.setSql("SELECT id, especie, quantidade FROM item");
  q.open();
  q.edit();
  q.fieldByName("ESPECIE").setAsString("Vaca");  // the user's change, not yet saved
  db.exec("UPDATE item SET quantidade = 12 WHERE id = 1");
  q.setStoredValue("QUANTIDADE", 12);
  EXPECT_EQ(q.fieldByName("QUANTIDADE").asFloat(), 12);
  // The old value moves from 1 to 12 too, so the quantity does not count as a user change that the
  // cancel below would undo.
  EXPECT_EQ(q.fieldByName("QUANTIDADE").oldValue().toDouble(), 12);
  EXPECT_EQ(q.fieldByName("ESPECIE").asString(), "Vaca");
  EXPECT_EQ(q.fieldByName("ESPECIE").oldValue().toString(), "Boi");
  q.cancelUpdates();
  EXPECT_EQ(q.fieldByName("ESPECIE").asString(), "Boi");
  EXPECT_EQ(q.fieldByName("QUANTIDADE").asFloat(), 12);
}

TEST(Savepoint, UndoesOnlyWhatFollowedItAndKeepsTheTransaction) {
  TestDatabase db;
  db.exec("CREATE TABLE t (n numeric)");
  Database& d = db.database();
  d.startTransaction();
  d.exec("INSERT INTO t VALUES (10)");
  d.savepoint("pesagem");
  d.exec("INSERT INTO t VALUES (11)");
  // 'x' is no numeric, so PostgreSQL fails the statement and refuses further ones in this
  // transaction until it is rolled back, here only as far as the savepoint.
  EXPECT_THROW(d.exec("INSERT INTO t VALUES ('x')"), DbError);
  d.rollbackToSavepoint("pesagem");
  // Rolling back to a savepoint leaves it defined, so it can still be released here; the name is
  // then free for a second round.
  d.releaseSavepoint("pesagem");
  d.savepoint("pesagem");
  d.exec("INSERT INTO t VALUES (12)");
  d.releaseSavepoint("pesagem");
  EXPECT_TRUE(d.inTransaction());
  d.commit();
  // 11 went with the rollback; 10 came before the first savepoint, and 12 was kept when the second
  // was released.
  EXPECT_EQ(db.scalar("SELECT string_agg(n::text, ' ' ORDER BY n) FROM t"), "10 12");
}
