/*
 * Creates a login role through the test database's administrator connection and opens connections
 * as that role. Roles belong to the whole server, so the name is made unique by process id and
 * counter, and the destructor must drop it. The TestDatabase must outlive this object, which needs
 * it for that.
 */
#include "support/workstation_login.h"

#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace zelta::test {

std::string sqlState(PGconn* c, const std::string& sql, std::string* message) {
  PGresult* r = PQexec(c, sql.c_str());
  const auto st = PQresultStatus(r);
  std::string state;
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
    const char* s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    const char* m = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    // A failure without a SQLSTATE, such as a lost connection, gives "?", so an empty result still
    // means success.
    state = s ? s : "?";
    if (message) *message = m ? m : PQerrorMessage(c);
  }
  PQclear(r);
  return state;
}

WorkstationLogin::WorkstationLogin(TestDatabase& db) : db_(db) {
  static std::atomic<int> counter{0};
  name_ = "estacao_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  password_ = "Senha-" + name_;
  db_.exec("DROP ROLE IF EXISTS " + name_);
  db_.exec("CREATE ROLE " + name_ + " LOGIN NOINHERIT PASSWORD '" + password_ + "'");
  db_.exec("GRANT zelta_user TO " + name_);
  db_.exec("GRANT CONNECT ON DATABASE \"" + db_.name() + "\" TO " + name_);
}

WorkstationLogin::~WorkstationLogin() {
  database_.reset();
  for (PGconn* c : connections_) PQfinish(c);
  try {
    // Takes back the CONNECT grant, which would otherwise keep the role from being dropped.
    db_.exec("DROP OWNED BY " + name_);
    db_.exec("DROP ROLE IF EXISTS " + name_);
  } catch (...) {
  }
}

PGconn* WorkstationLogin::connect() {
  PGconn* c = PQconnectdb(db_.conninfo(name_, password_).c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    std::string msg = PQerrorMessage(c);
    PQfinish(c);
    throw std::runtime_error("workstation login: cannot connect (" + msg + ")");
  }
  // Stored before SET ROLE, so the destructor closes it even when that is refused.
  connections_.push_back(c);
  if (!sqlState(c, "SET ROLE zelta_user").empty()) throw std::runtime_error("workstation login: SET ROLE refused");
  return c;
}

zelta::db::Database& WorkstationLogin::database() {
  if (!database_) {
    database_ = std::make_unique<zelta::db::Database>();
    database_->attach(connect());
  }
  return *database_;
}

}  // namespace zelta::test
