#include "integration/own_connection.h"

#include "data/data_module.h"
#include "platform/db/query.h"

namespace zelta::integration {

namespace {
// The parameters of the shared connection that identify the server, the database and the user.
const char* const kConnectionParams[] = {"SERVER NAME", "PORT", "DATABASE NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY"};
}  // namespace

OwnConnection::OwnConnection(const db::Database& shared, const QString& name) : db_(std::make_unique<db::Database>(name)) {
  for (const char* p : kConnectionParams) {
    const QString value = shared.paramValue(QString::fromLatin1(p));
    if (!value.isEmpty()) db_->setParamValue(QString::fromLatin1(p), value);
  }
  db_->afterConnect = [](db::Database& db) {
    zelta::data::ConfiguraSessao(db);
    // A log write waits for no other workstation's lock longer than this: the call it records has
    // already been made, and the user is waiting for its outcome.
    db.exec(QStringLiteral("SET lock_timeout = '10s'"));
  };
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
