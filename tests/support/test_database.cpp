/*
 * Creates a uniquely named database from a template and drops it again through short-lived
 * connections to "postgres", since a session cannot drop the database it is in. In between, exec
 * and scalar share one administrator connection, while connect() opens further ones that the
 * fixture owns. Failures surface as std::runtime_error, except in the destructor, which swallows
 * them.
 */
#include "support/test_database.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>
#include <libpq-fe.h>

namespace zelta::test {
namespace {

std::string env(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

std::string quoteConn(const std::string& v) {
  std::string out = "'";
  for (char c : v) {
    // Quotes and backslashes get a backslash, as libpq's connection strings want: it's becomes
    // 'it\'s'.
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

PGconn* connectTo(const std::string& conninfo) {
  PGconn* c = PQconnectdb(conninfo.c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    // Copied first, because PQfinish frees the connection that holds the text.
    std::string msg = PQerrorMessage(c);
    PQfinish(c);
    throw std::runtime_error("test database: cannot connect (" + msg + "); run the tests through scripts/test");
  }
  return c;
}

void run(PGconn* c, const std::string& sql) {
  PGresult* r = PQexec(c, sql.c_str());
  const auto st = PQresultStatus(r);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
    std::string msg = PQresultErrorMessage(r);
    PQclear(r);
    throw std::runtime_error("test database: " + msg + "in: " + sql);
  }
  PQclear(r);
}

std::string serverConninfo(const std::string& db) {
  return "dbname=" + quoteConn(db) + " application_name='zelta tests' options='-c client_min_messages=warning'";
}

}  // namespace

std::string schemaTemplate() { return env("ZELTA_TEST_TEMPLATE", "zelta_template"); }
std::string demoTemplate() { return env("ZELTA_TEST_DEMO_TEMPLATE", "zelta_demo_template"); }

TestDatabase::TestDatabase(const std::string& templateName) {
  static std::atomic<int> counter{0};
  // The process id separates test programs running at once, the counter the databases within one:
  // t_4711_0, t_4711_1.
  name_ = "t_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  PGconn* server = connectTo(serverConninfo("postgres"));
  try {
    run(server, "DROP DATABASE IF EXISTS \"" + name_ + "\"");
    // A template in use by another session cannot be cloned; retry briefly when tests overlap.
    for (int attempt = 0;; ++attempt) {
      try {
        run(server, "CREATE DATABASE \"" + name_ + "\" TEMPLATE \"" + templateName + "\"");
        break;
      } catch (const std::runtime_error&) {
        // Any failure is retried, a wrong template name too, so such an error shows only after 300
        // pauses of 100 ms, about 30 seconds.
        if (attempt >= 300) throw;
        usleep(100 * 1000);
      }
    }
  } catch (...) {
    PQfinish(server);
    throw;
  }
  PQfinish(server);
  admin_ = connectTo(conninfo());
}

TestDatabase::~TestDatabase() {
  // The dataset layer goes first, as it works on a connection from extra_ that the next line
  // closes.
  database_.reset();
  for (PGconn* c : extra_) PQfinish(c);
  if (admin_) PQfinish(admin_);
  try {
    PGconn* server = connectTo(serverConninfo("postgres"));
    // FORCE ends sessions still connected, which would otherwise block the drop.
    PGresult* r = PQexec(server, ("DROP DATABASE IF EXISTS \"" + name_ + "\" WITH (FORCE)").c_str());
    PQclear(r);
    PQfinish(server);
  } catch (...) {
  }
}

std::string TestDatabase::conninfo() const { return serverConninfo(name_); }

std::string TestDatabase::conninfo(const std::string& user, const std::string& password) const {
  return serverConninfo(name_) + " user=" + quoteConn(user) + " password=" + quoteConn(password);
}

void TestDatabase::exec(const std::string& sql) { run(admin_, sql); }

std::string TestDatabase::scalar(const std::string& sql) {
  PGresult* r = PQexec(admin_, sql.c_str());
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::string msg = PQresultErrorMessage(r);
    PQclear(r);
    throw std::runtime_error("test database: " + msg + "in: " + sql);
  }
  std::string v = PQntuples(r) > 0 && !PQgetisnull(r, 0, 0) ? PQgetvalue(r, 0, 0) : "";
  PQclear(r);
  return v;
}

PGconn* TestDatabase::connect() {
  extra_.push_back(connectTo(conninfo()));
  return extra_.back();
}

zelta::db::Database& TestDatabase::database() {
  // Built on first use; later calls return the same object on the same connection.
  if (!database_) {
    database_ = std::make_unique<zelta::db::Database>();
    database_->attach(connect());
  }
  return *database_;
}

}  // namespace zelta::test
