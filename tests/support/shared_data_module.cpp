/*
 * Swaps the global data module for one on a test connection; on destruction it closes the
 * connection before freeing the module and restoring the pointer.
 */
#include "support/shared_data_module.h"

namespace zelta::test {

SharedDataModule::SharedDataModule(TestDatabase& db)
    : module_(std::make_unique<zelta::data::TDataModule_Library>()), previous_(zelta::data::DataModule_Library) {
  module_->Database1.attach(db.connect());
  zelta::data::DataModule_Library = module_.get();
}

SharedDataModule::~SharedDataModule() {
  module_->Database1.close();
  module_.reset();
  zelta::data::DataModule_Library = previous_;
}

}  // namespace zelta::test
