/*
 * Queues every command through libpq, closes the batch with a sync, then reads the answers in the
 * order of sending. Reading must go on to the sync's own result, because libpq refuses to leave
 * pipeline mode while results are pending. The caller gets one result per command or an empty
 * vector.
 */
#include "platform/db/statement_pipeline.h"

#include <libpq-fe.h>

namespace zelta::db {
namespace {

// Parallel arrays in the form libpq takes. The text pointers are borrowed, so the bound values
// must outlive the send call.
struct Arguments {
  std::vector<const char*> texts;
  std::vector<Oid> types;
  explicit Arguments(const std::vector<BoundValue>* values) {
    if (!values) return;
    for (const BoundValue& v : *values) {
      // libpq reads a null pointer as SQL NULL; an empty string stays an empty string.
      texts.push_back(v.isNull ? nullptr : v.text.constData());
      types.push_back(v.typeOid);
    }
  }
  int count() const { return static_cast<int>(texts.size()); }
  const char* const* textData() const { return texts.empty() ? nullptr : texts.data(); }
  const Oid* typeData() const { return types.empty() ? nullptr : types.data(); }
};

bool send(PGconn* conn, const PipelineCommand& c) {
  const Arguments a(c.values);
  switch (c.kind) {
    case PipelineCommand::Kind::Statement:
      // The final 0 asks for results in text form.
      return PQsendQueryParams(conn, c.sql.constData(), a.count(), a.typeData(), a.textData(), nullptr, nullptr, 0);
    case PipelineCommand::Kind::Prepare:
      return PQsendPrepare(conn, c.name.constData(), c.sql.constData(), a.count(), a.typeData());
    case PipelineCommand::Kind::ExecutePrepared:
      return PQsendQueryPrepared(conn, c.name.constData(), a.count(), a.textData(), nullptr, nullptr, 0);
  }
  return false;
}

}  // namespace

std::vector<ResultPtr> runPipeline(PGconn* conn, const std::vector<PipelineCommand>& commands) {
  std::vector<ResultPtr> results;
  if (!PQenterPipelineMode(conn)) return results;
  size_t sent = 0;
  while (sent < commands.size() && send(conn, commands[sent])) ++sent;
  // The sync also makes the server answer what was sent when a command could not be.
  const bool synced = PQpipelineSync(conn) == 1;
  // Every command sent gives its result (then a null); the sync gives PGRES_PIPELINE_SYNC.
  for (size_t i = 0; i < sent; ++i) {
    ResultPtr first;
    // A null ends one command's results, not the pipeline. The first result is kept and later ones
    // are freed here.
    while (PGresult* r = PQgetResult(conn)) {
      if (!first) first.reset(r, PQclear);
      else PQclear(r);
    }
    if (!first || PQstatus(conn) == CONNECTION_BAD) break;
    results.push_back(std::move(first));
  }
  if (synced && PQstatus(conn) != CONNECTION_BAD) {
    // Reads up to the sync marker, so that the connection can leave pipeline mode.
    while (PGresult* r = PQgetResult(conn)) {
      const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
      PQclear(r);
      if (sync) break;
    }
  }
  PQexitPipelineMode(conn);
  // A partial set is dropped, so a caller cannot mistake it for a finished batch.
  if (results.size() < commands.size()) results.clear();
  return results;
}

}  // namespace zelta::db
