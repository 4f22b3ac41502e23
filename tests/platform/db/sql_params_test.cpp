/*
 * Feeds SQL texts to parseNamedParams and compares the rewritten text and the list of names that
 * come back. The cases form one table, so another rule about quoting, comments or casts needs only
 * another row.
 */
#include <gtest/gtest.h>

#include "platform/db/sql_params.h"

using zelta::db::parseNamedParams;

TEST(NamedParams, TurnsNamesIntoPositionsAndLeavesEverythingElseAlone) {
  struct Case {
    const char* sql;
    const char* text;
    // In order of first appearance, spelled as first met: :X followed by :x gives the single entry
    // X, and $1 in both places.
    QStringList names;
  } cases[] = {
      {"SELECT * FROM t WHERE a = :A AND b = :b", "SELECT * FROM t WHERE a = $1 AND b = $2", {"A", "b"}},
      {"WHERE a = :X OR c = :x", "WHERE a = $1 OR c = $1", {"X"}},                   // same name, same slot
      {"SELECT a::numeric, ':NOT' FROM t", "SELECT a::numeric, ':NOT' FROM t", {}},  // cast, literal
      {"SELECT 'it''s :NOT' || :YES", "SELECT 'it''s :NOT' || $1", {"YES"}},
      {"SELECT \"a:B\" FROM t -- :C\nWHERE d = :D /* :E */", "SELECT \"a:B\" FROM t -- :C\nWHERE d = $1 /* :E */", {"D"}},
      {"DO $$ BEGIN x := :Y; END $$", "DO $$ BEGIN x := :Y; END $$", {}},
      {"SELECT $f$ :Z $f$, :W", "SELECT $f$ :Z $f$, $1", {"W"}},
      {"WHERE x = :OLD_ID_ENTIDADE", "WHERE x = $1", {"OLD_ID_ENTIDADE"}},
      {"WHERE x = :\"Número Ordem\"", "WHERE x = $1", {"Número Ordem"}},
      {"WHERE código = :CÓDIGO", "WHERE código = $1", {"CÓDIGO"}},
  };
  for (const auto& c : cases) {
    const auto parsed = parseNamedParams(QString::fromUtf8(c.sql));
    EXPECT_EQ(parsed.text, QString::fromUtf8(c.text)) << c.sql;
    EXPECT_EQ(parsed.names, c.names) << c.sql;
  }
}
