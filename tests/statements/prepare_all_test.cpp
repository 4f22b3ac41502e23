// Every statement the windows keep beside them (the .sql resources of the module) is prepared by
// the server against the real schema, so a renamed column or a wrong routine is caught here and
// not by a person at the scale.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include "platform/db/query.h"
#include "support/test_database.h"

TEST(Statements, EveryStatementPreparesAgainstTheSchema) {
  zelta::test::TestDatabase db;
  zelta::db::Database& d = db.database();
  d.exec("SET ROLE zelta_user");  // the privileges the module really runs with
  QStringList checked, failures;
  QDirIterator it(":/", {"*.sql"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    zelta::db::Query q(&d);
    q.loadSql(path);
    try {
      q.prepare();
    } catch (const std::exception& e) {
      failures << path + ": " + QString::fromUtf8(e.what());
    }
    checked << path;
  }
  EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
  // The list's statements must be among them: resources of every folder are linked in.
  EXPECT_TRUE(checked.contains(":/receiving/recebimento_gado_main.sql")) << checked.join(" ").toStdString();
}
