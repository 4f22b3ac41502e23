#pragma once
// A database connection of the integrations' own, next to the shared one: same server, database,
// user, password and company, taken from the shared connection's parameters. Writes made through
// it are committed at once, so an integration's log outlives a rollback of the screen's work.
// It never prompts for anything, and it reopens itself when the server dropped it.
#include <functional>
#include <memory>

#include "platform/db/database.h"

namespace zelta::integration {

class OwnConnection {
public:
  explicit OwnConnection(const db::Database& shared, const QString& name);

  db::Database& database() { return *db_; }

  // Runs work on the connection; when it fails because the connection was lost, reconnects and
  // runs it once more.
  template <typename Work>
  auto run(Work&& work) -> decltype(work(std::declval<db::Database&>())) {
    ensureOpen();
    try {
      return work(*db_);
    } catch (const db::DbError&) {
      if (db_->connected()) throw;
    }
    reopen();
    return work(*db_);
  }

private:
  void ensureOpen();
  void reopen();

  std::unique_ptr<db::Database> db_;
};

}  // namespace zelta::integration
