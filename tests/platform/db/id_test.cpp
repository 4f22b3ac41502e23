// Keys read from and bound to the server: exact at any 64-bit size, never rounded into another key.
#include <optional>
#include <gtest/gtest.h>

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "support/test_database.h"

using namespace zelta::db;
using zelta::Id;
using zelta::test::TestDatabase;

namespace {

// 2^53 + 1: the first whole number a double cannot hold (it becomes 2^53).
constexpr Id kBeyondDouble = 9007199254740993LL;

// The expression goes into a SELECT as it stands, so its cast decides which column type the server
// sends back.
struct ReadCase {
  const char* expression;
  std::optional<Id> expected;  // empty: refused
};

}  // namespace

TEST(Ids, AreReadExactlyOrRefusedByName) {
  // The limits sit in pairs: 9223372036854775807 is the largest Id and is read, one more is
  // refused. NULL and blank text count as 0, while a fraction is refused, not truncated.
  const ReadCase cases[] = {
      {"42::numeric", 42},
      {"-7::integer", -7},
      {"9007199254740993::bigint", kBeyondDouble},
      {"9007199254740993::numeric", kBeyondDouble},
      {"-9007199254740993::numeric", -kBeyondDouble},
      {"9223372036854775807::numeric", std::numeric_limits<Id>::max()},
      {"NULL::numeric", 0},
      {"'123'::varchar", 123},
      {"' '::varchar", 0},
      {"1.5::numeric", std::nullopt},
      {"9223372036854775808::numeric", std::nullopt},
      {"99999999999999999999::numeric", std::nullopt},
      {"'12a'::varchar", std::nullopt},
      {"true", std::nullopt},
  };
  TestDatabase db;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    Query q(&db.database());
    q.setSql(QStringLiteral("SELECT %1 AS id_ordem").arg(QLatin1String(c.expression)));
    q.open();
    const Field& f = q.fieldByName("ID_ORDEM");
    if (c.expected) {
      EXPECT_EQ(f.asId(), *c.expected);
    } else {
      // A refusal has to name the field, so that the message tells which column held the bad key.
      try {
        (void)f.asId();
        ADD_FAILURE() << "read as " << f.asId();
      } catch (const DatasetError& e) {
        EXPECT_NE(QString::fromStdString(e.what()).indexOf("ID_ORDEM"), -1) << e.what();
      }
    }
  }
}

TEST(Ids, BoundAsParametersReachNumericKeysExactly) {
  TestDatabase db;
  // The neighbour holds 2^53, the value kBeyondDouble turns into as a double. A bind that went
  // through a double would collide with it on the insert, or find 'vizinha' instead of 'certa' in
  // the read below.
  db.exec(
      "CREATE TABLE ordem (id_ordem numeric PRIMARY KEY, nome varchar(10));"
      "INSERT INTO ordem VALUES (9007199254740992, 'vizinha')");
  Query ins(&db.database());
  ins.setSql("INSERT INTO ordem VALUES (:ID, 'certa')");
  ins.paramByName("ID").setAsId(kBeyondDouble);
  ins.execSql();
  // Compared as the server's own text, so a rounding in asId could not hide one made while
  // binding.
  EXPECT_EQ(db.scalar("SELECT id_ordem FROM ordem WHERE nome = 'certa'"), "9007199254740993");

  Query q(&db.database());
  q.setSql("SELECT id_ordem, nome FROM ordem WHERE id_ordem = :ID");
  q.paramByName("ID").setAsId(kBeyondDouble);
  q.open();
  ASSERT_EQ(q.recordCount(), 1);
  EXPECT_EQ(q.fieldByName("NOME").asString(), "certa");
  EXPECT_EQ(q.fieldByName("ID_ORDEM").asId(), kBeyondDouble);
}
