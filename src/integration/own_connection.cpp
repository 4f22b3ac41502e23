#include "integration/own_connection.h"

#include "platform/db/query.h"

namespace zelta::integration {

namespace {
// The parameters of the shared connection that identify the server, the database and the user.
const char* const kConnectionParams[] = {"SERVER NAME", "PORT", "DATABASE NAME", "USER NAME",
                                         "PASSWORD", "DEFAULT COMPANY"};
}  // namespace

void configurarSessao(db::Database& db) {
  db::Query role(&db);
  role.loadSql(QStringLiteral(":/integration/own_connection_role.sql"));
  role.execSql();
  db::Query nls(&db);
  nls.loadSql(QStringLiteral(":/integration/own_connection_nls.sql"));
  nls.execSql();
  bool ok = false;
  const double empresa = db.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
  db::Query company(&db);
  company.loadSql(QStringLiteral(":/integration/own_connection_empresa.sql"));
  company.paramByName(QStringLiteral("EMPRESA")).setAsFloat(ok ? empresa : 1.0);
  company.execSql();
}

OwnConnection::OwnConnection(const db::Database& shared, const QString& name)
    : db_(std::make_unique<db::Database>(name)) {
  for (const char* p : kConnectionParams) {
    const QString value = shared.paramValue(QString::fromLatin1(p));
    if (!value.isEmpty()) db_->setParamValue(QString::fromLatin1(p), value);
  }
  db_->afterConnect = configurarSessao;
  db_->openFromParams();
}

void OwnConnection::ensureOpen() {
  if (!db_->connected()) reopen();
}

void OwnConnection::reopen() {
  db_->close();
  db_->openFromParams();
}

}  // namespace zelta::integration
