#pragma once
// A workstation login of the test's database, made as scripts/db login makes one: NOINHERIT,
// granted the module's role, allowed into this database only. Its connections take the module's
// role (SET ROLE zelta_user) as the module does, so they have exactly the rights a workstation
// has. The login is dropped at destruction (its connections closed first).
#include <memory>
#include <string>
#include <vector>
#include <libpq-fe.h>

#include "platform/db/database.h"
#include "support/test_database.h"

namespace zelta::test {

class WorkstationLogin {
public:
  explicit WorkstationLogin(TestDatabase& db);
  ~WorkstationLogin();
  WorkstationLogin(const WorkstationLogin&) = delete;
  WorkstationLogin& operator=(const WorkstationLogin&) = delete;

  const std::string& name() const { return name_; }
  // A new raw connection as this login, with the module's role taken.
  PGconn* connect();
  // A dataset-layer connection as this login, with the module's role taken (for a window).
  zelta::db::Database& database();

private:
  TestDatabase& db_;
  std::string name_, password_;
  std::vector<PGconn*> connections_;
  std::unique_ptr<zelta::db::Database> database_;
};

// Runs a statement on a raw connection: the SQLSTATE of its failure ("" when it worked), and the
// failure's primary message in `message` when given.
std::string sqlState(PGconn* c, const std::string& sql, std::string* message = nullptr);

}  // namespace zelta::test
