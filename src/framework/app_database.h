#pragma once
// The connection the module's windows work on: the shared data module's "Data_Base".
#include <QString>

namespace zelta::db {
class Database;
}

namespace zelta::framework {

// Null while the module has no data module (windows built before DBSync cannot open anything).
zelta::db::Database* appDatabase();
// The name it is published under, for objects built before the data module (the search dialog):
// their queries find it when they run.
QString appDatabaseName();

}  // namespace zelta::framework
