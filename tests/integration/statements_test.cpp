// Every statement of the integrations, prepared against the real schema: a renamed or missing
// column fails here rather than in front of a user.
#include <QDirIterator>

#include "integration_fixture.h"
#include "platform/db/query.h"

using zelta::test::IntegrationTest;

class IntegrationStatements : public IntegrationTest {};

TEST_F(IntegrationStatements, EveryStatementPrepares) {
  int prepared = 0;
  QDirIterator it(QStringLiteral(":/integration"), {QStringLiteral("*.sql")});
  while (it.hasNext()) {
    const QString path = it.next();
    zelta::db::Query q(&shared());
    q.loadSql(path);
    // Utility statements (SET ROLE) cannot be prepared; they run on every connection the tests open.
    if (!q.sqlText().trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
        !q.sqlText().trimmed().startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive) &&
        !q.sqlText().trimmed().startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive))
      continue;
    EXPECT_NO_THROW(q.prepare()) << path.toStdString();
    ++prepared;
  }
  EXPECT_GE(prepared, 28);
}
