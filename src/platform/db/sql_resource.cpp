/*
 * Reads the whole resource and decodes it; an empty one gives an empty string, since only a failed
 * open throws.
 */
#include "platform/db/sql_resource.h"

#include <QFile>

#include "platform/db/db_error.h"

namespace zelta::db {

QString sqlResource(const QString& resourcePath) {
  QFile f(resourcePath);
  if (!f.open(QIODevice::ReadOnly)) throw DatasetError(QStringLiteral("Instrução SQL não encontrada: %1").arg(resourcePath));
  return QString::fromUtf8(f.readAll());
}

}  // namespace zelta::db
