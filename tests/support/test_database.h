#pragma once
// A fresh database for one test, cloned from a template that scripts/test builds
// (ZELTA_TEST_TEMPLATE: schema and routines; ZELTA_TEST_DEMO_TEMPLATE: the same with the demo
// plant). The server is the one of the PG* environment variables. Dropped at destruction.
#include <memory>
#include <string>
#include <QString>

#include "platform/db/database.h"

namespace zelta::test {

std::string schemaTemplate();  // ZELTA_TEST_TEMPLATE, default "zelta_template"
std::string demoTemplate();    // ZELTA_TEST_DEMO_TEMPLATE, default "zelta_demo_template"

class TestDatabase {
public:
  explicit TestDatabase(const std::string& templateName = schemaTemplate());
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  const std::string& name() const { return name_; }
  // libpq connection string for this database, as the administrator (or another user).
  std::string conninfo() const;
  std::string conninfo(const std::string& user, const std::string& password) const;
  // Runs SQL on the fixture's own connection (autocommit); throws std::runtime_error on failure.
  void exec(const std::string& sql);
  // The first column of the first row of a query as text ("" when null or no row).
  std::string scalar(const std::string& sql);
  // A new raw connection to this database, closed when the fixture goes away.
  PGconn* connect();
  // A dataset-layer connection attached to a connection of its own (like the host's).
  zelta::db::Database& database();

private:
  std::string name_;
  PGconn* admin_ = nullptr;
  std::vector<PGconn*> extra_;
  std::unique_ptr<zelta::db::Database> database_;
};

}  // namespace zelta::test
