/*
 * Composes the what() text of each error once, at construction, so it outlives the strings it was
 * built from.
 */
#include "platform/db/db_error.h"

namespace zelta::db {
namespace {

std::string describe(const QString& message, const QString& detail) {
  QString text = message;
  if (!detail.isEmpty()) text += QLatin1Char('\n') + detail;
  return text.toStdString();
}

}  // namespace

// The base is initialised before the members, so describe() reads detail before it is moved into
// detail_.
DbError::DbError(const QString& message, QString sqlState, QString detail, QString statement)
    : std::runtime_error(describe(message, detail)),
      message_(message),
      sqlState_(std::move(sqlState)),
      detail_(std::move(detail)),
      statement_(std::move(statement)) {}

DatasetError::DatasetError(const QString& message) : std::runtime_error(message.toStdString()) {}

}  // namespace zelta::db
