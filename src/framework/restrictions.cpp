/*
 * Runs one resource query on the given connection and turns each of its three columns into a flag,
 * set only when the value is exactly 1.
 */
#include "framework/restrictions.h"

#include "platform/db/query.h"

namespace zelta::framework {

Restrictions readRestrictions(zelta::db::Database* db) {
  zelta::db::Query q(db);
  q.loadSql(QStringLiteral(":/framework/restricoes.sql"));
  q.open();
  Restrictions r;
  r.noInsert = q.fieldByName(QStringLiteral("NO_INSERT")).asFloat() == 1;
  r.noUpdate = q.fieldByName(QStringLiteral("NO_UPDATE")).asFloat() == 1;
  r.noDelete = q.fieldByName(QStringLiteral("NO_DELETE")).asFloat() == 1;
  return r;
}

}  // namespace zelta::framework
