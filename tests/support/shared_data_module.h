#pragma once
// The module's shared data module bound to a fresh test database, as DBSync leaves it: the
// global DataModule_Library with Database1 attached to a connection of the test's.
#include <memory>

#include "data/data_module.h"
#include "support/test_database.h"

namespace zelta::test {

class SharedDataModule {
public:
  explicit SharedDataModule(const std::string& templateName = schemaTemplate())
      : db(templateName), module(std::make_unique<zelta::data::TDataModule_Library>()) {
    zelta::data::DataModule_Library = module.get();
    module->Database1.attach(db.connect());
  }
  ~SharedDataModule() { zelta::data::DataModule_Library = nullptr; }

  zelta::db::Database& database() { return module->Database1; }

  TestDatabase db;
  std::unique_ptr<zelta::data::TDataModule_Library> module;
};

}  // namespace zelta::test
