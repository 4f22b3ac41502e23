// Statements kept beside the code: read as written, and a missing one stops the caller with its
// name instead of reaching the server as an empty statement.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/db/query.h"

TEST(SqlResource, ReadsTheStatementAsWrittenAndNamesAMissingOne) {
  QTemporaryDir dir;
  const QString existente = dir.filePath("pesquisa_especie.sql");
  {
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("SELECT 'Espécie' AS \"Descrição\"\n/* Clausula WHERE */\n").toUtf8());
  }
  EXPECT_EQ(zelta::db::sqlResource(existente), QStringLiteral("SELECT 'Espécie' AS \"Descrição\"\n/* Clausula WHERE */\n"));

  const QString ausente = QStringLiteral(":/receiving/nao_existe.sql");
  try {
    zelta::db::sqlResource(ausente);
    ADD_FAILURE() << "a missing statement was read as empty";
  } catch (const zelta::db::DatasetError& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(ausente)) << e.what();
  }
  zelta::db::Query q(static_cast<zelta::db::Database*>(nullptr));
  EXPECT_THROW(q.loadSql(ausente), zelta::db::DatasetError);
}
