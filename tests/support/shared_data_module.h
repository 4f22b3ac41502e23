#pragma once
// The shared data module for a test: its connection "Data_Base" attached to a connection of the
// test's database (as DBSync attaches the host's), installed as the module-wide instance for the
// test's lifetime.
#include <memory>

#include "data/data_module.h"
#include "support/test_database.h"

namespace zelta::test {

class SharedDataModule {
public:
  explicit SharedDataModule(TestDatabase& db);
  ~SharedDataModule();
  SharedDataModule(const SharedDataModule&) = delete;
  SharedDataModule& operator=(const SharedDataModule&) = delete;

  zelta::data::TDataModule_Library& module() { return *module_; }
  zelta::db::Database& database() { return module_->Database1; }

private:
  std::unique_ptr<zelta::data::TDataModule_Library> module_;
  zelta::data::TDataModule_Library* previous_;
};

}  // namespace zelta::test
