// A value the server stored by another statement, taken into a record being edited.
#include <gtest/gtest.h>

#include "platform/db/query.h"
#include "support/test_database.h"

using namespace zelta::db;
using zelta::test::TestDatabase;

TEST(StoredValue, BecomesValueAndOldValueAndSurvivesCancellingTheUserChanges) {
  TestDatabase db;
  db.exec(
      "CREATE TABLE item (id numeric PRIMARY KEY, especie varchar(20), quantidade numeric);"
      "INSERT INTO item VALUES (1, 'Boi', 1)");
  Query q(&db.database());
  q.setSql("SELECT id, especie, quantidade FROM item");
  q.open();
  q.edit();
  q.fieldByName("ESPECIE").setAsString("Vaca");  // the user's change, not yet saved
  // Changes the row on the server without going through q, whose record was read with quantidade
  // 1.
  db.exec("UPDATE item SET quantidade = 12 WHERE id = 1");
  // Gives the open record the same 12 the UPDATE wrote, while the edit of especie stays pending.
  q.setStoredValue("QUANTIDADE", 12);
  EXPECT_EQ(q.fieldByName("QUANTIDADE").asFloat(), 12);
  EXPECT_EQ(q.fieldByName("QUANTIDADE").oldValue().toDouble(), 12);
  EXPECT_EQ(q.fieldByName("ESPECIE").asString(), "Vaca");
  EXPECT_EQ(q.fieldByName("ESPECIE").oldValue().toString(), "Boi");
  // Takes especie from Vaca back to its old value Boi; quantidade, whose old value is now 12, does
  // not fall back to 1.
  q.cancelUpdates();
  EXPECT_EQ(q.fieldByName("ESPECIE").asString(), "Boi");
  EXPECT_EQ(q.fieldByName("QUANTIDADE").asFloat(), 12);
}
