/*
 * Reads a sequence's next value with a stored query that takes the trimmed name as a parameter.
 */
#include "integration/sequencial.h"

#include "integration/integration_error.h"
#include "platform/db/query.h"

namespace zelta::integration {

double proximoSequencial(db::Database& db, const QString& sequencia) {
  const QString nome = sequencia.trimmed();
  try {
    db::Query q(&db);
    q.loadSql(QStringLiteral(":/integration/sequencial.sql"));
    q.paramByName(QStringLiteral("SEQUENCIA")).setAsString(nome);
    q.open();
    return q.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
  } catch (const std::exception&) {
    // Every standard exception from the query, whatever its cause, ends as this one message.
    throw IntegrationError(QStringLiteral("Sequence %1 não existe!").arg(nome));
  }
}

}  // namespace zelta::integration
