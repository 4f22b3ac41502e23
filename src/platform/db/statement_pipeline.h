#pragma once
// Several commands in one round trip to the server (libpq's pipeline mode, PostgreSQL 14+): a
// statement and the savepoint around it cost one wait for the server instead of three.
#include <vector>
#include <QByteArray>

#include "platform/db/database.h"

namespace zelta::db {

struct PipelineCommand {
  enum class Kind { Statement, Prepare, ExecutePrepared };
  Kind kind = Kind::Statement;
  QByteArray sql;                                   // Statement, Prepare: the text
  QByteArray name;                                  // Prepare, ExecutePrepared: the prepared statement's name
  const std::vector<BoundValue>* values = nullptr;  // their values (Prepare: their types only)
};

// Sends the commands and a sync, then returns each command's result in order. A command after a
// failing one comes back PGRES_PIPELINE_ABORTED; the server ran none of them. Fewer results than
// commands means the connection was lost on the way.
std::vector<ResultPtr> runPipeline(PGconn* conn, const std::vector<PipelineCommand>& commands);

}  // namespace zelta::db
