/*
 * Looks the shared data module up on each call and keeps no copy, so the answer follows the
 * module's creation.
 */
#include "framework/app_database.h"

#include "data/data_module.h"

namespace zelta::framework {

zelta::db::Database* appDatabase() {
  return zelta::data::DataModule_Library ? &zelta::data::DataModule_Library->Database1 : nullptr;
}

QString appDatabaseName() { return QStringLiteral("Data_Base"); }

}  // namespace zelta::framework
